/*
 * Builds the developer panel as a tree of pages and draws the current one. Init makes the root,
 * then lets each registration add items; their paths go through Place and
 * DevViewMaker::AddContent, where Enter finds or makes each page on the way. Buttons on the pages
 * move through the tree with SetPannel, and OnGUI draws the current page while the panel is open.
 * The state is one Panel per world, so Init has to run in a world before root() is used there.
 */
#include "dev/panel/DevGUIRenderer.h"

#include "core/lib/StringUtil.h"
#include "dev/panel/DevUtility.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Quenby::Develope {
namespace {

// `current` only points into the tree that `root` owns. Members are destroyed in reverse order, so
// the pages and their callbacks go before the registrations those callbacks may use.
struct Panel {
    std::vector<std::unique_ptr<DevelopeButtonRegister>> registrations;
    std::unique_ptr<DevPannel> root;
    DevPannel* current = nullptr;
    bool isOpen = false;
};

/// The page that `name` leads to from `page`, made if there is none; `page` itself when something else has that name.
DevPannel& Enter(DevPannel& page, const std::string& name) {
    IDevGUIRenderer* child = page.FindChild(name);
    if (!child) {
        const auto below = std::make_shared<DevPannel>(name);
        // The way back is a plain pointer, as the parent comes to own this page through the
        // DevButtonNext; an owning one would make a cycle.
        below->AddContent(std::make_shared<DevButtonBack>("返回", &page));
        page.AddContent(std::make_shared<DevButtonNext>(name, below));
        return *below;
    }
    if (auto* below = dynamic_cast<DevPannel*>(child)) return *below;
    if (auto* link = dynamic_cast<IDevGUILinkerCommand*>(child)) {
        if (link->NextPannel) return *link->NextPannel;
        LogError("<color=red>{}</color> 没有下级界面", name);
    } else {
        LogError("<color=red>{}</color> type=={} , 不是 IDevGUIContainer 类型", name, SimpleName(typeid(*child)));
    }
    // The walk goes on from here, so the item is not lost but lands higher up.
    return page;
}

}  // namespace

void DevGUIRenderer::Init() {
    Panel& panel = PerWorld<Panel>();
    panel.root = std::make_unique<DevPannel>("Root");
    panel.root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
    panel.current = panel.root.get();
    // Last, because each registration's Init adds to root(), which fails while there is no root
    // page.
    panel.registrations = DevUtility::CreateInherit<DevelopeButtonRegister>(&DevelopeButtonRegister::Init);
}

void DevGUIRenderer::OnGUI() {
    if (!IsOpen() || !m_CurrentContainer()) return;
    const Vec2 screen = Object::SceneRoot().Size();
    Gui::Box({0, 0, screen.x, screen.y});
    const Vec2 m_OriginMatrix = Gui::Scale();
    // Pages are laid out in fixed units: on a 1920 by 1080 screen both factors are about 1.69, so
    // 1138 by 640 units fill it.
    Gui::SetScale(screen / (IsLandscape() ? Vec2(1138, 640) : Vec2(640, 1138)));
    m_CurrentContainer()->OnGUI({});
    Gui::SetScale(m_OriginMatrix);
}

// The current page is left alone, so the panel opens again where it was closed.
void DevGUIRenderer::ToggleVisible(bool isOpen) { PerWorld<Panel>().isOpen = isOpen; }

void DevGUIRenderer::SetPannel(DevPannel* page) {
    // Null is ignored, so that after Init there is always a page to draw.
    if (page) PerWorld<Panel>().current = page;
}

bool DevGUIRenderer::IsOpen() { return PerWorld<Panel>().isOpen; }

DevPannel& DevGUIRenderer::root() {
    if (!PerWorld<Panel>().root) Fail("The developer panel has not been built");
    return *PerWorld<Panel>().root;
}

DevPannel* DevGUIRenderer::m_CurrentContainer() { return PerWorld<Panel>().current; }

void DevViewMaker::AddContent(const std::string& path, DevItem item) {
    DevPannel* page = &DevGUIRenderer::root();
    for (const std::string& name : Split(path, "/")) {
        // Leading and doubled slashes give empty names, which stay on the same page.
        if (!name.empty()) page = &Enter(*page, name);
    }
    page->AddContent(std::move(item));
}

void DevelopeButtonRegister::Place(const std::string& subPath, DevItem item) const {
    // The slash put in here means that rfind always finds one. With an empty foldRoot, "a/b"
    // becomes "/a/b" and goes to page "/a"; "b" alone leaves "", the root.
    const std::string path = foldRoot() + "/" + subPath;
    DevViewMaker::AddContent(path.substr(0, path.rfind('/')), std::move(item));
}

void DevelopeButtonRegister::AddDelegateButton(const std::string& subPath, Action onClick) {
    Place(subPath, std::make_shared<DevButtonDelegate>(LastPiece(subPath), std::move(onClick)));
}

void DevelopeButtonRegister::AddDelegateButton(TextSource setLabelText, Action onClick) {
    // Asked once here for the path, so the page is fixed now; later texts change only the caption.
    const std::string subPath = setLabelText();
    Place(subPath,
          std::make_shared<DevButtonDelegate>(LastPiece(subPath), std::move(onClick), std::move(setLabelText)));
}

void DevelopeButtonRegister::AddLabel(const std::string& subPath, TextSource setLabelText) {
    Place(subPath, std::make_shared<DevLabel>(LastPiece(subPath), std::move(setLabelText)));
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(const std::string& subPath, TextSource labelSet,
                                                        Action onClick) {
    // The suffix gives the label a name of its own: "a/b" makes the label "blabel" beside the
    // button "b".
    AddLabel(subPath + "label", std::move(labelSet));
    if (onClick) AddDelegateButton(subPath, std::move(onClick));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath, Callback<const std::string&> onInputComplete) {
    Place(subPath, std::make_shared<DevInput>(LastPiece(subPath), std::move(onInputComplete)));
}

void Dev2UITester::StartTest() {
    // Makes three pages, one inside the other. The two named "1" do not clash, since a name is
    // looked up only on the page above it.
    DevViewMaker::AddContent("你好/1/1", std::make_shared<DevButtonDelegate>("a", Action()));
}

}  // namespace Quenby::Develope
