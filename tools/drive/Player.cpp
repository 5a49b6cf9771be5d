/*
 * Turns taps, drags, wheel turns and typing into input events and steps the world one frame after
 * each, so that the game meets them one by one. Objects are found by a partial path or by the
 * handlers they have, and a tap on an object first looks for a point where the pointer really hits
 * it. Time passes through Step alone, which makes waits a matter of frames rather than of real
 * time. Random play uses the same pieces, with a generator of its own.
 */
#include "drive/Player.h"

#include <random>

#include "drive/Reach.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"

namespace Quenby {
namespace {

using Kind = InputEvent::Kind;

/// Long enough for a scroll view to forget the speed of a drag.
constexpr int kRestFrames = 6;

// Rounds up to whole frames, so a wait is not cut short. The small allowance keeps a quotient such
// as 30.00001, from 0.5 s, at 30 frames instead of 31.
int FramesIn(float seconds) {
    constexpr float kRoundingError = 0.001f;
    return static_cast<int>(std::ceil(seconds / Player::kFrame - kRoundingError));
}

// Empty names are dropped, so "/a//b/" gives a and b. The views point into `path`, which has to
// outlive the result.
List<std::string_view> SplitPath(std::string_view path) {
    List<std::string_view> names;
    while (!path.empty()) {
        const std::size_t length = std::min(path.find('/'), path.size());
        if (length > 0) names.push_back(path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return names;
}

// Compares from the last name upwards; the object itself has to bear that one. With `maySkip`,
// "A/C" also fits an object at A/B/C; without it, the parent of C must be A. Ancestors above the
// first name are not looked at, and an empty list fits nothing.
bool PathEndsIn(const Object& object, const List<std::string_view>& names, bool maySkip) {
    if (names.empty() || object.Name() != names.back()) return false;
    int next = names.Count() - 2;
    for (Ref<Object> above = object.Parent(); above && next >= 0; above = above->Parent()) {
        if (above->Name() == names[next]) {
            --next;
        } else if (!maySkip) {
            return false;
        }
    }
    return next < 0;
}

// Visits a parent before its children and siblings in their order, which is the drawing order that
// callers rely on. An inactive object hides its whole subtree unless `includeInactive` is set, and
// `parent` itself is not visited.
template <class Visit>
void VisitScene(const Object& parent, bool includeInactive, const Visit& visit) {
    for (const auto& child : parent.ChildNodes()) {
        if (!includeInactive && !child->ActiveSelf()) continue;
        visit(*child);
        VisitScene(*child, includeInactive, visit);
    }
}

// What matches without a skip is in both lists, so `skipping` is the full set. It is returned just
// when no exact match exists.
List<Ref<Object>> Matching(std::string_view path, bool includeInactive) {
    const List<std::string_view> names = SplitPath(path);
    List<Ref<Object>> skipping, exact;
    VisitScene(Object::SceneRoot(), includeInactive, [&](Object& object) {
        if (PathEndsIn(object, names, true)) skipping.push_back(object);
        if (PathEndsIn(object, names, false)) exact.push_back(object);
    });
    return exact.empty() ? skipping : exact;
}

std::string ListPaths(const List<Ref<Object>>& objects) {
    constexpr int kMostListed = 6;
    std::string paths;
    for (int i = 0; i < std::min(objects.Count(), kMostListed); ++i) paths += (i > 0 ? ", " : "") + objects[i]->Path();
    return objects.Count() > kMostListed ? paths + ", ..." : paths;
}

bool TakesPresses(const Object& object) {
    return EventSystem::Handles<PointerClickHandler, PointerDownHandler, DragHandler>(object);
}

List<Ref<Object>> ObjectsThatTakePresses() {
    List<Ref<Object>> objects;
    VisitScene(Object::SceneRoot(), false, [&](Object& object) {
        if (TakesPresses(object)) objects.push_back(object);
    });
    return objects;
}

// The two flags are set while points are tested and keep the answer for the last hit tested. A hit
// counts if this very object would handle it, so a child with a handler of its own does not make
// its parent tappable.
std::optional<Tappable> AsTappable(Object& object) {
    Tappable tappable{.object = object};
    const std::optional<Vec2> point = FindReachablePoint(object, [&](Object& hit) {
        tappable.takesTaps = EventSystem::FindHandler<PointerClickHandler>(hit) == &object ||
                             EventSystem::FindHandler<PointerDownHandler>(hit) == &object;
        tappable.takesDrags = EventSystem::FindHandler<DragHandler>(hit) == &object;
        return tappable.takesTaps || tappable.takesDrags;
    });
    if (!point) return std::nullopt;
    tappable.path = object.Path();
    tappable.rect = ScreenRectOf(object);
    tappable.point = *point;
    return tappable;
}

/// Draws from the generator itself, whose numbers are the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_Generator(seed) {}

    // `count` must be above 0, as it is the divisor.
    int Below(int count) { return static_cast<int>(m_Generator() % count); }
    Vec2 PointIn(const Rect& rect) {
        constexpr int kSteps = 4096;
        // x and y are drawn in separate statements to fix their order. As arguments of one call
        // they could be drawn in either order, and the same seed could give different points.
        const int x = Below(kSteps);
        const int y = Below(kSteps);
        return rect.min + rect.Size() * Vec2(x, y) / static_cast<float>(kSteps);
    }

private:
    std::mt19937_64 m_Generator;
};

// Candidates are drawn without being put back, so the loop ends when none is left. Reachability is
// tested for the drawn one alone, which avoids testing the whole scene each turn.
std::optional<Tappable> PickTappable(Dice& dice, const Player::Filter& filter) {
    List<Ref<Object>> candidates = ObjectsThatTakePresses();
    while (!candidates.empty()) {
        const int index = dice.Below(candidates.Count());
        Object& object = *candidates[index];
        candidates.RemoveAt(index);
        if (filter && !filter(object)) continue;
        if (std::optional<Tappable> tappable = AsTappable(object)) return tappable;
    }
    return std::nullopt;
}

}  // namespace

void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        World::Current().Step(kFrame);
        if (m_AfterFrame) m_AfterFrame();
    }
}

