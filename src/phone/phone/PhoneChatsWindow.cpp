// The list of contacts and the score bars. The open chat is in PhoneChatsWindowPlayback.cpp.
#include "phone/phone/PhoneChatsWindow.h"

#include "core/save/GameDataManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {

using namespace PhonePages;

namespace {

constexpr const char* kNextText = "174";
constexpr float kRowPitch = 90;
constexpr float kFullScore = 11;
constexpr float kBarTime = 0.5f;

struct Statics {
    Ref<PhoneChatsWindow> Instance;
};

/// Returns the bar's tween.
Tween ShowScore(const Ref<Image>& bar, const Ref<Text>& figure, int total) {
    // The figure changes at once while the bar glides. A total of 4 fills 4/11 of the bar, about
    // 0.36, and 11 fills it.
    figure->SetText(std::to_string(total));
    Tweens::Kill(bar);
    return Tweens::Fill(bar, static_cast<float>(total) / kFullScore, kBarTime);
}

// False as well when there is no archive or the contact is not in it. AddChatItem relies on this
// to save a chat's starting progress just once, so that listing an archived chat again does not
// set its progress back.
bool IsArchived(const Config_ChatDataInfo& entry) {
    const ContactChats* contacts = GameDataManager::GetArcPhoneChatsData();
    const List<std::string>* entries = contacts ? contacts->Find(entry.AttenID) : nullptr;
    return entries && entries->Contains(entry.ID);
}

}  // namespace

void PhoneChatsWindow::Describe(Class<PhoneChatsWindow, Component>& c) {
    c.Field("m_BigChatContainer", &PhoneChatsWindow::m_BigChatContainer)
        .Field("m_ChatsObj", &PhoneChatsWindow::m_ChatsObj)
        .Field("m_BackButton", &PhoneChatsWindow::m_BackButton)
        .Field("m_TopText", &PhoneChatsWindow::m_TopText)
        .Field("m_Panel", &PhoneChatsWindow::m_Panel)
        .Field("m_ChatBubbleContainer", &PhoneChatsWindow::m_ChatBubbleContainer)
        .Field("m_LeftBubble", &PhoneChatsWindow::m_LeftBubble)
        .Field("m_RightBubble", &PhoneChatsWindow::m_RightBubble)
        .Field("m_DivisionLine", &PhoneChatsWindow::m_DivisionLine)
        .Field("m_IntervalTime", &PhoneChatsWindow::m_IntervalTime)
        .Field("BackText", &PhoneChatsWindow::BackText)
        .Field("NextText", &PhoneChatsWindow::NextText)
        .Field("m_NextBtnTrans", &PhoneChatsWindow::m_NextBtnTrans)
        .Field("m_ChatsTrans", &PhoneChatsWindow::m_ChatsTrans)
        .Field("m_BranchBtn", &PhoneChatsWindow::m_BranchBtn)
        .Field("m_NextBtn", &PhoneChatsWindow::m_NextBtn)
        .Field("m_SensibilityBar", &PhoneChatsWindow::m_SensibilityBar)
        .Field("m_SenseBar", &PhoneChatsWindow::m_SenseBar)
        .Field("m_SensibilityText", &PhoneChatsWindow::m_SensibilityText)
        .Field("m_SenseText", &PhoneChatsWindow::m_SenseText)
        .Method("Btn_NextChat", &PhoneChatsWindow::Btn_NextChat);
}

Ref<PhoneChatsWindow>& PhoneChatsWindow::Instance() { return PerWorld<Statics>().Instance; }

// Rebuilds the list from the archive. The rows label themselves as they are added, so the labels
// refreshed at the start are those that belong to the page.
void PhoneChatsWindow::Init(Window_Phone& phone) {
    m_Phone = phone;
    Instance() = this;
    RefreLanguage();
    LogInfo("----------------------------------------有没有进初始化---------------------------------");

    if (const ContactChats* contacts = GameDataManager::GetArcPhoneChatsData()) {
        for (const auto& [contact, ids] : *contacts) {
            auto entries = std::make_shared<ChatEntries>();
            for (const std::string& id : ids) {
                if (const Paragraph* entry = ChatScript::Find(id)) entries->push_back(entry);
            }
            // A row reads its contact from the first entry, so a contact whose IDs are all unknown
            // gets no row.
            if (entries->empty()) continue;
            // Stored before AddAtten, which takes the list from this map.
            m_ChattingRecords[contact] = std::move(entries);
            AddAtten(contact, true);
        }
    }
    RefreSSBarNow();
    isTimeNextChat = false;
}

