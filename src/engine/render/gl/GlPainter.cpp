/*
 * Paints a Frame with OpenGL ES, skipping what opaque batches hide. Paint uploads the points, has
 * new pictures fetched and then takes the steps in order; for each area of a step, PlanStep walks
 * the batches from front to back to find the visible ones, and Draw runs the resulting jobs from
 * back to front. Masks are drawn into render textures of their own and read by later batches. The
 * vertex array and buffer bound in the constructor and the scissor test switched on in Paint are
 * state that the drawing counts on.
 */
#include "engine/render/gl/GlPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ranges>

#include "engine/time/Time.h"

namespace Quenby {
namespace {

using Batch = DrawList::Batch;
using Filter = DrawList::Filter;

// Bytes are normalised, so a colour byte of 255 reaches the shader as 1.0. GL takes the offset as
// lying in the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer has to be
// bound first.
void SetAttribute(GlProgram::Attribute attribute, int size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Point),
                          reinterpret_cast<const void*>(offset));
}

void SetFilters(GLuint sampler, GLint reducing, GLint enlarging) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, reducing);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, enlarging);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The factors expect colours already multiplied by their alpha. Multiply turns a 0.8 below a
// half-clear black into 0 * 0.8 + 0.8 * 0.5 = 0.4, and a fully clear source changes nothing in any
// mode but Opaque.
void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        case Blend::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The pixels whose centres lie in a rectangle of the world, or within `margin` pixels of it.
Rect ToPixels(const Rect& rect, Vec2 pixelsPerUnit, float margin = 0) {
    // Pixel i has its centre at i + 0.5, so edges at 2.3 and 5.6 give floor(2.8) = 2 and
    // floor(6.1) = 6, which is pixels 2 to 5. A negative margin shrinks the rectangle.
    return {glm::floor(WorldToScreen(rect.min) * pixelsPerUnit + 0.5f - margin),
            glm::floor(WorldToScreen(rect.max) * pixelsPerUnit + 0.5f + margin)};
}

/// Trims off a rectangle's top and bottom what full-width bands cover.
Rect Uncovered(Rect rect, std::span<const Rect> bands) {
    // Of rows 0 to 100, a band over 0 to 40 leaves 40 to 100, while one over 30 to 60 cuts
    // nothing, as the rest would not be one rectangle. The result may keep covered rows but loses
    // no bare one.
    for (const Rect& band : bands) {
        if (band.min.y <= rect.min.y && rect.min.y < band.max.y) rect.min.y = band.max.y;
        if (band.min.y < rect.max.y && rect.max.y <= band.max.y) rect.max.y = band.min.y;
    }
    return rect;
}

}  // namespace

GlPainter::GlPainter() {
    glGenVertexArrays(1, &m_VertexArray);
    glBindVertexArray(m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    SetAttribute(GlProgram::kWorld, 2, GL_FLOAT, offsetof(DrawList::Point, world));
    SetAttribute(GlProgram::kUv, 2, GL_FLOAT, offsetof(DrawList::Point, uv));
    SetAttribute(GlProgram::kLocal, 2, GL_FLOAT, offsetof(DrawList::Point, local));
    SetAttribute(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Point, color));

    glGenSamplers(m_Samplers.size(), m_Samplers.data());
    SetFilters(m_Samplers[static_cast<int>(Filter::Nearest)], GL_NEAREST, GL_NEAREST);
    SetFilters(m_Samplers[static_cast<int>(Filter::Linear)], GL_LINEAR, GL_LINEAR);
    SetFilters(m_Samplers[static_cast<int>(Filter::Mipmap)], GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    glDisable(GL_DITHER);
}

GlPainter::~GlPainter() {
    glDeleteSamplers(m_Samplers.size(), m_Samplers.data());
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteVertexArrays(1, &m_VertexArray);
}

void GlPainter::Paint(const Frame& frame, const Placement& placement) {
    const auto points = frame.list.Points();
    glBufferData(GL_ARRAY_BUFFER, points.size_bytes(), points.data(), GL_STREAM_DRAW);
    // The bars need black only when the surface is drawn directly and in full: Show clears them
    // for a kept picture, and with regions they are still there from before. The scissor test is
    // off so that the clear reaches them.
    if (placement.hasBars && !placement.keepsPicture && !placement.regions) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        ClearToBlack();
    }
    glEnable(GL_SCISSOR_TEST);
    PrefetchPictures(frame, placement);

    for (const Frame::Step& step : frame.steps) {
        const bool onScreen = step.target == frame.screen;
        const bool onSurface = onScreen && !placement.keepsPicture;
        const Target target{onSurface ? 0 : m_Textures.Get(*step.target).Framebuffer(),
                            onSurface ? placement.origin : Vec2(0), step.target->Size(), step.pixelsPerUnit};
        const Rect whole{{0, 0}, target.size};
        // Regions are in the screen's pixels, so steps into other textures are done whole. An
        // empty list of regions leaves the screen's steps with nothing to draw.
        const std::span<const Rect> areas =
            onScreen && placement.regions ? std::span<const Rect>(*placement.regions) : std::span(&whole, 1);
        const auto batches = frame.list.Batches().subspan(step.firstBatch, step.endBatch - step.firstBatch);
        for (const Rect& area : areas) {
            const Plan plan = PlanStep(batches, target, area);
            if (step.clears && HasArea(plan.bare)) {
                Select(target, area);
                ClearToBlack();
            }
            for (const Job& job : plan.jobs | std::views::reverse) Draw(job, frame.list, target);
        }
    }
    if (placement.keepsPicture) Show(frame, placement);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What is on show and was not drawn over stays in GL, for when it is.
    if (placement.regions) {
        for (const Batch& batch : frame.list.Batches()) {
            if (batch.texture) m_Textures.Touch(*batch.texture);
        }
        for (const DrawList::Shading& shading : frame.list.Shadings()) {
            for (const auto& picture : shading.state.pictures) {
                if (picture.texture) m_Textures.Touch(*picture.texture);
            }
        }
    }
    m_Textures.EndFrame(Time::RealNow());
    // Not in the first frame, whose time a player waits for, but soon after, long before a chapter opens.
    if (m_Painted < 2 && ++m_Painted == 2) WarmMipmaps();
}