void Player::Wait(float seconds) { Step(FramesIn(seconds)); }

// The condition is tested before the first frame and once more after the last. A timeout of 0
// therefore still succeeds if it holds already.
void Player::WaitUntil(const std::function<bool()>& condition, float timeout, std::string_view what) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= FramesIn(timeout)) Fail("Waited {} s in vain for {}.", timeout, what);
        Step();
    }
}

void Player::Send(InputEvent event) {
    Input::Push(std::move(event));
    Step();
}

void Player::Press(Vec2 point) { Send({.kind = Kind::PointerDown, .position = point}); }
void Player::Move(Vec2 point) { Send({.kind = Kind::PointerMove, .position = point}); }
// Lets go where the pointer is now, so a drag ends at its last point.
void Player::Release() { Send({.kind = Kind::PointerUp, .position = Input::PointerPosition()}); }

void Player::Tap(Object& object) {
    constexpr int kMomentFrames = 36;
    // Held weakly: a frame may destroy it.
    const Ref<Object> target = &object;
    // Waits up to 36 frames, 0.6 s, for a cover to go. It stops early if the object becomes
    // inactive or is destroyed; in the first case PointOn below raises the error if no point can
    // be reached.
    for (int frames = 0; frames < kMomentFrames && target && target->ActiveInHierarchy() && !CanTap(*target); ++frames)
        Step();
    if (!target) Fail("Cannot tap it: it was destroyed while it was covered.");
    Tap(PointOn(*target));
}

void Player::Tap(Vec2 point) {
    Press(point);
    Release();
}

// With the default of 12 frames it takes 20 in all: one to press, 12 to move, 6 to rest and one to
// let go.
void Player::Drag(Vec2 from, Vec2 to, int frames) { DragAlong({from, to}, frames); }

void Player::DragAlong(const std::vector<Vec2>& points, int framesPerLeg) {
    if (points.size() < 2 || framesPerLeg < 1)
        Fail("A drag needs two points and a frame to get from one to the other.");
    Press(points.front());
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        for (int frame = 1; frame <= framesPerLeg; ++frame) {
            const float progress = static_cast<float>(frame) / framesPerLeg;
            // The last step of a leg uses the given point itself, so rounding cannot make the drag
            // miss it. From 0 to 120 in 12 frames, the steps are 10 apart.
            Move(frame == framesPerLeg ? points[leg] : points[leg - 1] + (points[leg] - points[leg - 1]) * progress);
        }
    }
    Step(kRestFrames);
    Release();
}

void Player::Wheel(Vec2 point, float notches) {
    // The wheel event carries no position, so the pointer has to be over the list first.
    Move(point);
    Send({.kind = Kind::Wheel, .wheel = {0, notches}});
}

