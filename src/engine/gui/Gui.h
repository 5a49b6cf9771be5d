#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/render/Texture.h"

namespace Quenby {

/// In screen units from the top left, y down; inside a scroll view, from the top left of its content.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

/// The look of a box or label.
struct GuiStyle {
    float fontSize = 16;
    Color textColor = Color::White();
    /// Otherwise the text starts at the top left.
    bool centered = false;
    /// Stretched over a box; without one, a box is a dark veil.
    Shared<Texture> background;
};

/// Immediate-mode controls for developer tools, drawn over everything and keeping the pointer from what they cover.
/// They work without a window, and cost nothing in a frame that shows none.
namespace Gui {

/// Runs `onGui` once a frame for as long as its owner lives. The functions below may be called only from there.
void AddHook(Action onGui);

/// Multiplies the rectangles that follow; it is 1 at the start of each hook.
Vec2 Scale();
void SetScale(Vec2 scale);

void Box(GuiRect rect, std::string_view text = {}, const GuiStyle& style = {});
/// The text wraps at the rectangle's width.
void Label(GuiRect rect, std::string_view text, const GuiStyle& style = {});
/// The height that a label of that width needs.
float LabelHeight(std::string_view text, float width, const GuiStyle& style = {});
/// True in the frame in which it is clicked.
bool Button(GuiRect rect, std::string_view caption);
/// Returns the text as the user has left it.
std::string TextField(GuiRect rect, std::string_view text);

/// Returns the scroll position as the user has left it, to be passed in again in the next frame.
Vec2 BeginScrollView(GuiRect rect, Vec2 scroll, Vec2 contentSize);
void EndScrollView();

}  // namespace Gui

}  // namespace Quenby
