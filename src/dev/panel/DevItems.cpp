/*
 * Draws the panel's items and carries out what they do when used. DevPannel lays out its contents
 * in a scrolling grid and calls OnGUI of each; a button draws itself and runs OnClick in the same
 * call, so an action takes place in the middle of drawing. Back and next buttons change the page
 * through DevGUIRenderer, and the new page shows from the next drawing. A button's NameID is both
 * its caption and the name by which FindChild finds it.
 */
#include "dev/panel/DevItems.h"

#include "dev/panel/DevGUIRenderer.h"
#include "dev/panel/DevUtility.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Quenby::Develope {

bool IsLandscape() { return Object::SceneRoot().Size().x > Object::SceneRoot().Size().y; }

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole path comes back.
std::string LastPiece(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void BaseDevButton::OnGUI(GuiRect rect) {
    if (Gui::Button(rect, NameID)) OnClick();
}

DevButtonDelegate::DevButtonDelegate(std::string name, Action action, TextSource nameSource)
    : BaseDevButton(std::move(name)), onClick(std::move(action)), getName(std::move(nameSource)) {}

void DevButtonDelegate::OnGUI(GuiRect rect) {
    BaseDevButton::OnGUI(rect);
    // Read after the press, so a caption that the action has changed shows from the next drawing.
    if (getName) NameID = LastPiece(getName());
}

void DevButtonBack::Back() {
    // No page to go back to means the root, whose button closes the panel.
    PrevPannel ? DevGUIRenderer::SetPannel(PrevPannel) : DevGUIRenderer::ToggleVisible(false);
}

DevButtonNext::DevButtonNext(std::string name, std::shared_ptr<DevPannel> next) : BaseDevButton(std::move(name)) {
    NextPannel = std::move(next);
}

void DevButtonNext::Next() { DevGUIRenderer::SetPannel(NextPannel.get()); }

void DevLabel::OnGUI(GuiRect rect) {
    Gui::Box(rect, {}, DevDrawStyle::Get().labelBackgroundStyle);
    Gui::Label(rect, Text(), DevDrawStyle::Get().labelStyle);
}

DevInput::DevInput(std::string name, Callback<const std::string&> onChange)
    : IDevGUIRenderer(std::move(name)), onInputComplete(std::move(onChange)) {}

void DevInput::OnGUI(GuiRect rect) {
    const std::string typed = Gui::TextField(rect, m_Input);
    // Runs on each change of the text, not when typing ends. The new text is stored before the
    // callback runs.
    if (std::exchange(m_Input, typed) != typed) onInputComplete(typed);
}

DevPannel::DevPannel(std::string name) : IDevGUIRenderer(std::move(name)) {
    // The shape is read once, when the page is made; the members' own defaults serve for upright
    // screens.
    if (!IsLandscape()) return;
    ScrollViewH = 640;
    ScrollViewY = 30;
    ScrollViewW = 1136;
    perColumnShowCount = 9;
}

void DevPannel::AddContent(DevItem item) {
    // Compares pointers, not names: the same item is taken once, while two items of one name both
    // stay, and FindChild gives the first.
    if (std::ranges::find(m_Contents, item) == m_Contents.end()) m_Contents.push_back(std::move(item));
}

IDevGUIRenderer* DevPannel::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(m_Contents, name, &IDevGUIRenderer::NameID);
    return found == m_Contents.end() ? nullptr : found->get();
}

void DevPannel::OnGUI(GuiRect rect) {
    const int count = static_cast<int>(m_Contents.size());
    const Vec2 view(ScrollViewW, ScrollViewH);
    scrollPos = Gui::BeginScrollView({0, static_cast<float>(ScrollViewY), view.x, view.y}, scrollPos,
                                     {btnWidth * (count / perColumnShowCount + 1), ScrollViewH});
    for (int i = 0; i < count; ++i) {
        // Columns fill from the top, and the division cuts off before the multiplication: with 9
        // to a column, item 10 has column 1 and row 1.
        const Vec2 corner(i / perColumnShowCount * (btnSpacing + btnWidth),
                          i % perColumnShowCount * (btnSpacing + btnHeight));
        // A failing action must not leave the scroll view open.
        RunGuarded(nullptr, [&] { m_Contents[i]->OnGUI({corner.x, corner.y, btnWidth, btnHeight}); });
    }
    Gui::EndScrollView();
}

DevDrawStyle::DevDrawStyle()
    : labelBackgroundStyle{.background = DevUtility::CreateTexture(2, 2, {0, 0, 0.4f, 0.5f})} {}

// One per world, so the texture is not created again at each drawing.
const DevDrawStyle& DevDrawStyle::Get() { return PerWorld<DevDrawStyle>(); }

}  // namespace Quenby::Develope
