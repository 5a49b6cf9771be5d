#pragma once

union SDL_Event;
struct SDL_Window;

/// Turns what SDL reports into the current World's input.
namespace Quenby::DesktopInput {

/// Lets the World's text fields reach the window's input method and the clipboard.
void InstallTextHooks(SDL_Window& window);
/// Queues the event, if it is one that the game knows.
void Forward(SDL_Window& window, const SDL_Event& event);

}  // namespace Quenby::DesktopInput
