/*
 * Plays phone chats through simulated taps and compares timing, bubbles, scores and the saved
 * archive. A chat advances by itself until it needs the owner's message or reply, and touch is
 * blocked while it plays, so helpers step frame by frame until such a moment comes. Several tests
 * restart, cancel or close the phone midway to see which progress survives. A chat left unfinished
 * brings up a limiter over the room until it has been read.
 */
#include "core/save/FileManager.h"
#include "engine/io/Json.h"
#include "game/ui/UIRoot.h"
#include "phone/PhoneTest.h"
#include "phone/phone/ChatBubble.h"
#include "phone/phone/DetailWindow.h"
#include "phone/phone/PhoneChatsWindow.h"

namespace Quenby {
namespace {

constexpr const char* kReminder = "first";

class ChatTest : public PhoneTest {
protected:
    static PhoneChatsWindow& Chats() { return *Phone().m_PhoneChatsWindow; }
    // Collected anew on each call, so an index refers to the bubbles present at that moment.
    // LastBubble() needs at least one.
    static List<Ref<ChatBubble>> Bubbles() { return Chats().m_ChatBubbleContainer->GetAllInChildren<ChatBubble>(); }
    static std::string LastBubble() { return Bubbles().back()->m_Text->GetText(); }
    static bool IsLimited() { return UIRoot::Instance().m_Limit->IsActiveAndEnabled(); }
    // Reads the file itself, so comparisons see what was really written and not what is held in
    // memory.
    static std::string Archive() { return FileManager::ReadFile(GameDataManager::GetState().m_PhoneChatsName); }

