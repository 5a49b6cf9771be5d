// The open chat: opening and closing it, playing its lines, and the player's replies.
#include "core/audio/SoundManager.h"
#include "core/lib/EngineExtensions.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/scene/UnderWay.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "phone/phone/ChatBubble.h"
#include "phone/phone/PhoneChatsWindow.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {

using namespace PhonePages;

namespace {

constexpr float kOpenDelay = 0.15f;
constexpr float kPauseBeforeLine = 0.3f;
// After the typing time: when the line appears, and when the pause before the next one begins.
constexpr float kLineLag = 0.01f, kNextLineLag = 0.1f;
constexpr float kScrollDelay = 0.1f;

/// By the controls below it.
constexpr std::array kViewHeights{560.f, 500.f, 430.f};
constexpr float kViewResizeTime = 0.2f;

constexpr int kSensibilityReply = 0, kSenseReply = 1;

// The localized text itself decides whether the bubble shows a picture or words.
void Fill(ChatBubble& bubble, const std::string& lineId) {
    const std::string text = LanguageManager::GetChatText(lineId);
    ChatScript::IsPicture(text) ? bubble.InitImg(text) : bubble.Init(text);
}

// A hidden button also stops being interactable, which Btn_Branch checks before it accepts a
// reply.
void ShowButton(Button& button, bool shown) {
    button.GetObject().SetActive(shown);
    button.SetInteractable(shown);
}

}  // namespace

void PhoneChatsWindow::OpenChat(int index) {
    SoundManager::PlayBtnClick();
    // StopPlayback leaves this ID alone. Play passes it on, and Finish uses it to mark the chat as
    // finished, so it must be set before ChatGo.
    CurrentBigParagraph = Entry(index).ID;
    StopPlayback();
    DestroyRows(m_ChatBubbleContainer);
    ShowControls(Controls::None);
    SlideIn(*m_Panel, kSlowSlide).SetDelay(kOpenDelay);
    m_TopText->SetText(NameOfRole(CurrentAtten));
    ChatGo(index, m_Phone->IsReSelect());

    m_BackButton->onClick.RemoveAllListeners();
    // The back button gets its listener only once the panel has slid in. Cancelling an earlier
    // wait keeps a quick second opening from adding the listener twice.
    m_BackButtonArming.Cancel();
    m_BackButtonArming = After(kOpenDelay + kSlowSlide, [this] {
        m_BackButton->onClick.AddListener({this, &PhoneChatsWindow::Btn_CloseChat});
    });
    RefreshBadge();
}

void PhoneChatsWindow::Btn_CloseChat() {
    SoundManager::PlayBtnClick();
    Refre();
    CloseChat();
}

void PhoneChatsWindow::CloseChat() {
    StopPlayback();
    CurrentAtten.clear();
    if (const Ref<PhoneChats> open = std::exchange(PhoneChats::m_OpenAtten(), nullptr)) open->HideSubMenuNow();
    // The bubbles stay until the panel has gone, so the chat does not empty in view.
    SlideOut(*m_Panel, kSlowSlide, {this, [this] { DestroyRows(m_ChatBubbleContainer); }});
}

void PhoneChatsWindow::CloseChatNow() {
    StopPlayback();
    CurrentAtten.clear();
    HideNow(*m_Panel);
    DestroyRows(m_ChatBubbleContainer);
}

void PhoneChatsWindow::StopPlayback() {
    // Typing and pending bubbles hold the touch block, so it is lifted here if either is active.
    // This has to be asked before the two are stopped below, when both would answer no.
    if (AutoChats.IsRunning() || m_PendingBubble.IsPending()) SetCanUITouch(true);
    AutoChats.Stop();
    UnderWay::End(m_UnderWay);
    m_PendingBubble.Cancel();
    // Without a paragraph Btn_Branch ignores late taps, as Btn_NextChat does once isTimeNextChat
    // is false.
    CurrentParagraph = nullptr;
    CurrentBubble = nullptr;
    isTimeNextChat = false;
}

