#pragma once

#include "engine/ui/Text.h"
#include "game/scene/GameBase.h"
#include "phone/phone/ChatScript.h"

namespace Quenby {

class Template;

/// The chats that one contact has sent, in order, by their first paragraphs.
using ChatEntries = List<const Config_ChatDataInfo*>;

/// The button of one chat in a contact's row.
class PhoneChatSub : public Component {
public:
    static void Describe(Class<PhoneChatSub, Component>& c) { c.Field("m_MarkIcon", &PhoneChatSub::m_MarkIcon); }

    void Selecte() { m_MarkIcon->SetEnabled(true); }
    void UnSelect() { m_MarkIcon->SetEnabled(false); }

    std::string m_ChatID;
    /// Marks the chat that has to be finished first.
    Ref<Image> m_MarkIcon;
};

/// A contact in the list of chats. It folds out into a button for each of them.
class PhoneChats : public GameBase {
public:
    static void Describe(Class<PhoneChats, GameBase>& c);
    /// The one row that is folded out, if any.
    static Ref<PhoneChats>& m_OpenAtten();

    using GameBase::Init;
    /// With `refresh` every entry gets its button, else only the one at `lastIndex`.
    void Init(std::shared_ptr<const ChatEntries> list, int lastIndex, bool refresh);
    void AddSubBtn(int index);
    void AddSubBtn(std::shared_ptr<const ChatEntries> list, int index);
    void RefreSub();

    void RefreLanguage();
    void RefreMark();
    void RefreImg();
    void RefreStr(const std::string& text) { m_LastText->SetText(text); }

    void Btn_ShowSubMenu();
    /// While another chat is unfinished, plays the chapter's reminder instead.
    void Btn_OpenChat(int index);
    void ShowSubMenuAnim(Action callback = {});
    void HideSubMenuAnim(Action callback = {});
    void HideSubMenuNow();

    Ref<Text> m_NameText, m_LastText;
    Ref<Image> m_RedLight;
    List<Ref<PhoneChatSub>> m_Subs;

private:
    const std::string& Contact() const { return m_Infos->front()->AttenID; }
    float ListHeight() const;
    Vec2 FoldedListPosition() const;
    void Fold(float height, Vec2 listPosition, Action callback);
    void RefrePreview();

    Ref<Image> m_Icon;
    Ref<Object> m_SubContainer;
    Shared<Template> m_SubBtnObj;
    /// Shared with the page, which adds to it.
    std::shared_ptr<const ChatEntries> m_Infos;
    int m_LastIndex = 0;
};

/// Marks an object in a template; it does nothing.
class PhoneChatLabelPanel : public Component {};

/// Who talks to whom in a chat, for templates that wish to say so.
struct PhoneChatsInfo {
    static void Describe(Class<PhoneChatsInfo>& c);

    std::string m_PhoneParagraphID, m_PhoneChatsID, m_HostID, m_ChatObjID;
};

}  // namespace Quenby
