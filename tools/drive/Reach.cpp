/*
 * Finds a screen point where a pointer would land on a given object, or says why there is none.
 * Each graphic that takes hits has its hit rectangle cut down by the screen and the masks above
 * it, and grid points on what is left are tried. A cheap shape test and a list of known covers
 * weed out points before the scene's own raycast, which has the last word. The explanation goes
 * through much the same conditions one after another and names the first that fails.
 */
#include "drive/Reach.h"

#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace Quenby {
namespace {

constexpr Rect kScreenRect{{0, 0}, kScreenSize};

/// Fractions of a rectangle on a grid that nearly touches its edges, the middle first.
std::vector<Vec2> MakeGrid(int stepsFromMiddle) {
    // Must stay below 0.5 to keep off the edges: with 5 steps the fractions run from 0.015 to
    // 0.985, on 11 by 11 points. Zero steps would divide by zero.
    constexpr float kReach = 0.485f;
    std::vector<Vec2> grid;
    for (int y = -stepsFromMiddle; y <= stepsFromMiddle; ++y) {
        for (int x = -stepsFromMiddle; x <= stepsFromMiddle; ++x) {
            grid.push_back(0.5f + Vec2(x, y) * kReach / static_cast<float>(stepsFromMiddle));
        }
    }
    // The sort is stable, so points equally far out keep their row order.
    std::ranges::stable_sort(grid, {}, [](Vec2 point) { return glm::distance(point, Vec2(0.5f)); });
    return grid;
}

/// A graphic that can be asked about many screen points cheaply, leaving masks and switches aside.
class Probe {
public:
    // The inverse is taken once, so a probe holds only while its graphic lives and stays where it
    // is.
    explicit Probe(const Graphic& graphic)
        : m_Graphic(&graphic), m_FromWorld(graphic.GetObject().LocalToWorld().Inverse()) {}

    bool IsHitAt(Vec2 screenPoint) const { return m_Graphic->IsHitAt(m_FromWorld.Point(ScreenToWorld(screenPoint))); }

private:
    const Graphic* m_Graphic;
    Affine m_FromWorld;
};

List<Ref<Graphic>> GraphicsThatTakeHits(Object& object) {
    List<Ref<Graphic>> graphics = object.GetAllInChildren<Graphic>(false);
    std::erase_if(graphics,
                  [](const Ref<Graphic>& one) { return !one->IsActiveAndEnabled() || !one->RaycastTarget(); });
    return graphics;
}

Rect ToScreen(const Object& object, const Rect& local) {
    // The bounds are taken in world space, so a turned object gets the upright rectangle around
    // it.
    const Rect bounds = object.LocalToWorld().Bounds(local);
    return {WorldToScreen(bounds.min), WorldToScreen(bounds.max)};
}

Rect HitRectOf(const Graphic& graphic) { return ToScreen(graphic.GetObject(), graphic.HitRect()); }

/// What the screen and the masks above it leave of its hit rectangle.
Rect VisibleRectOf(const Graphic& graphic) {
    Rect rect = Intersection(HitRectOf(graphic), kScreenRect);
    // Starts at the parent: a mask on the graphic's own object does not cut it.
    for (Ref<Object> above = graphic.GetObject().Parent(); above; above = above->Parent()) {
        const Mask* mask = above->TryGet<Mask>();
        if (mask && mask->Enabled()) rect = Intersection(rect, ScreenRectOf(*above));
    }
    return rect;
}

/// The object or ancestor whose canvas or canvas group keeps the pointer from all below it.
Ref<Object> SwitchedOffBy(Object& object) {
    for (Ref<Object> above = object; above; above = above->Parent()) {
        const Canvas* canvas = above->TryGet<Canvas>();
        const CanvasGroup* group = above->TryGet<CanvasGroup>();
        if ((canvas && !canvas->AdmitsHitAt({})) || (group && !group->AdmitsHitAt({}))) return above;
    }
    return {};
}

std::optional<Vec2> SearchGraphic(const Graphic& graphic, const std::function<bool(Object&)>& accept) {
    static const std::vector<Vec2> kCoarseGrid = MakeGrid(5);
    static const std::vector<Vec2> kFineGrid = MakeGrid(24);
    /// A shape that met fewer points of the coarse grid is thin, and gets the fine one.
    constexpr int kEnoughPoints = 12;

    Object& object = graphic.GetObject();
    const Rect rect = VisibleRectOf(graphic);
    if (!HasArea(rect) || SwitchedOffBy(object)) return std::nullopt;

    // Scripts wait on a covered object frame after frame, so what is known to cover it spares the walk of the scene.
    std::vector<Probe> covers;
    const Probe shape(graphic);
    int pointsOnShape = 0;
    // The coarse grid always comes first. Covered points count as well, so a large but hidden
    // shape stops after 121 points, while one met at only 11 of them goes on to the 2401 fine
    // ones.
    for (const auto* grid : {&kCoarseGrid, &kFineGrid}) {
        if (pointsOnShape >= kEnoughPoints) break;
        for (const Vec2 fractions : *grid) {
            const Vec2 point = rect.min + rect.Size() * fractions;
            if (!shape.IsHitAt(point)) continue;
            ++pointsOnShape;
            if (std::ranges::any_of(covers, [point](const Probe& cover) { return cover.IsHitAt(point); })) continue;
            const Ref<Object> top = EventSystem::IsHit(object, point) ? EventSystem::Raycast(point) : nullptr;
            if (!top) continue;
            if (accept(*top)) return point;
            // The graphic itself is on top here and was refused, so the rest of its points are not
            // tried.
            if (top == &object) return std::nullopt;
            const Graphic* cover = top->TryGet<Graphic>();
            // A probe ignores masks, so a masked cover would also seem to cover points where its
            // mask hides it.
            if (cover && cover->Enabled() && !top->GetInParent<Mask>()) covers.emplace_back(*cover);
        }
    }
    return std::nullopt;
}

}  // namespace

