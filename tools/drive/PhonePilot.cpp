/*
 * Works the phone by taps, wheel turns and waits alone, reading the game's state to choose the
 * next one. Most tasks are a Repeat around a step that looks at the state, makes one move towards
 * the goal and tells whether it had to. The Toward functions build on each other: open the phone,
 * close what covers it, choose the tab, then the page or card. Before each step Settle clears
 * dialogs, the guide and running chats, so no step may rely on what the one before it saw.
 */
#include "drive/PhonePilot.h"

#include "core/save/GameDataManager.h"
#include "drive/Pilot.h"
#include "engine/input/EventSystem.h"
#include "engine/tween/Tweens.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "phone/guide/Guide.h"
#include "phone/phone/ClueDetail.h"
#include "phone/phone/DetailWindow.h"
#include "phone/phone/PhoneChatsWindow.h"
#include "phone/phone/PhoneClueWindow.h"
#include "phone/phone/PhoneMailWindow.h"
#include "phone/phone/PhoneSetting.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby::PhonePilot {
namespace {

/// Longer than any chat, in game seconds.
constexpr float kPatience = 300;
constexpr float kGlance = 0.1f;
/// Longer than any slide of a page.
constexpr float kSlide = 0.5f;
constexpr int kMostMoves = 200;

Window_Phone& Phone() { return *Window_Phone::Instance(); }
PhoneChatsWindow& Chats() { return *Phone().m_PhoneChatsWindow; }
PhoneClueWindow& Board() { return *Phone().m_PhoneClueWindow; }

bool TapIfThere(Player& player, std::string_view call) {
    const Ref<Object> button = Pilot::ButtonFor(call);
    if (button) player.Tap(*button);
    return static_cast<bool>(button);
}

/// One move against whatever is in the way; false when nothing is.
bool ClearOneObstacle(Player& player) {
    // Cancel is tried before Yes, so a question that offers both is declined.
    for (const char* call : {"Window_CW.Btn_CWCancel", "Window_CW.Btn_CWYes", "Window_Chat.Btn_ContentClick"}) {
        if (TapIfThere(player, call)) return true;
    }
    // The last two tap nothing: they only report that the screen is still busy, which makes Settle
    // wait and look again.
    return FollowGuide(player) || Window_Chat::isOpen() || UIRoot::Instance().m_UITouchGo->ActiveSelf();
}

/// Waits until the phone takes taps again.
void Settle(Player& player) {
    // Only these glances are counted, not the time that FollowGuide waits, so the limit is about
    // 3000 turns.
    for (float waited = 0; ClearOneObstacle(player); waited += kGlance) {
        if (waited > kPatience) Fail("the phone does not come to rest");
        player.Wait(kGlance);
    }
}

/// Scrolls its list to it, if it has to.
void Press(Player& player, Object& object) {
    const Ref<ScrollView> list = object.GetInParent<ScrollView>();
    // An object above the list's middle is wheeled by 1, one below it by -1, a notch at a time
    // until it can be tapped. When the notches run out the tap is made all the same.
    for (int notches = 0; list && notches < kMostMoves && !Player::CanTap(object); ++notches) {
        const Vec2 middle = list->GetObject().ScreenCenter();
        player.Wheel(middle, object.ScreenCenter().y > middle.y ? 1 : -1);
        player.Wait(kGlance);
    }
    player.Tap(object);
    player.Wait(kSlide);
}

void Press(Player& player, std::string_view path) { Press(player, Player::Find(fmt::format("Window_Phone/{}", path))); }

/// Makes one move after another, each on a quiet screen, until `move` finds nothing left to do. Moves look at the
/// state afresh, since the tutorial may have tapped anything in between.
void Repeat(Player& player, std::string_view goal, const std::function<bool()>& move) {
    // Settling also comes before the call that finds nothing to do, so the goal is confirmed on a
    // quiet screen.
    for (int moves = 0; moves < kMostMoves; ++moves) {
        Settle(player);
        if (!move()) return;
    }
    Fail("the phone does not let the player {}", goal);
}

// Each of the Toward functions makes one move, and returns false when it is there already.

bool TowardOpen(Player& player) {
    if (IsPhoneOpen()) return false;
    // The limiter may lie over the button, and passes the tap on.
    player.Tap(Player::Find("Window_Main/PhoneButton").ScreenCenter());
    player.Wait(kSlide);
    return true;
}

/// Closes what lies over `page`, or over the tabs when there is none.
bool TowardUncovered(Player& player, const Ref<Object>& page = {}) {
    if (Phone().m_DetailWindow->GetObject().ActiveSelf()) {
        Press(player, *Phone().m_DetailWindow->CloseBtn2);
        return true;
    }
    for (const Ref<Object>& cover :
         {Ref<Object>(Board().m_clueDetail->GetObject()), Board().m_InferencePage, Board().m_CluePage, Chats().m_Panel,
          Phone().m_PhoneMailWindow->m_MailPanel, Phone().m_PhoneSetting->m_LanguageSettingPage}) {
        if (cover == page || !cover->ActiveInHierarchy()) continue;
        // A page that is still sliding gets time instead of a tap; the next turn looks at it
        // again.
        Tweens::IsTweening(cover) ? player.Wait(kSlide) : Press(player, *cover->Find("Bar/Back"));
        return true;
    }
    return false;
}

// `subPage` is the one cover that may stay open. At most one of the steps acts in a call, since
// each returns as soon as it has made its move.
bool TowardPage(Player& player, int page, const Ref<Object>& subPage = {}) {
    if (TowardOpen(player) || TowardUncovered(player, subPage)) return true;
    if (Phone().CurrentPage == page) return false;
    Press(player, Phone().m_Triggers[page]->GetObject());
    return true;
}

bool TowardCards(Player& player, bool clues) {
    const Ref<Object> page = clues ? Board().m_CluePage : Board().m_InferencePage;
    // The wanted page is named here, or it would be closed as a cover each time it had been
    // opened.
    if (TowardPage(player, Window_Phone::kCluePage, page)) return true;
    if (page->ActiveSelf()) return false;
    Press(player, clues ? "OpenClues" : "OpenInferences");
    return true;
}

bool IsChatPlaying() { return Chats().m_Panel->ActiveInHierarchy() && !Chats().CurrentBigParagraph.empty(); }

bool TowardChat(Player& player, const std::string& entryId) {
    // This has to come first: TowardPage counts the chat's panel as a cover and would close the
    // very chat that is wanted.
    if (IsChatPlaying() && Chats().CurrentBigParagraph == entryId) return false;
    if (TowardPage(player, Window_Phone::kChatsPage)) return true;
    for (const auto& [contact, row] : Chats().m_BigChats) {
        for (const Ref<PhoneChatSub>& entry : row->m_Subs) {
            if (entry->m_ChatID != entryId) continue;
            const bool isFoldedOut = PhoneChats::m_OpenAtten() == row;
            Press(player, isFoldedOut ? entry->GetObject() : *row->GetObject().Find("Contact"));
            // Pressing a folded contact only unfolds it, so another turn is needed for the entry.
            // Pressing the entry itself opens the chat, and nothing is left to do.
            return !isFoldedOut;
        }
    }
    Fail("the phone has no chat {}", entryId);
}

void Answer(Player& player, Leaning leaning) {
    player.Wait(kSlide);
    Object& next = Chats().m_NextBtn->GetObject();
    Object& reply = Chats().m_BranchBtn[leaning == Leaning::Sense ? 1 : 0]->GetObject();
    // Going on is preferred to replying. When neither button takes a tap nothing happens, and the
    // caller's next turn tries again.
    if (Player::CanTap(next)) return player.Tap(next);
    if (Player::CanTap(reply)) player.Tap(reply);
}

PhoneClue& CardOf(const std::string& id) {
    for (const auto* cards : {&Board().m_ClueList, &Board().m_InferenceList}) {
        for (const Ref<PhoneClue>& card : *cards) {
            if (card->Row().ID == id) return *card;
        }
    }
    Fail("the clue board has no card {}", id);
}

// A card has m_Info when it is a clue and m_IInfo when it is an inference, and each kind has its
// own record of having been read.
bool TowardRead(Player& player, PhoneClue& card) {
    const std::string& id = card.Row().ID;
    if (GameDataManager::ClueIsDO(id) && card.m_Info) return false;
    if (GameDataManager::InferenceIsDO(id) && card.m_IInfo) return false;
    if (!TowardCards(player, card.m_Info != nullptr)) Press(player, card.GetObject());
    return true;
}

bool TowardResultRead(Player& player) {
    if (!Board().m_Result || GameDataManager::ResultIsDo(Board().m_Result->ID)) return false;
    if (!TowardPage(player, Window_Phone::kCluePage)) Press(player, Board().m_ResultBtn->GetObject());
    return true;
}

}  // namespace