void PhoneChatsWindow::ChatGo(int index, bool isReSelect) {
    // Either way CurrentParagraph and ChatIndex are left at the last line shown, which is where
    // Play goes on.
    isReSelect ? Replay(Entry(index)) : Resume(Entry(index));
    OnUpdateScroll();
    Play();
}

void PhoneChatsWindow::Resume(const Paragraph& entry) {
    for (const Paragraph* paragraph : ChatScript::ShownPath(entry)) {
        if (CurrentParagraph && CurrentParagraph->NextID.Count() == 1) LogInfo("连接!");
        GoTo(*paragraph, ChatScript::Progress(*paragraph));
        // Progress is the index of the last line read, so a progress of 2 brings back three lines,
        // and -1 none.
        for (int line = 0; line <= ChatIndex; ++line) SetBubble(paragraph->ChatIDS[line]);
    }
}

// Points are stored under the ID of their fork, so setting them to 0 along the picked path takes
// back what this chat gave. The bars are refreshed after that, to show the lowered sums.
void PhoneChatsWindow::Replay(const Paragraph& entry) {
    ChatScript::SaveFinished(entry.ID, false);
    for (const Paragraph* paragraph : ChatScript::PickedPath(entry)) {
        GameDataManager::SavePhoneParagraphData(paragraph->ID, 0, false);
        if (!ChatScript::IsFork(*paragraph)) continue;
        GameDataManager::SaveSensibility(paragraph->ID, 0);
        GameDataManager::SaveSense(paragraph->ID, 0);
    }
    GameDataManager::SavePhoneParagraphData(entry.ID, 0);
    // The first line is put up at once, which is why playing goes on from index 0 and not from -1.
    SetBubble(entry.ChatIDS.front());
    RefreSSBarNow();
    GoTo(entry, 0);
}

void PhoneChatsWindow::ChatsInit(int index) {
    for (const Paragraph* paragraph : ChatScript::PickedPath(Entry(index))) {
        for (const std::string& line : paragraph->ChatIDS) SetBubble(line);
        // Replies follow only from a fork, so the first paragraph that is not one is shown and
        // ends the walk.
        if (!ChatScript::IsFork(*paragraph)) break;
    }
    m_DivisionLine->Instantiate(&*m_ChatBubbleContainer);
    ChatGo(index, false);
}

// The index counts within the paragraph, so the two change together. With -1 the paragraph's first
// line is still to come.
void PhoneChatsWindow::GoTo(const Paragraph& paragraph, int lastShown) {
    CurrentParagraph = &paragraph;
    ChatIndex = lastShown;
}

// Looks at the next line, not the current one. The check for a line left keeps the index in range,
// and at a paragraph's end the answer is false, so LoopCheck goes on to what follows.
bool PhoneChatsWindow::IsOwnersTurn() const {
    return HasLineLeft() &&
           LanguageManager::GetChatRoleID(CurrentParagraph->ChatIDS[ChatIndex + 1]) == m_Phone->m_PhoneOwner;
}

void PhoneChatsWindow::Play() {
    UnderWay::End(m_UnderWay);
    // Nothing to hurry: the lines come by time. But a phone put away stops them where they are.
    m_UnderWay = UnderWay::Begin(*this, CurrentBigParagraph, {this, [this] {
                                                                  if (!AutoChats.IsRunning())
                                                                      UnderWay::End(m_UnderWay, false);
                                                              }});
    AutoChats = StartRoutine(LoopCheck());
}

