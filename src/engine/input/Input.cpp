/*
 * Queues input events and, once per input phase, turns a run of them into the state that code can
 * poll during that frame. Push only appends to the queue. TakeFrame moves events over to the taken
 * list, applies each one to the state, and then hands the list to the PointerRouter, which calls
 * the handlers. The static functions share the one InputState that State() returns.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/input/PointerRouter.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

using Kind = InputEvent::Kind;

bool EndsFrame(Kind kind) { return kind == Kind::PointerDown || kind == Kind::PointerUp || kind == Kind::FocusLost; }

struct InputState : Tracked {
    InputState() { World::Current().AddSystem(Phase::Input, {this, &InputState::TakeFrame}); }

    // Only what describes a single frame is reset here; the position, the held button and the held
    // keys carry over.
    void TakeFrame() {
        taken.clear();
        keysDown.clear();
        keysUp.clear();
        wentDown = wentUp = false;
        wheel = Vec2(0);

        // An event that ends the frame is itself still taken. With a move, a press and a release
        // queued, this frame takes the move and the press, and the next one the release.
        while (!pending.empty() && (taken.empty() || !EndsFrame(taken.back().kind))) {
            taken.push_back(std::move(pending.front()));
            pending.pop_front();
            Apply(taken.back());
        }
        // Routed only after every event has been applied, because Route reads the final pointer
        // position and handlers may poll this state.
        router.Route(taken);
    }

    void Apply(const InputEvent& event) {
        switch (event.kind) {
            case Kind::PointerMove: position = event.position; break;
            case Kind::PointerDown:
                position = event.position;
                held = wentDown = true;
                break;
            case Kind::PointerUp:
                position = event.position;
                // A release without a press before it leaves wentUp false.
                wentUp = std::exchange(held, false);
                break;
            case Kind::Wheel: wheel += event.wheel; break;
            case Kind::KeyDown:
                // A repeat is not a new press, yet it stays in the taken list, so the focused
                // KeyboardHandler still gets it.
                if (keysHeld.Contains(event.key)) break;
                keysHeld.push_back(event.key);
                keysDown.push_back(event.key);
                break;
            case Kind::KeyUp:
                // A key that FocusLost already cleared is not reported when its late KeyUp
                // arrives.
                if (keysHeld.Remove(event.key)) keysUp.push_back(event.key);
                break;
            case Kind::FocusLost:
                // The keys do not count as released: switching windows must not act as the back key.
                keysHeld.clear();
                wentUp = std::exchange(held, false);
                break;
            case Kind::Text:
            case Kind::Composition: break;
        }
    }

    std::deque<InputEvent> pending;
    std::vector<InputEvent> taken;
    /// Off the screen until the pointer first moves.
    Vec2 position{-1};
    Vec2 wheel{0};
    bool held = false, wentDown = false, wentUp = false;
    List<Key> keysHeld, keysDown, keysUp;
    TextInputHooks textHooks;
    PointerRouter router;
};

InputState& State() { return PerWorld<InputState>(); }

}  // namespace

void Input::Push(InputEvent event) { State().pending.push_back(std::move(event)); }
bool Input::HasPending() { return !State().pending.empty(); }
// The span looks into the taken list, so it holds only until the next TakeFrame.
std::span<const InputEvent> Input::Events() { return State().taken; }

Vec2 Input::PointerPosition() { return State().position; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerWentDown() { return State().wentDown; }
bool Input::PointerWentUp() { return State().wentUp; }
Vec2 Input::Wheel() { return State().wheel; }

bool Input::KeyHeld(Key key) { return State().keysHeld.Contains(key); }
bool Input::KeyWentDown(Key key) { return State().keysDown.Contains(key); }
bool Input::KeyWentUp(Key key) { return State().keysUp.Contains(key); }

TextInputHooks& Input::TextHooks() { return State().textHooks; }

}  // namespace Quenby