void Player::Type(std::string_view text) {
    // The focus is checked once, before the first character. An Enter within the text may move it,
    // and the rest is sent all the same.
    if (!EventSystem::Focus()) Fail("Cannot type: no input field has the focus.");
    for (const char32_t character : Utf8::Decode(text)) {
        if (character == '\n') {
            // The namespace is spelled out because Key alone names the method here.
            Key(Quenby::Key::Enter);
        } else {
            Send({.kind = Kind::Text, .text = Utf8::Encode({&character, 1})});
        }
    }
}

void Player::Key(Quenby::Key key) {
    Send({.kind = Kind::KeyDown, .key = key});
    Send({.kind = Kind::KeyUp, .key = key});
}

List<Ref<Object>> Player::FindAll(std::string_view path) { return Matching(path, false); }

// Raises a different error for several matches, for inactive ones and for none. Inactive objects
// are searched just for that message and are not returned.
Object& Player::Find(std::string_view path) {
    const List<Ref<Object>> found = FindAll(path);
    if (found.Count() == 1) return *found.front();
    if (!found.empty()) Fail("\"{}\" matches {} active objects: {}.", path, found.Count(), ListPaths(found));
    const List<Ref<Object>> inactive = Matching(path, true);
    if (!inactive.empty()) Fail("\"{}\" matches only inactive objects: {}.", path, ListPaths(inactive));
    Fail("\"{}\" matches no object.", path);
}

Vec2 Player::PointOn(Object& object) {
    // A tap meant for a panel should not land on a button inside it, unless there is nothing else to it.
    std::optional<Vec2> point = FindReachablePoint(object, [&](Object& hit) {
        // The first search accepts a hit that nobody handles, or whose handler has the object
        // within it. If that finds nothing, the second search takes a point on a nested button as
        // well.
        const Ref<Object> taker = EventSystem::FindHandler<PointerClickHandler, PointerDownHandler, DragHandler>(hit);
        return !taker || object.IsWithin(*taker);
    });
    if (!point) point = FindReachablePoint(object);
    if (!point) Fail("Cannot tap {}: {}.", object.Path(), ExplainUnreachable(object));
    return *point;
}

bool Player::CanTap(Object& object) { return FindReachablePoint(object).has_value(); }

std::vector<Tappable> Player::Tappables() {
    std::vector<Tappable> tappables;
    for (const Ref<Object>& object : ObjectsThatTakePresses()) {
        if (std::optional<Tappable> tappable = AsTappable(*object)) tappables.push_back(std::move(*tappable));
    }
    return tappables;
}

// The same seed repeats the same choices as long as the world behaves the same, because the draws
// are made in a fixed order. A turn without a target steps 30 frames and is not counted in the
// result.
int Player::Monkey(int count, std::uint64_t seed, const Filter& filter) {
    constexpr std::array kPauseFrames{0, 0, 1, 4, 12, 30};
    constexpr int kIdleFrames = 30;
    constexpr float kLongestDrag = 300;

    Dice dice(seed);
    int made = 0;
    for (int turn = 0; turn < count; ++turn) {
        const std::optional<Tappable> target = PickTappable(dice, filter);
        if (!target) {
            Step(kIdleFrames);
            continue;
        }
        // Boards and masks care where they are touched, so any point that gives the same hit will do.
        Vec2 point = dice.PointIn(target->rect);
        // The random point lies in the bounding rectangle and may miss the object or hit something
        // above it. It is kept if the raycast gives the same as at the known good point, which
        // otherwise takes its place.
        if (EventSystem::Raycast(point) != EventSystem::Raycast(target->point)) point = target->point;

        // A coin decides between drag and tap when the object takes both; otherwise no number is
        // drawn for it.
        if (target->takesDrags && (!target->takesTaps || dice.Below(2) == 0)) {
            // The end lies up to 300 points away along each axis and is then clamped to the
            // screen. From x = 100 the draw starts at -200, and negative values become 0.
            const Vec2 to = dice.PointIn({point - kLongestDrag, point + kLongestDrag});
            Drag(point, glm::clamp(to, Vec2(0), kScreenSize), 1 + dice.Below(kDragFrames));
        } else {
            Tap(point);
        }
        ++made;
        Step(kPauseFrames[dice.Below(kPauseFrames.size())]);
    }
    return made;
}

}  // namespace Quenby