void PhoneChatsWindow::AddAtten(const std::string& contact, bool refresh) {
    auto& row = AddRow<PhoneChats>(m_ChatsObj, m_BigChatContainer);
    m_BigChats[contact] = row;
    // The row is already in the map, so the count includes it: the third contact makes the
    // container 270 high.
    m_BigChatContainer->SetSizeDelta({kScreenWidth, static_cast<float>(m_BigChats.Count()) * kRowPitch});
    // Index 0 matters only without a refresh, when AddChatItem has just made a list with a single
    // entry.
    row.Init(m_ChattingRecords[contact], 0, refresh);
}

void PhoneChatsWindow::AddChatItem(const std::string& ParagraphID, bool isSave) {
    const Paragraph* entry = ChatScript::Find(ParagraphID);
    if (!entry) return;
    // For a new contact this creates an empty pointer in the map, which the code below takes as
    // the sign that there is no row yet. Being a reference, it also puts the new list straight
    // into the map.
    std::shared_ptr<ChatEntries>& entries = m_ChattingRecords[entry->AttenID];
    // Entries are compared by pointer, so this relies on a lookup by ID giving the same row again.
    if (entries && entries->Contains(entry)) return;

    // Saved first, for the row's preview.
    if (isSave && !IsArchived(*entry)) {
        GameDataManager::SavePhoneChatData(entry->AttenID, ParagraphID);
        GameDataManager::SavePhoneParagraphData(ParagraphID, entry->Con);
    }
    if (entries) {
        // The row shares this list and sees the addition, so it only needs the index of the new
        // entry.
        entries->push_back(entry);
        m_BigChats[entry->AttenID]->AddSubBtn(entries->Count() - 1);
    } else {
        // Assigned before AddAtten, which would otherwise hand the new row an empty pointer.
        entries = std::make_shared<ChatEntries>(1, entry);
        LogInfo("加入的人是谁{}", entry->AttenID);
        AddAtten(entry->AttenID, false);
    }
}

// The index counts within the chats of CurrentAtten, so that has to be set before a chat is opened
// by index.
const PhoneChatsWindow::Paragraph& PhoneChatsWindow::Entry(int index) const {
    const auto* entries = m_ChattingRecords.Find(CurrentAtten);
    if (!entries) Fail("There are no chats with \"{}\"", CurrentAtten);
    return *(**entries)[index];
}

void PhoneChatsWindow::Refre() {
    for (const auto& [contact, row] : m_BigChats) {
        row->RefreLanguage();
        row->RefreMark();
    }
}

void PhoneChatsWindow::RefreLanguage() {
    SetLabel(BackText, kBackText);
    SetLabel(NextText, kNextText);
    for (const auto& [contact, row] : m_BigChats) row->RefreLanguage();
}

// The two maps are emptied together, because CheckNew looks up a row for each contact that has
// records.
void PhoneChatsWindow::ClearData() {
    DestroyRows(m_BigChatContainer);
    m_BigChats.clear();
    m_ChattingRecords.clear();
}

// Judges a contact by the newest chat alone; an older unfinished one does not light the mark. The
// loop does not stop at the first hit, since the other contacts' marks have to be switched on or
// off too.
bool PhoneChatsWindow::CheckNew() {
    bool hasNew = false;
    for (const auto& [contact, entries] : m_ChattingRecords) {
        const bool isNew = !ChatScript::IsFinished(entries->back()->ID);
        m_BigChats[contact]->m_RedLight->SetEnabled(isNew);
        hasNew |= isNew;
    }
    return hasNew;
}

// Unlike CheckNew, this looks through older chats as well. The first unfinished one wins, by the
// map's order of contacts and then by the order in which the chats were added.
std::optional<std::string> PhoneChatsWindow::GetUncompleteChat() const {
    for (const auto& [contact, entries] : m_ChattingRecords) {
        for (const Paragraph* entry : *entries) {
            LogInfo("检查 : {}", entry->ID);
            if (!ChatScript::IsFinished(entry->ID)) return entry->ID;
        }
    }
    return std::nullopt;
}

void PhoneChatsWindow::RefreSSBarNow() {
    // Completing the tween at once puts the bar at its final value without the glide.
    ShowScore(m_SensibilityBar, m_SensibilityText, GameDataManager::GetSumSensibility()).Complete();
    ShowScore(m_SenseBar, m_SenseText, GameDataManager::GetSumSense()).Complete();
}

// Takes the new sum, not the points just gained.
void PhoneChatsWindow::ChangeSensibilityBar(int total) { ShowScore(m_SensibilityBar, m_SensibilityText, total); }
void PhoneChatsWindow::ChangeSenseBar(int total) { ShowScore(m_SenseBar, m_SenseText, total); }

}  // namespace Quenby
