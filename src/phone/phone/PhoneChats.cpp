/*
 * Runs one contact's row in the list of chats: its preview line, and the buttons that unfold below
 * it. Both the row's height and the position of the button list follow from the number of chats,
 * and Fold animates the two together. At most one row per world is recorded as unfolded, and
 * tapping a row hands that record over. Opening a chat goes through PhoneChatsWindow, which finds
 * it by contact and index.
 */
#include "phone/phone/PhoneChats.h"

#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "phone/phone/PhoneChatsWindow.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {

using namespace PhonePages;

namespace {

constexpr float kHeadHeight = 80, kEntryHeight = 60;
constexpr float kFoldingWidth = 500;
constexpr float kFoldTime = 0.2f;
constexpr const char* kPictureText = "150";

struct Statics {
    Ref<PhoneChats> m_OpenAtten;
};

}  // namespace

void PhoneChatsInfo::Describe(Class<PhoneChatsInfo>& c) {
    c.Field("m_PhoneParagraphID", &PhoneChatsInfo::m_PhoneParagraphID)
        .Field("m_PhoneChatsID", &PhoneChatsInfo::m_PhoneChatsID)
        .Field("m_HostID", &PhoneChatsInfo::m_HostID)
        .Field("m_ChatObjID", &PhoneChatsInfo::m_ChatObjID);
}

void PhoneChats::Describe(Class<PhoneChats, GameBase>& c) {
    c.Field("m_Icon", &PhoneChats::m_Icon)
        .Field("m_NameText", &PhoneChats::m_NameText)
        .Field("m_LastText", &PhoneChats::m_LastText)
        .Field("m_RedLight", &PhoneChats::m_RedLight)
        .Field("m_SubContainer", &PhoneChats::m_SubContainer)
        .Field("m_SubBtnObj", &PhoneChats::m_SubBtnObj)
        .Method("Btn_ShowSubMenu", &PhoneChats::Btn_ShowSubMenu);
}

Ref<PhoneChats>& PhoneChats::m_OpenAtten() { return PerWorld<Statics>().m_OpenAtten; }

void PhoneChats::Init(std::shared_ptr<const ChatEntries> list, int lastIndex, bool refresh) {
    // Has to come first: Contact reads the front of this list, so the list must not be empty
    // either.
    m_Infos = std::move(list);
    SetPicture(m_Icon, AvatarOfRole(Contact()));
    if (refresh) {
        RefreSub();
    } else {
        AddSubBtn(lastIndex);
    }
    RefreLanguage();
}

void PhoneChats::RefreSub() {
    for (int index = 0; index < m_Infos->Count(); ++index) AddSubBtn(index);
}

void PhoneChats::AddSubBtn(std::shared_ptr<const ChatEntries> list, int index) {
    m_Infos = std::move(list);
    AddSubBtn(index);
}

void PhoneChats::AddSubBtn(int index) {
    auto& entry = AddRow<PhoneChatSub>(m_SubBtnObj, m_SubContainer);
    // The button remembers a position, not a chat. That holds because the page adds new chats at
    // the end of the shared list, so earlier positions do not shift.
    entry.Get<Button>()->onClick.AddListener({this, [this, index] { Btn_OpenChat(index); }});
    entry.m_ChatID = (*m_Infos)[index]->ID;
    SetLabel(entry.GetObject().GetInChildren<Text>(), entry.m_ChatID);
    m_Subs.push_back(entry);
    // An unfolded row animates to its new, larger height. A folded one keeps its height, but its
    // list has to move, since the folded position depends on the count: from one chat to two, y
    // goes from -20 to 40.
    if (m_OpenAtten() == this) return ShowSubMenuAnim();
    m_SubContainer->SetAnchoredPosition(FoldedListPosition());
}

void PhoneChats::RefreLanguage() {
    const RoleInfo* role = GameDataManager::GetRoleInfo(Contact());
    m_NameText->SetText(role ? LanguageManager::GetText("m" + role->NameID) : "???");
    for (const Ref<PhoneChatSub>& entry : m_Subs) SetLabel(entry->GetObject().GetInChildren<Text>(), entry->m_ChatID);
    RefrePreview();
}