// This goes by ChatIndex and not by the stored progress, which reads 0 for a paragraph that has not begun and so would
// swallow one of a single line.
Routine PhoneChatsWindow::LoopCheck() {
    // Touch stays blocked until AwaitOwner, OfferReplies or Finish ends the run, or StopPlayback
    // cuts it short.
    SetCanUITouch(false);
    isTimeNextChat = false;
    // Each pass either plays one line or, at a paragraph's end, moves to the next paragraph or
    // leaves the routine.
    while (!IsOwnersTurn()) {
        if (HasLineLeft()) {
            ShowControls(Controls::None);
            co_await Seconds{kPauseBeforeLine};
            AddTypingBubble(CurrentParagraph->ChatIDS[++ChatIndex]);
            // SetBubbleNow reads ChatIndex when the delay ends, so the loop must not advance
            // before that. With a typing time of 1 second the line appears after 1.01 and the loop
            // wakes after 1.1.
            m_PendingBubble = After(m_IntervalTime + kLineLag, [this] {
                SetBubbleNow();
                SoundManager::PlayBtnClick();
            });
            co_await Seconds{m_IntervalTime + kNextLineLag};
            continue;
        }

        ChatScript::SaveWatched(*CurrentParagraph);
        const List<std::string>& next = CurrentParagraph->NextID;
        // A missing successor ends the chat just as having none does. Past this point the lookups
        // of the next paragraphs are known to succeed.
        if (next.empty() || !std::ranges::all_of(next, ChatScript::Find)) co_return Finish();
        if (ChatScript::IsFork(*CurrentParagraph)) co_return OfferReplies();
        GoTo(*ChatScript::Find(next.front()), -1);
    }
    AwaitOwner();
}

// ChatIndex stays on the line before; it advances when the player taps next. Until then the
// owner's bubble shows typing dots, and its line is not saved as read.
void PhoneChatsWindow::AwaitOwner() {
    UnderWay::End(m_UnderWay);
    const std::string& line = CurrentParagraph->ChatIDS[ChatIndex + 1];
    SetLabel(NextText, "Intro_" + line);
    isTimeNextChat = true;
    SetCanUITouch(true);
    AddTypingBubble(line);
    ShowControls(Controls::Next);
}

void PhoneChatsWindow::OfferReplies() {
    UnderWay::End(m_UnderWay);
    for (int reply = 0; reply < m_BranchBtn.Count(); ++reply) {
        Button& button = *m_BranchBtn[reply];
        // The buttons are reused for every fork, so old listeners must go, or one tap would answer
        // several times.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener({this, [this, reply] { Btn_Branch(reply); }});
        // A reply's button shows the first line of the paragraph it leads to, and its number is
        // the index into NextID.
        const std::string& line = ChatScript::Find(CurrentParagraph->NextID[reply])->ChatIDS.front();
        button.GetObject().GetInChildren<Text>()->SetText(LanguageManager::GetChatText(line));
    }
    ShowControls(Controls::Replies);
    SetCanUITouch(true);
    OnUpdateScroll();
}

void PhoneChatsWindow::Finish() {
    UnderWay::End(m_UnderWay);
    ShowControls(Controls::None);
    // The exchange passes the ID on and clears it in one step, so no chat counts as open
    // afterwards.
    ChatScript::SaveFinished(std::exchange(CurrentBigParagraph, {}), true);
    CurrentParagraph = nullptr;
    SetCanUITouch(true);
    OnUpdateScroll();
    RefreshBadge();
}

void PhoneChatsWindow::Btn_NextChat() {
    if (!isTimeNextChat) return;
    if (!HasLineLeft()) {
        LogInfo("没话了");
        ChatScript::SaveWatched(*CurrentParagraph);
        return RefreshBadge();
    }
    ++ChatIndex;
    SetBubbleNow();
    SoundManager::PlayBtnClick();
    // If someone else speaks next, or the paragraph is over, the routine takes over again. When
    // the owner has another line, a short pause leads straight to the next wait, with touch
    // blocked in between.
    if (!IsOwnersTurn()) return Play();
    SetCanUITouch(false);
    m_PendingBubble = After(kPauseBeforeLine, &PhoneChatsWindow::AwaitOwner);
}