void GlPainter::Show(const Frame& frame, const Placement& placement) {
    const Vec2 size = frame.screen->Size(), origin = placement.origin;
    // The scissor test would also cut the blit, and the last job's scissor may still be set.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (placement.hasBars) ClearToBlack();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Textures.Get(*frame.screen).Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
}

void GlPainter::PrefetchPictures(const Frame& frame, const Placement& placement) {
    // Most frames bring nothing new, and need not be planned twice.
    const auto isNew = [this](const Batch& batch) {
        return batch.texture && !batch.texture->IsRenderTexture() && !m_Textures.IsCurrent(*batch.texture);
    };
    if (std::ranges::none_of(frame.list.Batches(), isNew)) return;
    std::vector<Texture*> pictures;
    for (const Frame::Step& step : frame.steps) {
        const Target target{0, Vec2(0), step.target->Size(), step.pixelsPerUnit};
        const Rect whole{{0, 0}, target.size};
        const bool inPart = step.target == frame.screen && placement.regions;
        for (const Rect& area : inPart ? std::span<const Rect>(*placement.regions) : std::span(&whole, 1)) {
            // Run here only to list the visible pictures. One not yet loaded counts as
            // see-through, so what lies behind it is listed as well.
            PlanStep(frame.list.Batches().subspan(step.firstBatch, step.endBatch - step.firstBatch), target, area,
                     &pictures);
        }
    }
    // A picture may lie in more than one region.
    std::ranges::sort(pictures);
    pictures.erase(std::ranges::unique(pictures).begin(), pictures.end());
    m_Textures.Prefetch(pictures);
}

// Walks from the front, so that covers holds only what is drawn later than the batch at hand. Each
// scissor is trimmed by those covers, and a batch with nothing left gets no job.
GlPainter::Plan GlPainter::PlanStep(std::span<const Batch> batches, const Target& target, const Rect& area,
                                    std::vector<Texture*>* unknown) {
    // An edge through a pixel's centre may fall on either side.
    constexpr float kEdgeDoubt = 0.05f;
    Plan plan;
    std::vector<Rect> covers;
    for (const Batch& batch : batches | std::views::reverse) {
        const Rect scissor = Uncovered(Intersection(ToPixels(batch.clip, target.pixelsPerUnit), area), covers);
        // The margin widens reach here and narrows filled below. For a right edge at 10.5, pixel
        // 10 is in reach, as floor(11.05) is 11, but not in filled, as floor(10.95) is 10. A batch
        // without points counts as reaching the whole area, since Draw uses it to clear a mask.
        const Rect reach = batch.count > 0 ? ToPixels(batch.bounds, target.pixelsPerUnit, kEdgeDoubt) : area;
        // Leaving it out here also spares decoding its picture.
        if (!HasArea(Uncovered(Intersection(reach, scissor), covers))) continue;

        const bool isKnown = !unknown || !batch.texture || m_Textures.IsCurrent(*batch.texture);
        if (!isKnown) unknown->push_back(batch.texture.Get());
        const Job& job = plan.jobs.emplace_back(Job{&batch, scissor, isKnown && IsOpaque(batch)});
        const Rect filled = ToPixels(Intersection(batch.bounds, batch.clip), target.pixelsPerUnit, -kEdgeDoubt);
        // A cover has to span the area's full width, because Uncovered trims rows only.
        if (job.opaque && batch.fillsBounds && filled.min.x <= area.min.x && filled.max.x >= area.max.x) {
            covers.push_back(filled);
        }
    }
    plan.bare = Uncovered(area, covers);
    return plan;
}