bool IsPhoneOpen() { return Window_Phone::Instance() && Phone().IsOpen; }
bool HasUnfinishedChat() {
    return Window_Phone::Instance() && std::ranges::any_of(Chats().m_BigChats, [](const auto& contact) {
               return std::ranges::any_of(contact.second->m_Subs,
                                          [](const auto& entry) { return !ChatScript::IsFinished(entry->m_ChatID); });
           });
}

void OpenPage(Player& player, int page) {
    Repeat(player, "reach a page", [&] { return TowardPage(player, page); });
}

// Repeat does not serve here: it would settle once more before seeing that the phone is closed,
// and so tap through whatever the closing set off.
void ClosePhone(Player& player) {
    // What closing it sets off is left to the caller.
    for (int moves = 0; IsPhoneOpen(); ++moves) {
        if (moves > kMostMoves) Fail("the phone does not close");
        Settle(player);
        // Settling may have closed the phone by itself, and then there is no Home to press.
        if (IsPhoneOpen()) Press(player, "Home");
    }
}

void OpenChat(Player& player, const std::string& entryId) {
    Repeat(player, "open a chat", [&] { return TowardChat(player, entryId); });
}

void PlayChat(Player& player, Leaning leaning) {
    Repeat(player, "finish a chat", [&] {
        if (IsChatPlaying()) Answer(player, leaning);
        // Asked afresh, since the answer may have ended the chat.
        return IsChatPlaying();
    });
}

