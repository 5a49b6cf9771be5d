#pragma once

#include "engine/tween/Tween.h"
#include "game/flow/MissionBase.h"
#include "game/flow/PhoneLink.h"
#include "game/ui/WindowBase.h"

namespace Quenby {

class Button;
class DetailWindow;
class Image;
class PhoneChatsWindow;
class PhoneClueWindow;
class PhoneMailWindow;
class PhoneSetting;
class Text;
class Window_Phone;

/// One of the four tabs along the phone's bottom edge.
class PhoneBottomBtn : public Component {
public:
    static void Describe(Class<PhoneBottomBtn, Component>& c);

    void Init(Window_Phone& phone);
    void Select() { ShowSelected(true); }
    void UnSelect() { ShowSelected(false); }

    Ref<Image> m_Select, m_Border, m_RedLight;

private:
    void ShowSelected(bool selected);

    Ref<Window_Phone> m_Phone;
};

/// The player's phone, which lives inside the HUD: four pages with their marks, and the part of a chapter's script
/// that waits for the phone. It is filled anew from the archives whenever a chapter opens.
class Window_Phone : public WindowBase, public PhoneLink {
public:
    enum Page { kCluePage, kChatsPage, kMailPage, kSettingsPage };

    static void Describe(Class<Window_Phone, WindowBase>& c);
    /// Empty while there is no HUD.
    static Ref<Window_Phone>& Instance();

    void Init(WindowName name) override;
    /// Always on the clue board.
    void Open() override;

    void InitMissisonInfo(const std::string& owner, const std::string& limitChatID) override;
    void CloseClearPhoneNow() override;
    bool IsReSelect() const;
    void SetIsReSelect(bool value) override;
    void ShowMask() override;
    bool CheckHasNew() override;
    void CheckEndEvent(Action act) override;
    bool CheckChatEnd() override;
    void AddChatItem(const std::string& paragraphID, bool isSave) override;
    void AddMail(const std::string& name) override;
    ClueInfo* AddClues(const std::string& id, bool isSave) override;

    void Btn_SurveryMenu(int index);
    void Btn_ChatsMenu(int index);
    void Btn_MailMenu(int index);
    void Btn_SettingMenu(int index);
    void Btn_ClosePhone();
    void ClosePhone();
    /// Starts the first close-phone end operation that is due; true when there was one.
    bool CheckClosePhoneEvent();

    /// Unselects every tab and refreshes the lists.
    void Refre();
    void RefreLanguage();
    void ShowFloatText(const std::string& text);
    /// Zooms the picture window in.
    void PlayTween();

    std::string m_PhoneOwner;
    /// The dialogue that reminds the player of an unfinished chat.
    std::string m_LimitChatID;
    /// By Page.
    List<Ref<PhoneBottomBtn>> m_Triggers;
    Ref<PhoneChatsWindow> m_PhoneChatsWindow;
    Ref<PhoneMailWindow> m_PhoneMailWindow;
    Ref<PhoneClueWindow> m_PhoneClueWindow;
    Ref<DetailWindow> m_DetailWindow;
    Ref<PhoneSetting> m_PhoneSetting;
    Ref<Button> m_BackButton;
    int CurrentPage = kCluePage;
    int m_CurrentMaxClues = 0;
    bool IsOpen = false;
    bool HasNewMessage = false;
    /// Those that have not fired yet.
    List<PhoneEndOp> m_PhoneEndOp, m_NoCloseEndOp;

protected:
    void OnDestroy() override;

private:
    void InitPhoneEndOp(const List<PhoneEndOp>& onClose, const List<PhoneEndOp>& noClose);
    void InitTweens();
    void ShowPage(Page page, int tab);
    void CloseMask();
    void ClearData();

    Ref<Text> m_PhoneTop;
    Ref<Image> m_Mask;
    Ref<Object> m_SurveyPanel, m_ChatsPanel, m_MailsPanel, m_SettingPanel;
    Ref<Object> m_DetailTrans;
    Tween m_DetailWindowTweener;
    Ref<Image> m_FloatTextBg;
    Ref<Text> m_FloatText;
    Ref<Object> m_FloatTextTrans;
    Sequence m_FloatingTweener;
};

}  // namespace Quenby
