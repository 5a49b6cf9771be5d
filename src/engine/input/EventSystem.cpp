/*
 * Finds what lies under a screen point, and keeps the keyboard focus and the overlay's test per
 * world. The raycasts walk the object tree from the scene root and turn the point into each
 * object's own space on the way down, where filters can shut out a whole branch and shapes decide
 * the hit. IsHit does the same along the ancestors of one object.
 */
#include "engine/input/EventSystem.h"

#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct EventState {
    std::function<bool(Vec2)> overlay;
    // A weak handle, so a destroyed component reads as no focus.
    Ref<Component> focus;
};

/// False outside the screen, where the letterbox hides whatever sticks out, and under the overlay.
bool ReachesScene(Vec2 screenPoint) {
    const auto& overlay = PerWorld<EventState>().overlay;
    return Rect{Vec2(0), kScreenSize}.Contains(screenPoint) && !(overlay && overlay(screenPoint));
}

bool FiltersAdmit(const Object& object, Vec2 point) {
    return std::ranges::all_of(object.Components(), [point](const auto& component) {
        const auto* filter = dynamic_cast<const HitFilter*>(component.get());
        return !filter || filter->AdmitsHitAt(point);
    });
}

bool ShapeIsHit(const Object& object, Vec2 point) {
    return std::ranges::any_of(object.Components(), [point](const auto& component) {
        const auto* shape = dynamic_cast<const HitShape*>(component.get());
        return shape && component->Enabled() && shape->IsHitAt(point);
    });
}

/// Adds the hits below `parent` in reverse drawing order; true once there are `limit` of them.
bool CollectHits(const Object& parent, Vec2 pointInParent, int limit, List<Ref<Object>>& hits) {
    const auto& children = parent.ChildNodes();
    for (auto next = children.rbegin(); next != children.rend(); ++next) {
        Object& child = **next;
        if (!child.ActiveInHierarchy()) continue;
        const Affine toParent = child.LocalToParent();
        // An object scaled to nothing has no inverse and covers no point, nor do its children.
        if (!toParent.IsInvertible()) continue;
        const Vec2 point = toParent.Inverse().Point(pointInParent);
        if (!FiltersAdmit(child, point)) continue;

        // Children are drawn over their parent and so come first. They count even outside the
        // parent's own shape, as only a filter holds them back.
        if (CollectHits(child, point, limit, hits)) return true;
        if (ShapeIsHit(child, point)) hits.push_back(child);
        // With a limit of 1 this ends the walk at the topmost hit, as true passes up through every
        // level.
        if (hits.Count() == limit) return true;
    }
    return false;
}

List<Ref<Object>> HitsAt(Vec2 screenPoint, int limit) {
    List<Ref<Object>> hits;
    if (ReachesScene(screenPoint)) CollectHits(Object::SceneRoot(), ScreenToWorld(screenPoint), limit, hits);
    return hits;
}

/// The point in the object's own space, unless it or an ancestor keeps the pointer from there.
std::optional<Vec2> AdmittedPoint(const Object& object, Vec2 worldPoint) {
    const Ref<Object> parent = object.Parent();
    // Works from the outermost ancestor inwards, and a refusal there carries down to the object.
    const std::optional<Vec2> inParent = parent ? AdmittedPoint(*parent, worldPoint) : worldPoint;
    const Affine toParent = object.LocalToParent();
    if (!inParent || !toParent.IsInvertible()) return std::nullopt;
    const Vec2 point = toParent.Inverse().Point(*inParent);
    return FiltersAdmit(object, point) ? std::optional(point) : std::nullopt;
}

}  // namespace

List<Ref<Object>> EventSystem::RaycastAll(Vec2 screenPoint) {
    return HitsAt(screenPoint, std::numeric_limits<int>::max());
}

Ref<Object> EventSystem::Raycast(Vec2 screenPoint) {
    const List<Ref<Object>> hits = HitsAt(screenPoint, 1);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsHit(const Object& object, Vec2 screenPoint) {
    // Objects drawn in front are not considered, only the overlay.
    if (!object.ActiveInHierarchy() || !ReachesScene(screenPoint)) return false;
    const std::optional<Vec2> point = AdmittedPoint(object, ScreenToWorld(screenPoint));
    return point && ShapeIsHit(object, *point);
}

Ref<Object> EventSystem::ClickTargetAt(Vec2 screenPoint) {
    return FindHandler<PointerClickHandler>(Raycast(screenPoint));
}

Ref<Object> EventSystem::DragTargetAt(Vec2 screenPoint) { return FindHandler<DragHandler>(Raycast(screenPoint)); }

Ref<Component> EventSystem::Focus() { return PerWorld<EventState>().focus; }

void EventSystem::SetFocus(Ref<Component> component) {
    // The new focus is in place before the old one hears of it, so OnFocusLost can call SetFocus
    // without being overwritten. A destroyed component gives a null handler and is skipped.
    const Ref<Component> before = std::exchange(PerWorld<EventState>().focus, component);
    auto* handler = dynamic_cast<KeyboardHandler*>(before.Get());
    if (handler && before != component) RunGuarded(before.Get(), [&] { handler->OnFocusLost(); });
}

void EventSystem::SetOverlay(std::function<bool(Vec2)> covers) { PerWorld<EventState>().overlay = std::move(covers); }

}  // namespace Quenby
