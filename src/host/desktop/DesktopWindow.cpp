#include "host/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "host/desktop/DesktopInput.h"

namespace Quenby {
namespace {

using Mode = DesktopWindow::Mode;

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr glm::ivec2 kSmallestSize(kScreenSize.x / 4, kScreenSize.y / 4);

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// SDL's video subsystem, for as long as it lives.
class Video {
public:
    explicit Video(Mode mode) {
        if (mode == Mode::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody would be there to take the quit event.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!IsSet(SDL_HINT_VIDEODRIVER)) {
            if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) Fail("There is no display to open a window on.");
            // Left to itself, SDL falls back on a driver whose windows nobody can see.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) Fail("There is no display to open a window on ({}).", SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

glm::ivec2 FirstSize(Mode mode) {
    SDL_Rect desktop{};
    if (mode == Mode::Offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenSize;
    const glm::ivec2 room = glm::min(Vec2(desktop.w, desktop.h) * kShareOfDesktop, kScreenSize);
    const Letterbox box = Letterbox::Fit(room.x, room.y);
    return {box.width, box.height};
}

SDL_Window* OpenWindow(const std::string& title, Mode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = FirstSize(mode);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (mode == Mode::Visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("A window with OpenGL ES 3 cannot be opened ({}).", SDL_GetError());
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

SDL_GLContext OpenContext(SDL_Window& window) {
    SDL_GLContext context = SDL_GL_CreateContext(&window);
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3 ({}).", SDL_GetError());
    return context;
}

/// Shows parts of a GLX window's back buffer on screen and leaves the buffer as it was, where the driver offers that.
/// A window shown so keeps its picture from frame to frame, and a frame shows only what it changed; a swap would leave
/// the back buffer undefined, and the picture would have to be kept elsewhere and copied whole each time.
class PartShower {
public:
    static std::optional<PartShower> Find() {
        using GetCurrent = void* (*)();
        using GetDrawable = unsigned long (*)();
        using QueryExtensions = const char* (*)(void* display, int screen);
        const auto context = reinterpret_cast<GetCurrent>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
        const auto display = reinterpret_cast<GetCurrent>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
        const auto drawable = reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
        const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        const auto size = reinterpret_cast<QuerySize>(SDL_GL_GetProcAddress("glXQueryDrawable"));
        // On EGL there is no current GLX context, and a GLX loader hands out entry points for any name it is asked.
        if (!context || !display || !drawable || !query || !copy || !size || !context() || !display()) {
            return std::nullopt;
        }
        // The first screen: SDL opens its windows there.
        const char* extensions = query(display(), 0);
        const std::string_view names = extensions ? extensions : "";
        if (names.find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return std::nullopt;
        return PartShower(copy, size, display(), drawable());
    }

    /// Whether the back buffer is the size of the window, as drawn for. The driver sizes the buffer anew only when it
    /// is swapped, and a copy from outside it is an error that ends the program: after the window changed size, or
    /// while it does, a frame is swapped whole instead.
    bool Fits(glm::ivec2 drawn) {
        unsigned width = 0, height = 0;
        m_QuerySize(m_Display, m_Drawable, kGlxWidth, &width);
        m_QuerySize(m_Display, m_Drawable, kGlxHeight, &height);
        return glm::ivec2(width, height) == drawn && drawn == m_Swapped;
    }
    /// After a swap of a picture drawn at that size.
    void Swapped(glm::ivec2 size) { m_Swapped = size; }

    /// In the surface's pixels, y up. Each copy waits for the renderer's threads, which costs more than copying the
    /// pixels in between, so the parts go in one.
    void Show(const std::vector<Rect>& parts) const {
        if (parts.empty()) return;
        Rect all = parts.front();
        for (const Rect& part : parts) all = {glm::min(all.min, part.min), glm::max(all.max, part.max)};
        const glm::ivec2 corner(all.min), size = glm::ivec2(all.max) - corner;
        if (size.x > 0 && size.y > 0) m_Copy(m_Display, m_Drawable, corner.x, corner.y, size.x, size.y);
    }

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using QuerySize = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
    static constexpr int kGlxWidth = 0x801D, kGlxHeight = 0x801E;

    PartShower(Copy copy, QuerySize querySize, void* display, unsigned long drawable)
        : m_Copy(copy), m_QuerySize(querySize), m_Display(display), m_Drawable(drawable) {}

    Copy m_Copy;
    QuerySize m_QuerySize;
    glm::ivec2 m_Swapped{0};
    void* m_Display;
    unsigned long m_Drawable;
};

}  // namespace

struct DesktopWindow::State {
    State(const std::string& title, Mode mode)
        : mode(mode),
          video(mode),
          window(OpenWindow(title, mode), SDL_DestroyWindow),
          context(OpenContext(*window), SDL_GL_DeleteContext) {}

    bool Prepare() {
        SDL_GL_GetDrawableSize(window.get(), &drawableSize.x, &drawableSize.y);
        return renderer.Prepare(drawableSize.x, drawableSize.y);
    }

    void Show() {
        if (partShower && partShower->Fits(drawableSize)) return partShower->Show(renderer.Changed());
        SDL_GL_SwapWindow(window.get());
        if (!partShower) return;
        // What the back buffer holds after a swap is not to be trusted.
        partShower->Swapped(drawableSize);
        renderer.Forget();
    }

    Mode mode;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    Renderer renderer;
    /// In a visible window, when the driver can show it in part.
    std::optional<PartShower> partShower;
    glm::ivec2 drawableSize{0};
    /// Set when the window does not show the picture last drawn.
    bool needsShowing = true;
    bool quitRequested = false;
};

DesktopWindow::DesktopWindow(const std::string& title, Mode mode) : m_State(std::make_unique<State>(title, mode)) {
    SDL_GL_SetSwapInterval(mode == Mode::Visible ? 1 : 0);
    // An offscreen surface is never swapped, and keeps what is drawn on it.
    if (mode == Mode::Visible) {
        m_State->partShower = IsSet("QUENBY_WHOLE_SWAPS") ? std::nullopt : PartShower::Find();
        m_State->renderer.KeepPictureInTexture(!m_State->partShower);
    }
    // An input method would swallow keys while no text field wants them.
    SDL_StopTextInput();
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(m_State->window.get(), title.c_str()); }

void DesktopWindow::SetIcon(const Bitmap& icon) {
    std::vector<Pixel> topDown;
    for (int y = icon.height - 1; y >= 0; --y)
        topDown.insert(topDown.end(), &icon.At(0, y), &icon.At(0, y) + icon.width);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon.width, icon.height, 32,
                                                              icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_State->window.get(), surface);
    SDL_FreeSurface(surface);
}

void DesktopWindow::PumpEvents(float waitSeconds) {
    SDL_Window& window = *m_State->window;
    if (m_State->mode == Mode::Visible && !Input::TextHooks().start) DesktopInput::InstallTextHooks(window);

    SDL_Event event;
    const int milliseconds = static_cast<int>(std::ceil(std::max(waitSeconds, 0.f) * 1000));
    for (bool any = SDL_WaitEventTimeout(&event, milliseconds); any; any = SDL_PollEvent(&event)) {
        m_State->quitRequested |= event.type == SDL_QUIT;
        m_State->needsShowing |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        if (m_State->mode == Mode::Visible) DesktopInput::Forward(window, event);
    }
}

bool DesktopWindow::QuitRequested() const { return m_State->quitRequested; }

bool DesktopWindow::DrawIfChanged() {
    State& state = *m_State;
    if (SDL_GetWindowFlags(state.window.get()) & SDL_WINDOW_MINIMIZED) return false;
    // What the window showed may be gone, or be older than the picture drawn for a screenshot.
    if (state.needsShowing) state.renderer.Forget();
    if (!state.Prepare()) return false;
    state.renderer.Draw();
    if (state.mode == Mode::Visible) {
        state.Show();
    } else {
        state.renderer.Finish();
    }
    state.needsShowing = false;
    return true;
}

Bitmap DesktopWindow::Screenshot() {
    m_State->Prepare();
    m_State->renderer.Draw();
    m_State->needsShowing = true;
    return m_State->renderer.ReadPixels();
}

}  // namespace Quenby

#ifdef __SANITIZE_ADDRESS__
// What a GL driver keeps in its globals would read as leaked once it is unloaded, so under the sanitizer it stays.
extern "C" int dlclose(void*) { return 0; }
#endif