void PhoneChatsWindow::Btn_Branch(int index) {
    // The buttons stay on the panel while it slides away, and a reply counts only while the fork offers it.
    if (!CurrentParagraph || !ChatScript::IsFork(*CurrentParagraph) || !m_BranchBtn.HasIndex(index) ||
        !m_BranchBtn[index]->Interactable() || !CurrentParagraph->NextID.HasIndex(index)) {
        return;
    }
    SoundManager::PlayBtnClick();
    // Both are taken before GoTo replaces CurrentParagraph, because the score and the picked reply
    // are saved for the fork.
    const Paragraph& fork = *CurrentParagraph;
    const Paragraph& reply = *ChatScript::Find(fork.NextID[index]);
    // Tapping the button already says the reply's first line, so it counts as shown. No bubble is
    // waiting at a fork, so SetBubbleNow adds a new one.
    GoTo(reply, 0);
    Score(fork, index);
    SetBubbleNow();
    ChatScript::SavePickedReply(fork, index);

    if (HasLineLeft()) {
        LogInfo("{} {}", LanguageManager::GetChatRoleID(reply.ChatIDS[1]), m_Phone->m_PhoneOwner);
    } else if (reply.NextID.empty()) {
        return Finish();
    } else {
        LogInfo("检查这里了吗{}", ChatScript::IsFork(reply) ? 2 : 1);
    }
    Play();
}

void PhoneChatsWindow::Score(const Paragraph& fork, int reply) {
    // A reply without a factor scores 0. With factors 2 and 3, picking reply 1 stores 3 as the
    // fork's sense and leaves its sensibility alone.
    const int points = fork.InfluenceFactor.HasIndex(reply) ? ToInt(fork.InfluenceFactor[reply]) : 0;
    if (reply == kSenseReply) {
        GameDataManager::SaveSense(fork.ID, points);
        ChangeSenseBar(GameDataManager::GetSumSense());
    } else if (reply == kSensibilityReply) {
        GameDataManager::SaveSensibility(fork.ID, points);
        ChangeSensibilityBar(GameDataManager::GetSumSensibility());
    }
}

ChatBubble& PhoneChatsWindow::AddBubble(const std::string& lineId) {
    const std::string role = LanguageManager::GetChatRoleID(lineId);
    auto& bubble =
        AddRow<ChatBubble>(role == m_Phone->m_PhoneOwner ? m_RightBubble : m_LeftBubble, m_ChatBubbleContainer);
    SetPicture(bubble.m_Icon, AvatarOfRole(role));
    return bubble;
}

void PhoneChatsWindow::AddTypingBubble(const std::string& lineId) {
    CurrentBubble = AddBubble(lineId);
    CurrentBubble->PlayWaitAnim();
    OnUpdateScroll();
}

void PhoneChatsWindow::SetBubble(const std::string& lineId) { Fill(AddBubble(lineId), lineId); }

void PhoneChatsWindow::SetBubbleNow() {
    const std::string& line = CurrentParagraph->ChatIDS[ChatIndex];
    // Fills the bubble that was typing, if there is one. Taking it out of the member keeps the
    // next line from overwriting it.
    const Ref<ChatBubble> waiting = std::exchange(CurrentBubble, nullptr);
    Fill(waiting ? *waiting : AddBubble(line), line);
    OnUpdateScroll();
    // Progress is saved once the line is visible, so a chat left during the typing resumes with
    // that line still to come.
    GameDataManager::SavePhoneParagraphData(CurrentParagraph->ID, ChatIndex);
}

void PhoneChatsWindow::ShowControls(Controls controls) {
    ShowButton(*m_NextBtn, controls == Controls::Next);
    for (const Ref<Button>& reply : m_BranchBtn) ShowButton(*reply, controls == Controls::Replies);

    // The heights follow the order of Controls: 560 with nothing below, 500 with the next button
    // and 430 with the replies.
    const Vec2 size{kScreenWidth, kViewHeights[static_cast<int>(controls)]};
    // Killed even if the size already fits, because a resize towards another height may just have
    // begun.
    Tweens::Kill(m_ChatsTrans);
    if (m_ChatsTrans->SizeDelta() == size) return;
    // The newest line stays in view while the controls come up under it.
    Tweens::SizeDelta(m_ChatsTrans, size, kViewResizeTime)
        .OnUpdate({this, [this] { m_Panel->GetInChildren<ScrollView>()->SetVerticalNormalizedPosition(0); }});
}

// Position 0 is the end with the newest line. The delay runs on its own, so callers go on without
// waiting for the scroll.
void PhoneChatsWindow::OnUpdateScroll(float position) {
    After(kScrollDelay,
          [this, position] { m_Panel->GetInChildren<ScrollView>()->SetVerticalNormalizedPosition(position); });
}

}  // namespace Quenby
