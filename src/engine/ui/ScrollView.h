#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Quenby {

/// What happens at the ends of a scroll view.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
inline Enumerators EnumeratorsOf(ScrollMovement) { return {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}}; }

/// Moves a content rectangle behind a viewport by drag and wheel. Clipping is a Mask's job, and the pointer needs a
/// graphic to hit. Its handlers may be called directly, to forward a drag that another object took.
class ScrollView : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(Class<ScrollView, Component>& c);

    const Ref<Object>& Content() const { return m_Content; }
    void SetContent(Ref<Object> content) { m_Content = std::move(content); }
    /// Its own object unless the template names another.
    Object& Viewport() const { return m_Viewport ? *m_Viewport : GetObject(); }
    void SetDirections(bool horizontal, bool vertical);
    bool IsHorizontal() const { return m_Horizontal; }
    ScrollMovement Movement() const { return m_Movement; }
    void SetMovement(ScrollMovement movement) { m_Movement = movement; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    /// These lay the content out first, so that what was just added counts.
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { m_Velocity = Vec2(0); }

    /// Raised with the normalized position in each frame in which that changed.
    Event<Vec2> onValueChanged;

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Advance();
    void Glide(int axis, float seconds);
    void SetNormalizedPosition(int axis, float position);
    /// The anchored positions of the content between which no gap shows.
    Rect Range() const;
    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    Vec2 ToContentSpace(Vec2 screenPoint) const;

    Ref<Object> m_Content;
    Ref<Object> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    ScrollMovement m_Movement = ScrollMovement::Elastic;
    bool m_Inertia = true;
    /// Units for each notch of the wheel.
    float m_WheelStep = 60;

    bool m_Dragging = false;
    Vec2 m_GrabOffset{0};
    Vec2 m_Velocity{0};
    Vec2 m_LastPosition{0};
    Vec2 m_LastNormalized{0};
};

}  // namespace Quenby
