#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Quenby {

struct Paint;

enum class ImageType { Simple, Sliced, Filled };
inline Enumerators EnumeratorsOf(ImageType) { return {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}}; }

/// Horizontal fills from the left, Vertical from the bottom and Radial clockwise from the top, unless reversed.
enum class FillMethod { Horizontal, Vertical, Radial };
inline Enumerators EnumeratorsOf(FillMethod) { return {{"Horizontal", 0}, {"Vertical", 1}, {"Radial", 2}}; }

/// A sprite in its object's rectangle; without a sprite, a rectangle of plain colour.
class Image : public Graphic {
public:
    static void Describe(Class<Image, Graphic>& c);

    const Shared<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Shared<Sprite> sprite);
    /// Gives the object the sprite's own size.
    void SetNativeSize();

    ImageType GetType() const { return m_Type; }
    void SetType(ImageType type);
    void SetFillMethod(FillMethod method, bool reversed = false);
    /// The part of a Filled image that shows, kept within [0, 1].
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    /// Above 0, only where the sprite has at least this alpha, or within the hit padding of such a place, is it hit.
    float AlphaHitThreshold() const { return m_AlphaHitThreshold; }
    void SetAlphaHitThreshold(float threshold) { m_AlphaHitThreshold = threshold; }

    /// The sprite's alpha at a point of the object's own space; 0 outside the picture.
    float PictureAlphaAt(Vec2 point) const;

    bool IsHitAt(Vec2 point) const override;
    LayoutSize Measure(Axis axis) const override;
    void Draw(DrawList& list) override;

private:
    Rect PictureRect() const;
    Border SlicedBorder() const;
    void DrawShape(DrawList& list, const Paint& paint, const Rect& rect, Color color) const;

    Shared<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    bool m_FillReversed = false;
    float m_FillAmount = 1;
    bool m_PreserveAspect = false;
    float m_AlphaHitThreshold = 0;
};

}  // namespace Quenby
