#pragma once

#include <array>

#include "engine/render/Frame.h"
#include "engine/render/gl/GlPrograms.h"
#include "engine/render/gl/GlTextures.h"

namespace Quenby {

/// Carries out Frames in the current GL context. On a software renderer the cost is the pixels touched, so it leaves
/// out what is covered, blends only what is not opaque, and picks the cheapest shader and filter for each batch.
class GlPainter {
public:
    GlPainter();
    ~GlPainter();

    /// How a frame goes onto the surface.
    struct Placement {
        /// Where the frame's screen lies on the surface, in pixels.
        Vec2 origin{0};
        /// Whether the surface is larger than the screen, and the rest is made black.
        bool hasBars = false;
        /// Drawn into the frame's screen texture, which keeps the picture, and copied from there onto the surface:
        /// for a surface that loses what was drawn on it once it is shown.
        bool keepsPicture = false;
        /// Only these parts of the screen are drawn, in its pixels, over the picture that the last frame left; all of
        /// it when null.
        const std::vector<Rect>* regions = nullptr;
    };

    void Paint(const Frame& frame, const Placement& placement);

private:
    struct Target {
        unsigned framebuffer;
        Vec2 origin, size, pixelsPerUnit;
    };
    struct Job {
        const DrawList::Batch* batch;
        /// In the target's pixels.
        Rect scissor;
        bool opaque;
    };
    struct Plan {
        /// Topmost first.
        std::vector<Job> jobs;
        /// The part of the target that no opaque picture replaces.
        Rect bare;
    };

    /// Has the pictures that the frame will draw decoded together.
    void PrefetchPictures(const Frame& frame, const Placement& placement);
    /// With `unknown`, it uploads nothing, collects there the pictures that are not in GL yet, and takes those to be
    /// translucent: what they prove to hide is decoded too, and let go at the end of the frame.
    /// Only what falls in `area`, in the target's pixels, is planned.
    Plan PlanStep(std::span<const DrawList::Batch> batches, const Target& target, const Rect& area,
                  std::vector<Texture*>* unknown = nullptr);
    /// Copies the kept picture onto the surface.
    void Show(const Frame& frame, const Placement& placement);
    bool IsOpaque(const DrawList::Batch& batch);
    void Draw(const Job& job, const DrawList& list, const Target& target);
    void SetParameters(GlProgram& program, const DrawList::Shading& shading);
    void BindTexture(int unit, const Shared<Texture>& texture, DrawList::Filter filter);
    /// The picture that holds the mask of that depth.
    const Shared<Texture>& Mask(int depth, Vec2 size);
    static void Select(const Target& target, const Rect& scissor);
    static void WarmMipmaps();

    GlTextures m_Textures;
    GlPrograms m_Programs;
    Shared<Texture> m_White = Texture::Create(1, 1, Color::White());
    std::vector<Shared<Texture>> m_Masks;
    unsigned m_VertexArray = 0, m_VertexBuffer = 0;
    /// One for each DrawList::Filter.
    std::array<unsigned, 3> m_Samplers{};
    int m_Painted = 0;
};

}  // namespace Quenby