// A shader's output alpha is not known here, so a shaded batch counts as opaque only with
// Blend::Opaque. Masks and translucency rule it out whatever the blend.
bool GlPainter::IsOpaque(const Batch& batch) {
    if (batch.translucent || batch.maskDepth > 0 || batch.shapesMask) return false;
    if (batch.blend != Blend::Alpha) return batch.blend == Blend::Opaque;
    return batch.shading < 0 && (!batch.texture || m_Textures.Get(*batch.texture).IsOpaque());
}

void GlPainter::Draw(const Job& job, const DrawList& list, const Target& target) {
    const Batch& batch = *job.batch;
    if (batch.shapesMask) {
        // A shape at depth 1 is drawn into the mask of depth 2 while it reads the mask of depth 1,
        // so nested masks combine and no mask is read and written at once.
        const unsigned mask = m_Textures.Get(*Mask(batch.maskDepth + 1, target.size)).Framebuffer();
        Select({mask, Vec2(0), target.size}, job.scissor);
        if (batch.count == 0) return ClearToBlack();
    } else {
        Select(target, job.scissor);
    }

    const DrawList::Shading* shading = batch.shading < 0 ? nullptr : &list.Shadings()[batch.shading];
    GlProgram& program =
        m_Programs.Get(shading ? shading->state.shader.get() : nullptr, {.textured = static_cast<bool>(batch.texture),
                                                                         .tinted = batch.tinted,
                                                                         .masked = batch.maskDepth > 0,
                                                                         .shapesMask = batch.shapesMask,
                                                                         .opaque = shading && job.opaque});
    program.Use();
    // From the world to fractions of the target.
    const Vec2 scale = target.pixelsPerUnit / target.size, offset = scale * kScreenSize / 2.f;
    program.Set("uProjection", {scale * 2.f, offset * 2.f - 1.f});
    if (batch.maskDepth > 0) {
        program.Set("uMaskPlace", {scale, offset});
        BindTexture(GlProgram::kMaskUnit, Mask(batch.maskDepth, target.size), Filter::Nearest);
    }
    if (batch.texture || shading) BindTexture(GlProgram::kMainUnit, batch.texture, batch.filter);
    if (shading) SetParameters(program, *shading);

    // A masked batch with Blend::Opaque is no opaque job: it blends as Alpha, since with blending
    // off its masked parts would overwrite the target.
    const bool blendsNormally = batch.shapesMask || batch.blend == Blend::Opaque;
    SetBlend(job.opaque ? Blend::Opaque : blendsNormally ? Blend::Alpha : batch.blend);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

void GlPainter::SetParameters(GlProgram& program, const DrawList::Shading& shading) {
    program.Set("uTime", Vec4(shading.time));
    for (const auto& number : shading.state.numbers) program.Set(number.name, number.value);
    int unit = GlProgram::kFirstMaterialUnit;
    for (const auto& picture : shading.state.pictures) {
        // A unit is used up only by a name that the program takes, so the names it lacks do not
        // shift the others.
        if (program.Set(picture.name, Vec4(static_cast<float>(unit))))
            BindTexture(unit++, picture.texture, Filter::Linear);
    }
}

// The sampler bound to the unit overrides the texture's own filter settings, so one texture can be
// drawn with different filters.
void GlPainter::BindTexture(int unit, const Shared<Texture>& texture, Filter filter) {
    m_Textures.Get(texture ? *texture : *m_White).Bind(unit, filter == Filter::Mipmap);
    glBindSampler(unit, m_Samplers[static_cast<int>(filter)]);
}

// Depth counts from 1. The reference holds until a greater depth resizes m_Masks.
const Shared<Texture>& GlPainter::Mask(int depth, Vec2 size) {
    if (std::ssize(m_Masks) < depth) m_Masks.resize(depth);
    Shared<Texture>& mask = m_Masks[depth - 1];
    if (!mask || mask->Size() != size) mask = Texture::CreateRenderTexture(size.x, size.y);
    return mask;
}

/// A software renderer builds its code for making mipmaps the first time it is asked, which takes as long as several
/// frames, and builds it anew for sides that are powers of two and for those that are not. Asked once for each, it has
/// that code ready for the first picture drawn shrunk.
void GlPainter::WarmMipmaps() {
    for (const int side : {16, 15}) {
        GlTexture texture;
        texture.Upload(Bitmap(side, side, Pixel::From(Color::White())));
        texture.Bind(GlProgram::kMainUnit, true);
    }
}

void GlPainter::Select(const Target& target, const Rect& scissor) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.origin.x, target.origin.y, target.size.x, target.size.y);
    // The scissor is relative to the target, while glScissor counts from the framebuffer's corner,
    // so the letterbox's origin has to be added.
    const Vec2 corner = target.origin + scissor.min;
    glScissor(corner.x, corner.y, scissor.Size().x, scissor.Size().y);
}

}  // namespace Quenby