    void OpenFirstChat() {
        Tap("M3_1_Study/Chat");
        PhonePilot::OpenChat(m_Pilot, "T3_Chat");
    }
    /// The seconds that it took.
    float WaitFor(const std::function<bool()>& condition) {
        // The condition is tested before each step, so one that already holds takes 0 seconds.
        // After 600 frames the wait gives up: it records a failure but still returns, and the test
        // goes on. The condition runs once more at the end and must not change anything.
        int frames = 0;
        for (; !condition() && frames < 600; ++frames) m_Pilot.Step();
        EXPECT_TRUE(condition());
        return static_cast<float>(frames) * kFrame;
    }
    void Send() {
        WaitFor([] { return IsShown("Chat/Next") && IsTouchFree(); });
        m_Pilot.Wait(0.3f);
        m_Pilot.Tap("Chat/Next");
    }
};

TEST_F(ChatTest, PlaysAtItsPaceAndWaitsForTheOwner) {
    OpenFirstChat();
    ASSERT_EQ(Bubbles().Count(), 2);
    EXPECT_EQ(Bubbles()[0]->m_Text->GetText(), "Hello.");
    EXPECT_EQ(LastBubble(), ".");
    EXPECT_FALSE(IsTouchFree());

    WaitFor([] { return LastBubble().starts_with("There are"); });
    // Times count from the end of the previous wait, here the moment the "." bubble turned into
    // text. A step inserted between these lines would shorten the measured time.
    EXPECT_NEAR(WaitFor([] { return Bubbles().Count() == 3; }), 0.09 + 0.3, 0.05);
    EXPECT_NEAR(WaitFor([] { return Bubbles()[2]->m_Img->IsActiveAndEnabled(); }), Chats().m_IntervalTime + 0.01, 0.03);

    m_Pilot.Wait(5);
    EXPECT_TRUE(IsTouchFree());
    EXPECT_EQ(Bubbles().Count(), 4);
    EXPECT_EQ(GameDataManager::GetArcPhoneChatsLastData("T3_Chat"), 2);
    const Text& wrapped = *Bubbles()[1]->m_Text;
    EXPECT_FALSE(wrapped.Overflows());
    EXPECT_FLOAT_EQ(Bubbles()[1]->GetObject().Size().y, wrapped.PreferredHeight() + 60);

    // The picture is twice as wide as the window allows.
    m_Pilot.Tap(Bubbles()[2]->m_Img->GetObject());
    m_Pilot.Wait(0.5f);
    // The picture is scaled down to the 456 that fit, and its background is 12 wider.
    EXPECT_NEAR(Phone().m_DetailWindow->Bg->Size().x, 456 + 12, 0.01);
    Tap("ClosePicture");

    Send();
    EXPECT_NEAR(WaitFor([] { return Bubbles().Count() == 5; }), 0.3, 0.05);
    EXPECT_EQ(TextOf("Chat/Next/Word"), "Well?");
    Send();
    m_Pilot.Wait(0.5f);
    EXPECT_EQ(TextOf("Reply1/Word"), "Think.");
    EXPECT_EQ(Player::Find("Chat/Lines").Size().y, 430);
}

// Restarts come straight after a sent message or a chosen reply, with no pause for saving, so each
// of these must already be stored when the game goes down.
TEST_F(ChatTest, ResumesAfterEachRestartAndKeepsExactlyItsProgress) {
    OpenFirstChat();
    Send();
    Restart();
    EXPECT_TRUE(IsLimited());
    PhonePilot::OpenChat(m_Pilot, "T3_Chat");
    EXPECT_EQ(Bubbles().Count(), 5);
    Send();

    Restart();
    PhonePilot::OpenChat(m_Pilot, "T3_Chat");
    m_Pilot.Wait(0.3f);
    m_Pilot.Tap("Reply1");
    EXPECT_EQ(TextOf("Sense/Total"), "3");

    Restart();
    PhonePilot::OpenChat(m_Pilot, "T3_Chat");
    EXPECT_FALSE(IsShown("Reply1"));
    // Asking for Sensibility changes nothing at the question already answered: Reply1 was saved,
    // so Sense stays 3 and Sensibility 0.
    PhonePilot::PlayChat(m_Pilot, Leaning::Sensibility);
    EXPECT_EQ(Bubbles().Count(), 8);
    EXPECT_FLOAT_EQ(Player::Find("Sense/Fill").Get<Image>()->FillAmount(), 3.f / 11);
    PhonePilot::ClosePhone(m_Pilot);
    EXPECT_FALSE(IsLimited());
    EXPECT_FALSE(HasBadge());

    const Value archive = ParseJson(Archive());
    // Looks through the archive's top-level entries without relying on their keys. Comparing the
    // written JSON as a whole also catches surplus ids inside a map, but makes the order of its
    // members count.
    const auto holds = [&](std::string_view json) {
        return std::ranges::any_of(archive.AsObject(), [&](const auto& map) { return WriteJson(map.second) == json; });
    };
    for (const char* map :
         {R"({"Role1003":["T3_Chat"]})", R"({"T3_Chat":4,"T3_Head":0,"T3_Bye":1})", R"({"T3_Chat":3})"}) {
        EXPECT_TRUE(holds(map)) << map << " in " << Archive();
    }
    EXPECT_EQ(GameDataManager::GetSumSensibility(), 0);
    EXPECT_EQ(DataMgr::GetInt("Branch_T3_Chat"), 2);
    for (const char* key : {"WatchChatT3_Chat", "WatchChatT3_Bye", "WatchAllChatT3_Chat"}) {
        EXPECT_TRUE(DataMgr::IsDo(key)) << key;
    }
    EXPECT_FALSE(DataMgr::IsDo("WatchChatT3_Heart"));
}

TEST_F(ChatTest, ReplaysWithNewChoicesAfterBackingOutOfTheEnd) {
    m_Pilot.TapAndSettle("M3_1_Study/Chat");
    EXPECT_EQ(GameDataManager::GetSumSensibility(), 2);
    m_Pilot.TapAndSettle("M3_1_Study/End");
    m_Pilot.PressButton("Window_Transitions.Btn_Cancle");
    m_Pilot.Wait(1);
    // The confirmation does not have to appear, so it is pressed only when its button is there.
    if (Pilot::ButtonFor("Window_CW.Btn_CWYes")) m_Pilot.PressButton("Window_CW.Btn_CWYes");
    m_Pilot.Settle();

    PhonePilot::OpenChat(m_Pilot, "T3_Chat");
    // Backing out takes back the 2 points and reopens the chat. The replay must then end at 3 and
    // 0, with nothing left over from the first run.
    EXPECT_EQ(TextOf("Sensibility/Total"), "0");
    EXPECT_TRUE(PhonePilot::HasUnfinishedChat());
    PhonePilot::PlayChat(m_Pilot, Leaning::Sense);
    EXPECT_EQ(Bubbles().Count(), 8);
    EXPECT_EQ(GameDataManager::GetSumSensibility(), 0);
    EXPECT_EQ(GameDataManager::GetSumSense(), 3);
    EXPECT_FALSE(PhonePilot::HasUnfinishedChat());
}

TEST_F(ChatTest, TheLimiterLeadsBackToAnUnfinishedChatAndChatsGoInOrder) {
    Tap("TwoChats");
    EXPECT_TRUE(HasBadge());
    const Vec2 centre = kScreenSize / 2.f;
    // This point and the next are 20 apart across and 25 up. The first is caught by the limiter
    // and answered with the reminder; the second gets through and opens the phone, which pins down
    // the edge of the open area.
    m_Pilot.Tap(centre + Vec2(-140, -400));
    ExpectDialogue(kReminder);
    EXPECT_FALSE(Phone().IsOpen);
    m_Pilot.Tap(centre + Vec2(-160, -375));
    EXPECT_TRUE(Phone().IsOpen);
    EXPECT_FALSE(IsLimited());

    PhonePilot::OpenChat(m_Pilot, "T3_Later");
    ExpectDialogue(kReminder);
    EXPECT_FALSE(Chats().m_Panel->ActiveSelf());
    // A reference, read again after the phone was closed and the chats were played, so the phone
    // must keep this entry and not rebuild it.
    const PhoneChats& later = *Chats().m_BigChats["Role1004"];
    EXPECT_EQ(later.m_LastText->GetText(), "") << "none of its lines has been shown";
    EXPECT_FALSE(later.m_Subs[0]->m_MarkIcon->Enabled());
    EXPECT_TRUE(Chats().m_BigChats["Role1003"]->m_Subs[0]->m_MarkIcon->Enabled());

    PhonePilot::ClosePhone(m_Pilot);
    EXPECT_TRUE(IsLimited());
    PhonePilot::ReadChats(m_Pilot, Leaning::Sense);
    EXPECT_EQ(later.m_LastText->GetText(), "Are you there?");
    EXPECT_FALSE(IsLimited());
    EXPECT_FALSE(HasBadge());
}

TEST_F(ChatTest, ASecondDeliveryAndUnknownIdsChangeNothing) {
    m_Pilot.TapAndSettle("M3_1_Study/Chat");
    const std::string before = Archive();
    GameBase::Bag()->GetPhoneChat("T3_Chat", true, {}, true);
    GameBase::Bag()->GetPhoneChat("NoSuchChat", true, {}, true);
    GameBase::Bag()->GetMail("NoSuchMail");
    GameBase::Bag()->GetPhoneClue("3_9", true, true);
    EXPECT_EQ(Archive(), before);
    EXPECT_EQ(Chats().m_BigChats["Role1003"]->m_Subs.Count(), 1);
    EXPECT_TRUE(GameDataManager::GetArcMailData().empty());
    EXPECT_TRUE(GameDataManager::GetArcClues().empty());

    // These ids go directly into the saved data, past the Bag calls tried above. After the restart
    // each must be mentioned in the log, yet add neither a chat entry nor a badge.
    GameDataManager::SavePhoneChatData("Role1004", "GoneChat");
    GameDataManager::SaveMailData("GoneMail");
    GameDataManager::SaveClue("3_8");
    GameDataManager::SaveInference("3_58");
    Step();
    Restart();
    for (const char* id : {"GoneChat", "GoneMail", "3_8", "3_58"}) EXPECT_GT(CountLines(id), 0) << id;
    EXPECT_EQ(Chats().m_BigChats.Count(), 1);
    EXPECT_FALSE(HasBadge());
}

TEST_F(ChatTest, ClosingThePhoneStopsPlaybackAndFreesTouch) {
    OpenFirstChat();
    ASSERT_FALSE(IsTouchFree());
    // Closed by a direct call while touch is still blocked. Five seconds would have taken the chat
    // to position 2, so the 0 shows that playback really stopped.
    Phone().ClosePhone();
    m_Pilot.Wait(5);
    EXPECT_TRUE(IsTouchFree());
    EXPECT_EQ(GameDataManager::GetArcPhoneChatsLastData("T3_Chat"), 0);
    EXPECT_TRUE(IsLimited());
    PhonePilot::ReadChats(m_Pilot, Leaning::Sense);
    EXPECT_EQ(GameDataManager::GetSumSense(), 3);
}

}  // namespace
}  // namespace Quenby
