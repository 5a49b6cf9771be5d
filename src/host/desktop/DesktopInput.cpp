/*
 * Translates SDL's events into the game's InputEvents and gives the World's text fields their way
 * back to SDL. Forward sorts each event by type: pointer positions pass through a WindowSpace,
 * keys through ForwardKey, and typed or composed text goes straight into the queue.
 * InstallTextHooks works the other way, using the same WindowSpace to tell the input method where
 * a field lies in the window. No state is kept here between events.
 */
#include "host/desktop/DesktopInput.h"

#include <SDL.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace Quenby::DesktopInput {
namespace {

using Kind = InputEvent::Kind;

/// A window's points run from its top left, and may be larger than its pixels.
class WindowSpace {
public:
    // Measures the window at the time of the call, so an instance is made for each use and not
    // kept across a resize. With 800 by 600 points on 1600 by 1200 pixels, there are 2 pixels to a
    // point.
    explicit WindowSpace(SDL_Window& window) {
        int width = 1, height = 1, pixelWidth = 1, pixelHeight = 1;
        SDL_GetWindowSize(&window, &width, &height);
        SDL_GL_GetDrawableSize(&window, &pixelWidth, &pixelHeight);
        m_Height = static_cast<float>(height);
        m_PixelsPerPoint = Vec2(pixelWidth, pixelHeight) / Vec2(width, height);
        m_Box = Letterbox::Fit(pixelWidth, pixelHeight);
    }

    // Aims at the middle of the point, and flips while still in points because m_Height is in
    // points. In a window 600 high with 2 pixels to a point, y = 0 becomes 0.5, then 599.5, then
    // pixel 1199, before the letterbox is applied.
    Vec2 ToScreen(int x, int y) const { return m_Box.ToScreen(Flip(Vec2(x, y) + 0.5f) * m_PixelsPerPoint); }

    SDL_Rect ToWindow(const Rect& screenRect) const {
        const auto toWindow = [this](Vec2 point) {
            return glm::ivec2(Flip(m_Box.ToSurface(point) / m_PixelsPerPoint));
        };
        const glm::ivec2 low = toWindow(screenRect.min), high = toWindow(screenRect.max);
        // The flip turns the upper edge into the smaller y, so the corner comes from high.y and
        // the height is low.y - high.y. In a window 600 high, edges at 100 and 150 points from the
        // bottom become 500 and 450: y is 450 and the height 50.
        return {low.x, high.y, high.x - low.x, low.y - high.y};
    }

private:
    Vec2 Flip(Vec2 point) const { return {point.x, m_Height - point.y}; }

    float m_Height;
    Vec2 m_PixelsPerPoint;
    Letterbox m_Box;
};

Key ShortcutOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return Key::None;
    }
}

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Printable ASCII passes as its own code, so Key must keep the values from ' ' to '~' for
        // those characters. The keys named above lie outside that range and need their own cases;
        // anything else is dropped.
        default: return code >= ' ' && code <= '~' ? static_cast<Key>(code) : Key::None;
    }
}

// Control with a letter that is no shortcut falls through and is sent as an ordinary key. Repeats
// from a held key are not filtered, so they arrive as further KeyDowns.
void ForwardKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (down && (event.keysym.mod & KMOD_CTRL)) {
        // A shortcut is over at once: by the time its letter is released, Control may be too.
        if (const Key shortcut = ShortcutOf(event.keysym.sym); shortcut != Key::None) {
            Input::Push({.kind = Kind::KeyDown, .key = shortcut});
            Input::Push({.kind = Kind::KeyUp, .key = shortcut});
            return;
        }
    }
    const Key key = KeyOf(event.keysym.sym);
    if (key != Key::None) Input::Push({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

}  // namespace

void InstallTextHooks(SDL_Window& window) {
    TextInputHooks& hooks = Input::TextHooks();
    // By its id, since the World may outlive the window.
    hooks.start = [id = SDL_GetWindowID(&window)](Rect screenRect) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (!window) return;
        const SDL_Rect rect = WindowSpace(*window).ToWindow(screenRect);
        // The place is set before text input starts, so the input method can open its candidate
        // list beside the field.
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    };
    hooks.stop = SDL_StopTextInput;
    hooks.readClipboard = [] {
        // SDL allocates this text and expects SDL_free for it, which the pointer does on return,
        // after the string has been copied. Null becomes empty text.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
    hooks.writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

void Forward(SDL_Window& window, const SDL_Event& event) {
    const auto pushPointer = [&](Kind kind, int x, int y) { Input::Push({kind, WindowSpace(window).ToScreen(x, y)}); };
    switch (event.type) {
        case SDL_MOUSEMOTION: pushPointer(Kind::PointerMove, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are ignored, so PointerDown and PointerUp refer to the left one alone.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pushPointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                        event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            Input::Push({.kind = Kind::Wheel, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: ForwardKey(event.key); break;
        case SDL_TEXTINPUT: Input::Push({.kind = Kind::Text, .text = event.text.text}); break;
        // This is text still being composed, which the player may yet change; the finished text
        // arrives as SDL_TEXTINPUT.
        case SDL_TEXTEDITING: Input::Push({.kind = Kind::Composition, .text = event.edit.text}); break;
        case SDL_TEXTEDITING_EXT:
            Input::Push({.kind = Kind::Composition, .text = event.editExt.text});
            // SDL sends this form for long compositions when extended text is enabled, and leaves
            // the allocated text to the receiver. It is freed only after the push has read it.
            SDL_free(event.editExt.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push({Kind::FocusLost});
            break;
    }
}

}  // namespace Quenby::DesktopInput
