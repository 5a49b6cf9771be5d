/*
 * Moves the content by changing its anchored position within a range worked out afresh from the
 * current rectangles. Drag and wheel events set the position directly, while a step after each
 * layout pass measures the speed of a drag or, once it is released, lets the content glide and
 * spring back. That same step reports changes of the normalized position, whatever caused them.
 * The velocity is shared by all of these, so whatever takes hold of the content has to clear it
 * first.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Layout.h"

namespace Quenby {
namespace {

// Each is the time in which something falls to 1/e.
constexpr float kGlideSeconds = 0.5f;
constexpr float kBrakeSeconds = 0.04f;
constexpr float kSpringSeconds = 0.08f;
constexpr float kSpeedMemorySeconds = 0.03f;

// Units a second.
constexpr float kSlowestFling = 200;
constexpr float kSlowestGlide = 5;

/// Closer than this counts as being there.
constexpr float kNear = 0.2f;
/// A correction this small would only make a list at rest tremble, and be drawn again every frame.
constexpr float kRoundingError = 0.01f;

float Decay(float seconds, float timeConstant) { return std::exp(-seconds / timeConstant); }

/// How far the content follows a pull past its end: less and less, and never by the whole view.
float Stretch(float pull, float viewSize) {
    constexpr float kGive = 0.55f;
    // A pull of 100 on a view of 500 gives 55 / 1.11, about 50. The sign of the pull is kept, and
    // the lower bound of 1 prevents a division by zero for an empty view.
    return pull * kGive / (1 + std::abs(pull) * kGive / std::max(viewSize, 1.f));
}

}  // namespace

void ScrollView::Describe(Class<ScrollView, Component>& c) {
    c.Field("content", &ScrollView::m_Content)
        .Field("viewport", &ScrollView::m_Viewport)
        .Field("horizontal", &ScrollView::m_Horizontal)
        .Field("vertical", &ScrollView::m_Vertical)
        .Field("movement", &ScrollView::m_Movement)
        .Field("inertia", &ScrollView::m_Inertia)
        .Field("wheelStep", &ScrollView::m_WheelStep)
        .Field("onValueChanged", &ScrollView::onValueChanged);
}

// Running after the layouts means that the range is taken from settled sizes.
void ScrollView::Awake() { Layout::AfterEachPass({this, &ScrollView::Advance}); }

void ScrollView::OnDisable() {
    // Further OnDrag calls are ignored until a new drag begins.
    m_Dragging = false;
    StopMovement();
}

void ScrollView::SetDirections(bool horizontal, bool vertical) {
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

// Works in the space of the content's parent, where anchored positions are offsets. Moving the
// content shifts its position and its bounds alike, so the range stays put during a scroll.
Rect ScrollView::Range() const {
    const Vec2 position = m_Content->AnchoredPosition();
    Rect view = Viewport().LocalRect();
    if (const Ref<Object> parent = m_Content->Parent(); parent != &Viewport()) {
        const Affine parentToWorld = parent ? parent->LocalToWorld() : Affine{};
        // A parent scaled to nothing has no inverse; the range then shrinks to the current
        // position.
        if (!parentToWorld.IsInvertible()) return {position, position};
        view = (parentToWorld.Inverse() * Viewport().LocalToWorld()).Bounds(view);
    }

    // Content smaller than the view rests where its pivot says: at the top for a pivot at the top.
    const Rect content = m_Content->LocalToParent().Bounds(m_Content->LocalRect());
    const Vec2 spare = glm::max(view.Size() - content.Size(), Vec2(0));
    const Vec2 travel = glm::max(content.Size() - view.Size(), Vec2(0));
    const Vec2 highest = position + view.min - content.min + spare * m_Content->Pivot();
    // At the highest position the content's lower left edges meet the view's, and at the lowest
    // its upper right ones do. Content of 300 in a view of 100 can travel 200. If it fits, both
    // ends are equal.
    return {highest - travel, highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!m_Content) return Vec2(0);
    const Rect range = Range();
    Vec2 normalized{0};
    for (const Axis axis : {kAxisX, kAxisY}) {
        const float travel = range.Size()[axis];
        // An axis with next to no travel reports 0 instead of dividing by almost nothing.
        if (travel > kNear) normalized[axis] = (range.max[axis] - m_Content->AnchoredPosition()[axis]) / travel;
    }
    return normalized;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(kAxisX, position); }
void ScrollView::SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(kAxisY, position); }

void ScrollView::SetNormalizedPosition(Axis axis, float normalized) {
    Layout::RebuildNow(*m_Content);
    const Rect range = Range();
    Vec2 position = m_Content->AnchoredPosition();
    // Runs from max to min, as the inverse of NormalizedPosition: content moves down to show its
    // top. In a range from 0 to 200, 0.25 gives 150.
    position[axis] = glm::mix(range.max[axis], range.min[axis], normalized);
    m_Content->SetAnchoredPosition(position);
    m_Velocity[axis] = 0;
}

Vec2 ScrollView::ToContentSpace(Vec2 screenPoint) const {
    const Ref<Object> parent = m_Content->Parent();
    return parent ? parent->ScreenToLocal(screenPoint) : ScreenToWorld(screenPoint);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& event) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!m_Content || !IsActiveAndEnabled()) return;
    m_Dragging = true;
    // Keeps the grabbed point under the pointer: content at 50 grabbed at 30 has an offset of 20,
    // so a pointer at 45 puts it at 65.
    m_GrabOffset = m_Content->AnchoredPosition() - ToContentSpace(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Dragging || !m_Content) return;
    const Rect range = Range();
    const Vec2 wanted = ToContentSpace(event.position) + m_GrabOffset;
    // The position comes from the pointer each time and not from the last stretched one, so
    // pulling back undoes a stretch exactly.
    const Vec2 within = m_Movement == ScrollMovement::Unrestricted ? wanted : glm::clamp(wanted, range.min, range.max);

    Vec2 position = m_Content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis)) continue;
        position[axis] = within[axis];
        if (m_Movement == ScrollMovement::Elastic) {
            position[axis] += Stretch(wanted[axis] - within[axis], Viewport().Size()[axis]);
        }
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    m_Dragging = false;
    // A slow release drops the speed, but content beyond an end still springs back in Glide.
    if (!m_Inertia || glm::length(m_Velocity) < kSlowestFling) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!m_Content || m_Dragging) return;
    StopMovement();
    // Most wheels turn only one way, which then serves a list that runs across.
    const Vec2 notches = m_Vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    const Rect range = Range();
    Vec2 position = m_Content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis)) continue;
        // The wheel stops at the ends in every movement mode, even an unrestricted one.
        position[axis] = glm::clamp(position[axis] - notches[axis] * m_WheelStep, range.min[axis], range.max[axis]);
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::Advance() {
    if (!IsActiveAndEnabled() || !m_Content) return;
    // Capped so that one long frame does not throw the content far.
    const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis) || seconds <= 0) continue;
        if (m_Dragging) {
            const float speed = (m_Content->AnchoredPosition()[axis] - m_LastPosition[axis]) / seconds;
            // Averages the speed over recent frames, weighted by time and not by frame count. At
            // 0.016 seconds the old speed keeps about 59 percent, and after a pause of 0.1 seconds
            // little of a fling is left.
            m_Velocity[axis] = glm::mix(speed, m_Velocity[axis], Decay(seconds, kSpeedMemorySeconds));
        } else {
            Glide(axis, seconds);
        }
    }
    m_LastPosition = m_Content->AnchoredPosition();

    constexpr float kLeastChange = 1e-5f;
    const Vec2 normalized = NormalizedPosition();
    // The last reported value stays as it is here, so tiny changes add up until they count.
    if (glm::distance(normalized, m_LastNormalized) < kLeastChange) return;
    m_LastNormalized = normalized;
    onValueChanged.Invoke(normalized);
}

// Moves by the current speed first, then treats the result as free, at its end or overshot.
void ScrollView::Glide(Axis axis, float seconds) {
    const Rect range = Range();
    Vec2 position = m_Content->AnchoredPosition();
    float& speed = m_Velocity[axis];
    position[axis] += speed * seconds;

    const float within = glm::clamp(position[axis], range.min[axis], range.max[axis]);
    const float beyond = position[axis] - within;
    if (m_Movement == ScrollMovement::Unrestricted || std::abs(beyond) < kRoundingError) {
        speed *= Decay(seconds, kGlideSeconds);
    } else if (m_Movement == ScrollMovement::Clamped || std::abs(beyond) < kNear) {
        position[axis] = within;
        speed = 0;
    } else {
        // An overshoot of 40 shrinks to about 33 in a frame of 0.016 seconds, while the speed
        // falls faster still, so the spring soon wins over the fling.
        position[axis] = within + beyond * Decay(seconds, kSpringSeconds);
        speed *= Decay(seconds, kBrakeSeconds);
    }
    // Decay alone never reaches zero. With this limit, a free glide from 1000 units a second ends
    // after some 2.6 seconds.
    if (std::abs(speed) < kSlowestGlide) speed = 0;
    m_Content->SetAnchoredPosition(position);
}

}  // namespace Quenby
