/*
 * Turns taps, and in one case the opening of a lock, into chats, tips and floating or middle
 * texts. The components work independently and take their ids from templates through Describe.
 * Those that say something only once rely on the saved record of watched chats, so their answer
 * can differ after the chapter is reopened. CompleteClickTip reacts to nothing itself: its owner
 * asks it whether a set of tasks is done.
 */
#include "game/scene/Interactions.h"

#include "core/localization/LanguageManager.h"
#include "engine/tween/Tweens.h"
#include "game/operations/OperationBase.h"
#include "game/scene/PopBase.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"

namespace Quenby {

void ButtonCheck::Describe(Class<ButtonCheck, GameBase>& c) {
    c.Field("m_FirstChatId", &ButtonCheck::m_FirstChatId, Names::Paragraph)
        .Field("m_NextTopTipId", &ButtonCheck::m_NextTopTipId, Names::Text)
        .Field("m_FalseChatId", &ButtonCheck::m_FalseChatId, Names::Paragraph)
        .Field("m_FalseTopTipId", &ButtonCheck::m_FalseTopTipId, Names::Text)
        .Field("m_IsSave", &ButtonCheck::m_IsSave)
        .Field("m_Precondition", &ButtonCheck::m_Precondition)
        .Field("m_ItemName", &ButtonCheck::m_ItemName, Names::Item)
        .Field("MyEvent", &ButtonCheck::MyEvent);
}

void ButtonCheck::OnPointerClick(const PointerEvent& event) {
    // Both lists pass when empty, so a button without conditions gives the first answer.
    if (!AllDone(m_Precondition) || !HoldsAll(m_ItemName)) return Answer(m_FalseChatId, m_FalseTopTipId);
    Answer(m_FirstChatId, m_NextTopTipId);
    // The event does not wait for the chat, which gets no callback.
    MyEvent.Invoke();
}

void ButtonCheck::Answer(const std::string& chatId, const std::string& tipId) const {
    // The tip stands in for a chat that is not set or is saved and already watched. With m_IsSave
    // off, a set chat plays at every tap and its tip is never shown.
    if (chatId.empty() || (m_IsSave && WasWatched(chatId))) {
        ShowTopIfSet(tipId);
    } else {
        StartChat(chatId, {}, m_IsSave);
    }
}

void CompleteClickTip::Describe(Class<CompleteClickTip>& c) {
    c.Field("m_TipID", &CompleteClickTip::m_TipID, Names::Text)
        .Field("m_Operation", &CompleteClickTip::m_Operation)
        .Field("m_LockBase", &CompleteClickTip::m_LockBase)
        .Field("m_OperationName", &CompleteClickTip::m_OperationName);
}

bool CompleteClickTip::IsComplete(bool isShow) const {
    // Without this, an empty set would keep the starting value true and count as done.
    if (m_Operation.empty() && m_LockBase.empty() && m_OperationName.empty()) return false;
    bool complete = true;
    for (const auto& operation : m_Operation) {
        if (!operation) {
            LogError("Operation is miss");
            // A missing operation makes the whole set unfinished at once, whereas a missing lock
            // or an empty key below is logged and counts as done.
            return false;
        }
        complete &= operation->m_Value() > 0;
    }
    for (const auto& lock : m_LockBase) {
        if (!lock) LogError("LockBase is miss");
        complete &= !lock || lock->m_Value();
    }
    for (const std::string& key : m_OperationName) {
        if (key.empty()) LogError("m_OperationName is miss");
        complete &= key.empty() || DataMgr::IsDo(key);
    }
    // Callers that only want the answer pass false and show nothing.
    if (complete && isShow) UIRoot::Instance().ShowTopID(m_TipID);
    return complete;
}

void PanelPopBase::Describe(Class<PanelPopBase, GameBase>& c) {
    c.Field("m_CompleteOpenTip", &PanelPopBase::m_CompleteOpenTip);
}

void ComponentChargeChat::Describe(Class<ComponentChargeChat, Component>& c) {
    c.Field("m_ParagraphId", &ComponentChargeChat::m_ParagraphId, Names::Paragraph)
        .Field("m_IsSave", &ComponentChargeChat::m_IsSave);
}

void ComponentChargeChat::OnPointerClick(const PointerEvent& event) {
    Window_Chat::ChargeStartChat(m_ParagraphId, m_IsSave);
}

void ComponentFloatingText::Describe(Class<ComponentFloatingText, Component>& c) {
    c.Field("m_TextId", &ComponentFloatingText::m_TextId, Names::Text);
}

void ComponentFloatingText::OnPointerClick(const PointerEvent& event) {
    UIRoot::Instance().ShowFloatingText(LanguageManager::GetText(m_TextId), true);
}

void ComponentMidText::Describe(Class<ComponentMidText, Component>& c) {
    c.Field("m_MidTextID", &ComponentMidText::m_MidTextID, Names::Text);
}

void ComponentMidText::OnPointerClick(const PointerEvent& event) { UIRoot::Instance().ShowMidText(m_MidTextID); }

void ComponentLockChat::Describe(Class<ComponentLockChat, Component>& c) {
    c.Field("m_Lock", &ComponentLockChat::m_Lock)
        .Field("m_ParagraphId", &ComponentLockChat::m_ParagraphId, Names::Paragraph);
}

void ComponentLockChat::OnEnable() {
    // A lock that is already open when this is enabled plays nothing; only an opening during the
    // wait does.
    if (m_Lock->m_LockOpend) return SetEnabled(false);
    // Drops a wait left from an earlier enabling, as two of them would both start the chat.
    StopAllRoutines();
    StartRoutine(AwaitLock());
}

Routine ComponentLockChat::AwaitLock() {
    while (!m_Lock->m_LockOpend) co_await NextFrame{};
    Window_Chat::ChargeStartChat(m_ParagraphId, true);
    // Switching off ends the job: the next enabling finds the lock open and switches off again.
    SetEnabled(false);
}

void ComponentTipChat::Describe(Class<ComponentTipChat, GameBase>& c) {
    c.Field("m_FirstChatId", &ComponentTipChat::m_FirstChatId, Names::Paragraph)
        .Field("m_IsSave", &ComponentTipChat::m_IsSave)
        .Field("m_IsSaveTip", &ComponentTipChat::m_IsSaveTip)
        .Field("m_NextTopTipId", &ComponentTipChat::m_NextTopTipId, Names::Text);
}

void ComponentTipChat::OnPointerClick(const PointerEvent& event) {
    if (!m_FirstChatId.empty() && !(m_IsSave && WasWatched(m_FirstChatId))) {
        StartChat(m_FirstChatId, {}, m_IsSave);
        const Ref<Image> image = Get<Image>();
        // Once a saved chat without a tip has been started, later taps have nothing to show, so
        // the image stops catching them.
        if (m_IsSave && m_NextTopTipId.empty() && image) image->SetRaycastTarget(false);
    }
    if (m_NextTopTipId.empty()) return;
    UIRoot::Instance().ShowTopID(m_NextTopTipId);
    // The key only records that the tip was shown; it does not keep the tip from showing again.
    // Its prefix differs from the "WatchChat" of watched paragraphs.
    if (m_IsSaveTip && !IsDo("Watch" + m_NextTopTipId)) SaveDo("Watch" + m_NextTopTipId);
}

void ComponentCursorMove::Describe(Class<ComponentCursorMove, Component>& c) {
    c.Field("m_Direction", &ComponentCursorMove::m_Direction);
}

void ComponentCursorMove::Awake() {
    constexpr float kReach = 15, kSwingTime = 0.5f;
    // The order must match CursorDirection, whose value is the index: Left is 2, giving {-1, 0},
    // so an arrow at x = 100 swings between 100 and 85.
    const List<Vec2> directions{{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    m_Trans = GetObject();
    const Vec2 target = m_Trans->AnchoredPosition() + directions[static_cast<int>(m_Direction)] * kReach;
    // Created paused, because OnEnable and OnDisable start and stop it.
    m_Bob = Tweens::MoveAnchored(m_Trans, target, kSwingTime).SetLoops(kEndless, LoopType::Yoyo).Pause();
}

}  // namespace Quenby
