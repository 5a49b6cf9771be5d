#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace Quenby {

/// Something that a tap or a drag would reach now.
struct Tappable {
    Ref<Object> object;
    std::string path;
    /// Its rectangle, and a point at which it is reached, in screen points.
    Rect rect;
    Vec2 point{0};
    bool takesTaps = false;
    bool takesDrags = false;
};

/// Plays the current world as a person would: only through the input queue, one frame of 1/60 s at a time.
/// Points are screen points. Whatever cannot be done raises an Error that says why.
class Player {
public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr int kDragFrames = 12;
    using Filter = std::function<bool(const Object&)>;

    /// `afterFrame` runs after every frame.
    explicit Player(std::function<void()> afterFrame = {}) : m_AfterFrame(std::move(afterFrame)) {}
    virtual ~Player() = default;

    // Time.

    void Step(int frames = 1);
    void Wait(float seconds);
    /// `what` completes the sentence "waited 5 s in vain for ...".
    void WaitUntil(const std::function<bool()>& condition, float timeout, std::string_view what);

    // Pointer. Each of the first three takes one frame.

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    /// Taps a point at which the topmost hit is the object or lies inside it. As a person would, it gives whatever
    /// passes over the object a moment to go (the guard after a dialogue, a fading cover) before it gives up.
    void Tap(Object& object);
    void Tap(std::string_view path) { Tap(Find(path)); }
    /// Moves in `frames` even steps, and rests before letting go, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to, int frames = kDragFrames);
    /// Presses at the first point, passes through the others with `framesPerLeg` steps between two, and lets go.
    void DragAlong(const std::vector<Vec2>& points, int framesPerLeg = 1);
    /// Positive notches roll away from the player, towards the top of a list.
    void Wheel(Vec2 point, float notches);

    // Keyboard.

    /// Into the input field that has the focus. A line feed is the Enter key.
    void Type(std::string_view text);
    /// Presses and releases it.
    void Key(Quenby::Key key);

    // Looking.

    /// The one active object whose path has these "/"-separated names in this order and ends in the last of them.
    /// Among several, one that matches without skipping a name is preferred.
    static Object& Find(std::string_view path);
    /// The active objects among which Find would choose.
    static List<Ref<Object>> FindAll(std::string_view path);
    /// Where Tap would tap it: the centre if that is free, else the nearest free point of a grid.
    static Vec2 PointOn(Object& object);
    static bool CanTap(Object& object);
    /// In drawing order.
    static std::vector<Tappable> Tappables();

    /// Makes `count` random taps and drags on the tappables that `filter` admits, with short pauses. Its chance is its
    /// own, so the world's random source is not disturbed. Returns how many it made: a turn in which nothing can be
    /// tapped is spent waiting.
    int Monkey(int count, std::uint64_t seed, const Filter& filter = {});

private:
    void Send(InputEvent event);

    std::function<void()> m_AfterFrame;
};

}  // namespace Quenby
