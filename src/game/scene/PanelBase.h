#pragma once

#include "engine/ui/Canvas.h"
#include "game/scene/GameBase.h"

namespace Quenby {

class ComponentPostprocessBase;

/// A full-screen panel of a chapter, opened and closed through the room stack.
class PanelBase : public GameBase {
public:
    static void Describe(Class<PanelBase, GameBase>& c);

    /// Nothing for a room without a touch canvas.
    virtual void SwitchTouch(bool value);
    virtual void Btn_OpenNoAnim(Action action);
    virtual void Btn_Open(Action action);
    virtual void Btn_Close(Action action);
    /// The door: it opens unless it lists keys and all of them are done.
    virtual void Btn_Open();
    virtual void Btn_Close();
    virtual void SetActiveTrue() { GetObject().SetActive(true); }
    virtual void Open();
    virtual void Close();

    void ShowTopTip(const std::string& textId);
    void Btn_OpenPanelByName(const std::string& name);
    void ShowBlack();
    void HideBlack();

    bool OpensDark() const { return m_IsDrakOpenClose[0]; }
    bool ClosesDark() const { return m_IsDrakOpenClose[1]; }

    List<bool> m_IsDrakOpenClose{false, false};
    Strings m_Precondition;
    bool IsOpen = false;
    Ref<Canvas> m_Touch;
};

/// A room of a chapter. Entering it shows its name, its picture on the map and its opening chat, and saves the visit.
class MPanelBase : public PanelBase {
public:
    static void Describe(Class<MPanelBase, PanelBase>& c);

    void Init() override;
    /// Touch stays blocked from here until ChatEnd.
    void Open() override;
    void Close() override;
    virtual void Complete();
    virtual void ChatEnd();
    /// The next entry shows neither the name nor the map.
    virtual void NoShowName() { IsShowName = false; }
    virtual void AddOperation(const std::string& operationName) { SaveDo(operationName); }

    void OpenStartChat();
    void ShowChat(const std::string& id) { StartChat(id, {}, false); }
    void ShowChatOnce(const std::string& id);
    void ShowTopTipOnce(const std::string& id);
    void PlaySound(const std::string& id);
    void DeleteItem(const std::string& itemName);

    /// "1" once the room has been entered.
    std::string m_Value() const { return GetString(m_OperationName, "0"); }
    void SetValue(const std::string& value) { SaveString(m_OperationName, value); }

    std::string m_OperationName;
    Objects m_ObjActiveTrue, m_ObjActiveFalse;
    Strings m_OpenChatID;
    bool isSaveChat = true;
    bool isSaveExitScene = true;
    std::string m_MapNameID;
    std::string m_MapImgAnim;

protected:
    bool IsShowName = true;
    Ref<ComponentPostprocessBase> m_Postpro;
    int chat_index = 0;
};

}  // namespace Quenby