// Previews the contact's newest chat. If a reply to its first paragraph has been picked, the
// preview moves on to the last paragraph shown after that reply. A negative progress gives an
// empty line.
void PhoneChats::RefrePreview() {
    const Config_ChatDataInfo* paragraph = m_Infos->back();
    if (const Config_ChatDataInfo* reply = ChatScript::PickedReply(*paragraph)) {
        paragraph = ChatScript::ShownPath(*reply).back();
    }
    LogInfo("检查ID是 {}", paragraph->ID);
    m_LastIndex = ChatScript::Progress(*paragraph);
    const std::string line = m_LastIndex < 0 ? "" : LanguageManager::GetChatText(paragraph->ChatIDS[m_LastIndex]);
    if (ChatScript::IsPicture(line)) return RefreImg();
    RefreStr(line);
}

void PhoneChats::RefreImg() { SetLabel(m_LastText, kPictureText); }

void PhoneChats::RefreMark() {
    const std::optional<std::string> unfinished = PhoneChatsWindow::Instance()->GetUncompleteChat();
    // With nothing unfinished the optional is empty and equals no ID, so all the entries lose
    // their mark.
    for (const Ref<PhoneChatSub>& entry : m_Subs) entry->m_ChatID == unfinished ? entry->Selecte() : entry->UnSelect();
}

void PhoneChats::Btn_ShowSubMenu() {
    PhoneChatsWindow::Instance()->CurrentAtten = Contact();
    // The record is emptied before the comparison. Tapping the unfolded row therefore folds it and
    // leaves none open, while tapping another row folds the old one and then records this one.
    if (const Ref<PhoneChats> open = std::exchange(m_OpenAtten(), nullptr)) {
        LogInfo("{}", open == this ? "收回同样的子菜单" : "展示别的子菜单");
        open->HideSubMenuAnim();
        if (open == this) return;
    }
    m_OpenAtten() = this;
    ShowSubMenuAnim();
}

void PhoneChats::Btn_OpenChat(int index) {
    SoundManager::PlayBtnClick();
    PhoneChatsWindow& page = *PhoneChatsWindow::Instance();
    const std::optional<std::string> unfinished = page.GetUncompleteChat();
    if (unfinished && *unfinished != (*m_Infos)[index]->ID) return StartChat(Window_Phone::Instance()->m_LimitChatID);

    // The buttons of a row that is still folding in can be tapped after another contact was chosen.
    page.CurrentAtten = Contact();
    // The page looks the index up under CurrentAtten, so the contact must be set by now.
    page.OpenChat(index);
    if (const Ref<PhoneChats> open = std::exchange(m_OpenAtten(), nullptr)) open->HideSubMenuAnim();
}

// For three chats this is 180. The row is then 260 high when unfolded, with its list at y -80, and
// 80 high when folded, with the list at y 100.
float PhoneChats::ListHeight() const { return static_cast<float>(m_Infos->Count()) * kEntryHeight; }
Vec2 PhoneChats::FoldedListPosition() const { return {0, ListHeight() - kHeadHeight}; }

void PhoneChats::ShowSubMenuAnim(Action callback) { Fold(ListHeight() + kHeadHeight, {0, -kHeadHeight}, callback); }
void PhoneChats::HideSubMenuAnim(Action callback) { Fold(kHeadHeight, FoldedListPosition(), callback); }

void PhoneChats::Fold(float height, Vec2 listPosition, Action callback) {
    // Both running tweens are stopped first, or a fold interrupted halfway would keep pulling
    // towards its old target.
    Tweens::Kill(GetObject());
    Tweens::Kill(m_SubContainer);
    Tweens::SizeDelta(GetObject(), {kFoldingWidth, height}, kFoldTime);
    Tweens::MoveAnchored(m_SubContainer, listPosition, kFoldTime).OnComplete(std::move(callback));
}

// The folded state without animation. A fold still running has to be killed, or it would overwrite
// the values set here.
void PhoneChats::HideSubMenuNow() {
    Tweens::Kill(GetObject());
    Tweens::Kill(m_SubContainer);
    GetObject().SetSizeDelta({kScreenWidth, kHeadHeight});
    m_SubContainer->SetAnchoredPosition(FoldedListPosition());
}

}  // namespace Quenby