Rect ScreenRectOf(const Object& object) { return ToScreen(object, object.LocalRect()); }

std::optional<Vec2> FindReachablePoint(Object& object, const std::function<bool(Object&)>& accept) {
    const auto isRight = [&](Object& hit) { return hit.IsWithin(object) && (!accept || accept(hit)); };
    for (const Ref<Graphic>& graphic : GraphicsThatTakeHits(object)) {
        if (const std::optional<Vec2> point = SearchGraphic(*graphic, isRight)) return point;
    }
    return std::nullopt;
}

std::string ExplainUnreachable(Object& object) {
    // Comes first because an inactive object has no graphic that passes the filter below, which
    // would hide the real reason.
    for (Ref<Object> above = object; above; above = above->Parent()) {
        if (above->ActiveSelf()) continue;
        return above == &object ? "it is inactive" : fmt::format("{} is inactive", above->Path());
    }
    const List<Ref<Graphic>> graphics = GraphicsThatTakeHits(object);
    if (graphics.empty()) return "it has no enabled graphic that takes hits";

    // Only the first graphic is explained, though the search tries them all.
    const Graphic& first = *graphics.front();
    if (const Ref<Object> touchSwitch = SwitchedOffBy(first.GetObject())) {
        return fmt::format("touch is switched off on {}", touchSwitch->Path());
    }
    const Rect rect = HitRectOf(first);
    if (!HasArea(rect)) return "it has no size";
    if (!HasArea(Intersection(rect, kScreenRect))) return "it is off screen";
    // The screen has left some area by now, so only a mask can have taken the rest.
    const Rect visible = VisibleRectOf(first);
    if (!HasArea(visible)) return "a mask hides it";
    const Ref<Object> top = EventSystem::Raycast(visible.Center());
    return top ? fmt::format("it is covered by {}", top->Path()) : "none of it is hit";
}

}  // namespace Quenby
