#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/base/Math.h"

namespace Quenby {

/// The keys that the game tells apart. Letters and digits are their lower-case characters: `Key{'a'}`.
/// The host turns the platform's editing shortcuts into the last four.
enum class Key {
    None = 0,
    Space = ' ',
    Escape = 256,  ///< also the back key
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
};

/// One thing that the player did.
struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        KeyDown,  ///< again for each repeat of a held key
        KeyUp,
        Text,         ///< finished characters
        Composition,  ///< what the input method shows so far; empty when it is done
        FocusLost,    ///< lets go of the pointer and of every key
    };

    Kind kind;
    /// The pointer as a screen point, for the three pointer kinds.
    Vec2 position{0};
    /// Notches of the wheel; positive is away from the player, and to the right.
    Vec2 wheel{0};
    Key key = Key::None;
    std::string text;
};

/// What editing text needs from the host. Any of them may be left empty.
struct TextInputHooks {
    /// Typing begins in that part of the screen, where the input method should put its candidates.
    std::function<void(Rect screenRect)> start;
    std::function<void()> stop;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string& text)> writeClipboard;
};

/// The queue that the window or a scripted player feeds, and the state that it leaves for the frame.
class Input {
public:
    /// Events are taken in Phase::Input. A frame takes at most one press or release of the pointer, so code that
    /// polls sees even the quickest tap held for a frame.
    static void Push(InputEvent event);
    /// True while some event waits for a later frame.
    static bool HasPending();
    /// The events that this frame took, in order.
    static std::span<const InputEvent> Events();

    /// A screen point.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    static Vec2 Wheel();

    static bool KeyHeld(Key key);
    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);

    static TextInputHooks& TextHooks();
};

}  // namespace Quenby
