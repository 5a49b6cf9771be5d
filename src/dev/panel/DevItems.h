#pragma once

// What the developer panel's pages are made of.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"

namespace Quenby::Develope {

using TextSource = std::function<std::string()>;

/// Anything on a page. Its name is also its caption.
struct IDevGUIRenderer {
    explicit IDevGUIRenderer(std::string name) : NameID(std::move(name)) {}
    virtual ~IDevGUIRenderer() = default;
    virtual void OnGUI(GuiRect rect) = 0;

    std::string NameID;
};

using DevItem = std::shared_ptr<IDevGUIRenderer>;

/// A page.
struct IDevGUIContainer {
    virtual ~IDevGUIContainer() = default;
    virtual const std::vector<DevItem>& GetContents() const = 0;
    virtual void AddContent(DevItem item) = 0;
    virtual IDevGUIRenderer* FindChild(std::string_view name) const = 0;
};

class DevPannel;

/// A button that links pages.
struct IDevGUILinkerCommand {
    virtual ~IDevGUILinkerCommand() = default;
    virtual void Back() {}
    virtual void Next() {}

    /// A page owns those below it, and only points at the one above.
    DevPannel* PrevPannel = nullptr;
    std::shared_ptr<DevPannel> NextPannel;
};

struct IDevGUILayoutButton {
    virtual ~IDevGUILayoutButton() = default;
    virtual void OnClick() = 0;
};

class BaseDevButton : public IDevGUIRenderer, public IDevGUILayoutButton {
public:
    using IDevGUIRenderer::IDevGUIRenderer;

    void OnGUI(GuiRect rect) override;
};

/// Runs an action. With `getName`, its caption follows the last piece of that path.
class DevButtonDelegate : public BaseDevButton {
public:
    DevButtonDelegate(std::string name, Action action, TextSource nameSource = {});

    void OnClick() override { onClick(); }
    void OnGUI(GuiRect rect) override;

private:
    Action onClick;
    TextSource getName;
};

/// Leads to the page above, or closes the panel where there is none.
class DevButtonBack : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonBack(std::string name, DevPannel* previous) : BaseDevButton(std::move(name)) { PrevPannel = previous; }

    void OnClick() override { Back(); }
    void Back() override;
};

/// Leads to a page below.
class DevButtonNext : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonNext(std::string name, std::shared_ptr<DevPannel> next);

    void OnClick() override { Next(); }
    void Next() override;
};

class DevLabel : public IDevGUIRenderer {
public:
    DevLabel(std::string name, TextSource text) : IDevGUIRenderer(std::move(name)), getName(std::move(text)) {}

    std::string Text() const { return getName ? getName() : NameID; }
    void OnGUI(GuiRect rect) override;

private:
    TextSource getName;
};

/// A text field that reports every change.
class DevInput : public IDevGUIRenderer {
public:
    DevInput(std::string name, Callback<const std::string&> onChange);

    void OnGUI(GuiRect rect) override;

private:
    Callback<const std::string&> onInputComplete;
    std::string m_Input;
};

/// A page: its items fill columns from the top, in a scroll view.
class DevPannel : public IDevGUIContainer, public IDevGUIRenderer {
public:
    explicit DevPannel(std::string name);

    const std::vector<DevItem>& GetContents() const override { return m_Contents; }
    void AddContent(DevItem item) override;
    IDevGUIRenderer* FindChild(std::string_view name) const override;
    void OnGUI(GuiRect rect) override;

private:
    static constexpr int btnWidth = 200, btnHeight = 50, btnSpacing = 10;

    int perColumnShowCount = 15;
    Vec2 scrollPos{0};
    int ScrollViewY = 100, ScrollViewW = 640, ScrollViewH = 1138;
    std::vector<DevItem> m_Contents;
};

/// The panel's styles, built on first use.
struct DevDrawStyle {
    static const DevDrawStyle& Get();
    DevDrawStyle();

    GuiStyle buttonStyle{.fontSize = 15};
    GuiStyle labelStyle{.fontSize = 15, .centered = true};
    GuiStyle labelBackgroundStyle;
};

bool IsLandscape();
/// What follows the last "/" of a path.
std::string LastPiece(const std::string& path);

}  // namespace Quenby::Develope
