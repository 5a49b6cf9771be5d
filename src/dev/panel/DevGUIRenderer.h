#pragma once

#include "dev/panel/DevItems.h"
#include "engine/scene/Class.h"

namespace Quenby::Develope {

/// Builds the developer panel and draws its current page.
class DevGUIRenderer {
public:
    /// Makes the root page and lets every registration add to it.
    static void Init();
    static void OnGUI();
    static void ToggleVisible(bool isOpen);
    static void SetPannel(DevPannel* page);

    static bool IsOpen();
    /// Raises an Error before Init.
    static DevPannel& root();
    static DevPannel* m_CurrentContainer();
};

/// Places items on pages by path.
class DevViewMaker {
public:
    /// Pages that are missing on the way are made, each with a button to it and one back.
    static void AddContent(const std::string& path, DevItem item);
};

/// A contribution to the panel. Derive from it, and add the class with DevUtility::Register.
class DevelopeButtonRegister : public Tracked {
public:
    static void Describe(Class<DevelopeButtonRegister>& c) {}

    /// Adds the items.
    virtual void Init() = 0;
    /// The page that all its paths start from; empty for the root.
    virtual std::string foldRoot() const = 0;
    /// Lower ones add their items first.
    virtual int index() const = 0;

protected:
    void AddDelegateButton(const std::string& subPath, Action onClick);
    /// The caption follows the text.
    void AddDelegateButton(TextSource setLabelText, Action onClick);
    void AddLabel(const std::string& subPath, TextSource setLabelText);
    void AddDelegateButtonWithLabel(const std::string& subPath, TextSource labelSet, Action onClick);
    void AddInput(const std::string& subPath, Callback<const std::string&> onInputComplete);

private:
    void Place(const std::string& subPath, DevItem item) const;
};

/// Tries out nested pages.
class Dev2UITester {
public:
    static void StartTest();
};

}  // namespace Quenby::Develope