void ReadChats(Player& player, Leaning leaning) {
    Repeat(player, "finish the chats", [&] {
        const std::optional<std::string> unfinished = Chats().GetUncompleteChat();
        // An answer is given only once the unfinished chat is the one playing; until then each
        // turn makes one move towards it.
        if (unfinished && !TowardChat(player, *unfinished)) Answer(player, leaning);
        return unfinished.has_value();
    });
    ClosePhone(player);
}

void ReadMail(Player& player) {
    Repeat(player, "read the mail", [&] {
        for (const auto& [name, row] : Phone().m_PhoneMailWindow->m_Mails) {
            // Mail with info 0 is still to be read. Getting back to the mail page also closes the
            // mail opened the turn before.
            if (GameDataManager::GetMailInfo(name) != 0) continue;
            if (!TowardPage(player, Window_Phone::kMailPage)) Press(player, row->GetObject());
            return true;
        }
        return false;
    });
    ClosePhone(player);
}

void TryReasoning(Player& player, const List<std::string>& ids) {
    // The first id decides which list of cards is used, so `ids` must not be empty and must all be
    // of one kind.
    const bool clues = CardOf(ids.front()).m_Info != nullptr;
    Repeat(player, "fill the bar", [&] {
        for (const std::string& id : ids) {
            if (TowardRead(player, CardOf(id))) return true;
        }
        if (TowardCards(player, clues)) return true;
        // Those that have to leave the bar come first, in case it is full.
        for (const bool isWanted : {false, true}) {
            // With A and B in the bar and B and C wanted, the first pass takes A out, the second
            // leaves B and puts C in. One card is pressed per turn.
            for (const Ref<PhoneClue>& card : clues ? Board().m_ClueList : Board().m_InferenceList) {
                if (ids.Contains(card->Row().ID) != isWanted || card->IsSelect == isWanted) continue;
                Press(player, card->m_CompoundTrigger->GetObject());
                return true;
            }
        }
        return false;
    });
    // Outside the Repeat, so that the bar is reasoned over just once.
    Press(player, "Reason");
}

void Reason(Player& player, const List<std::string>& ids) {
    TryReasoning(player, ids);
    Repeat(player, "read what was gained", [&] {
        // The detail window is closed before any card is looked for. Then every unread inference
        // is read, not only a new one, and the result last.
        if (Phone().m_DetailWindow->GetObject().ActiveSelf()) return TowardUncovered(player);
        for (const Ref<PhoneClue>& card : Board().m_InferenceList) {
            if (TowardRead(player, *card)) return true;
        }
        return TowardResultRead(player);
    });
    ClosePhone(player);
}

void ChooseLanguage(Player& player, int language) {
    // This also closes a language page left open, so the next press starts from the settings
    // themselves.
    OpenPage(player, Window_Phone::kSettingsPage);
    Press(player, "Settings/Language");
    Press(player, fmt::format("Language{}", language));
}

void BackToTitle(Player& player) {
    constexpr float kLeaving = 5;
    OpenPage(player, Window_Phone::kSettingsPage);
    Press(player, "ToTitle");
    // Answered at once, without settling first: Settle would try this window's Cancel before its
    // Yes.
    if (!TapIfThere(player, "Window_CW.Btn_CWYes")) Fail("the way back to the title asks nothing");
    player.WaitUntil([] { return Pilot::ButtonFor("Window_Start.Btn_Start") != nullptr; }, kLeaving, "the title");
}

bool FollowGuide(Player& player) {
    constexpr Vec2 kDragWay{-60, 60};
    const Ref<Guide> guide = Guide::Current();
    if (!guide || !guide->IsActiveAndEnabled()) return false;
    const Vec2 target = guide->GetObject().ScreenCenter() + guide->m_TargetPos;
    // If something other than the guide would receive the tap, the guide is not what stands in the
    // way.
    if (EventSystem::Raycast(target) != &guide->GetObject()) return false;

    // A person would wait for the hole to close, and what is under it may still be moving.
    player.Wait(kSlide);
    // A drag from (500, 300) ends at (440, 360).
    guide->m_GuideType == Guide::kDragStep ? player.Drag(target, target + kDragWay) : player.Tap(target);
    return true;
}

}  // namespace Quenby::PhonePilot
