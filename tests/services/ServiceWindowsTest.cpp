/*
 * Boots the game and plays it through a Player that steps frames, taps buttons and presses keys,
 * to check the windows around adverts, free gold, ratings and leaving. Most tests go through
 * BootToTitle first. AcceptAVideo and CloseTheCard work as a pair: the first leaves the card up
 * with the sound at 0, the second closes it and expects the sound back at 1. Results are read
 * where the game leaves them: in saved data, in the analytics log and in the request held by the
 * host.
 */
#include <filesystem>

#include "core/assets/AssetBundleManager.h"
#include "core/lib/Tools.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "drive/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/services/Pop_Rate.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "host/Host.h"
#include "host/desktop/DesktopHost.h"
#include "online/time/GetServerTime.h"
#include "sdk/QSDK.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

// Counts this process's open sockets through Linux's /proc, where a socket's descriptor links to a
// name such as socket:[1234]. With the error code, a descriptor that closes between listing and
// reading yields an empty path and is not counted, instead of throwing.
int OpenSockets() {
    int count = 0;
    std::error_code gone;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        count += std::filesystem::read_symlink(entry, gone).string().starts_with("socket:");
    }
    return count;
}

class ServiceWindows : public GameTest {
protected:
    void BootToTitle() {
        Boot();
        m_Player.Wait(6);
    }
    // A log that does not exist yet reads as empty text, so comparing with "" means that nothing
    // has been recorded.
    std::string Events() const { return Files::Read(m_Folder / "logs/analytics.jsonl").value_or(""); }
    /// Leaves the placeholder card showing.
    void AcceptAVideo() {
        Window_CW::OpenWindow()->ShowAd(1);
        m_Player.Step();
        // The close button can be tapped right away, before the countdown is over, which is what
        // makes leaving early possible.
        ASSERT_TRUE(Player::CanTap(Player::Find("AdClose")));
        ASSERT_EQ(AudioListener::Volume(), 0);
    }
    void CloseTheCard() {
        m_Player.Tap("AdClose");
        m_Player.Step(2);
        EXPECT_TRUE(Player::FindAll("PlaceholderAd").empty());
        EXPECT_EQ(AudioListener::Volume(), 1);
    }

    Player m_Player;
};

TEST_F(ServiceWindows, AsShippedTheTimeIsTrustedFromTheFirstFrameAndNoConnectionIsOpened) {
    // Counted before the boot, so that sockets the test process already holds do not matter.
    const int sockets = OpenSockets();
    Boot();
    EXPECT_TRUE(Tools::IsGetServerTime());
    EXPECT_TRUE(Host::Current().IsInternetReachable());
    EXPECT_EQ(CountLines("in-process sources"), 1);

    Player([&] { ASSERT_EQ(OpenSockets(), sockets); }).Wait(6);
    EXPECT_FALSE(Player::FindAll("Window_Start").empty());
    EXPECT_TRUE(QSDK::Instance().font());
}

TEST_F(ServiceWindows, TheCardPaysOnlyAfterItsCountdownAndTheSoundReturnsEitherWay) {
    BootToTitle();
    const int gold = DataMgr::Gold();
    AcceptAVideo();
    // Closing after 5.7 seconds pays nothing and after 6.2 seconds pays one gold. The two seconds
    // that follow the early close would reveal a late payment.
    m_Player.Wait(5.7f);
    CloseTheCard();
    m_Player.Wait(2);
    EXPECT_EQ(DataMgr::Gold(), gold);

    AcceptAVideo();
    // The countdown has to finish with game time stopped, so it must not depend on the time scale.
    // The scale is restored before the card is closed.
    Time::SetScale(0);
    m_Player.Wait(6.2f);
    Time::SetScale(1);
    CloseTheCard();
    EXPECT_EQ(DataMgr::Gold(), gold + 1);
    EXPECT_NE(Events().find("看广告得得金币"), std::string::npos);
}

TEST_F(ServiceWindows, FreeGoldIsOfferedUntilTheDaysVideosAreUsedUp) {
    BootToTitle();
    AssetBundleManager::GetPrefabs("Window_Store")->Instantiate();
    // The rows depend on their order, because each press leaves its time behind for the next. On
    // 31 January a count of 20 is still offered a video at 02:00 and a count of 21 is refused at
    // 23:00. One hour later it is 1 February, and the same 21 is offered again.
    const struct {
        DateTime now;
        int watched;
        bool isOffered;
    } presses[] = {{DateTime(2031, 1, 31, 1), 21, true},
                   {DateTime(2031, 1, 31, 2), 20, true},
                   {DateTime(2031, 1, 31, 23), 21, false},
                   {DateTime(2031, 2, 1, 0), 21, true}};
    for (const auto& press : presses) {
        // Ticks are counted from an earlier epoch than 1970, so that distance is taken off before
        // dividing down to Unix seconds.
        const std::int64_t now = (press.now.Ticks() - DataTimeExtensionConst::TiksUtc1970) / DateTime::kTicksPerSecond;
        GetServerTime::SetGetTime(now);
        DataMgr::SetAdCount(press.watched);
        m_Player.Tap("FreeGold");
        const Ref<Window_CW> box = Object::FindActiveOfType<Window_CW>();
        // A box opens in both cases; an offer is told from a refusal by whether it has a yes
        // callback.
        EXPECT_EQ(static_cast<bool>(box->m_YesCallback), press.isOffered) << press.now.ToString();
        EXPECT_EQ(GameDataManager::GetSetttingData("LastAdTime", ""), std::to_string(now));
        box->Close();
    }
}

TEST_F(ServiceWindows, RatingReportsTheLastStarChosenAndClosingReportsNothing) {
    BootToTitle();
    List<int> ratings;
    // Dismissing comes first, so the empty log checked in the second round also proves that the
    // dismissal recorded nothing.
    for (const char* button : {"Pop_Rate/Dismiss", "Pop_Rate/Submit"}) {
        Pop_Rate::OpenRate(Unowned([&](int stars) { ratings.push_back(stars); }));
        m_Player.Wait(1);
        EXPECT_TRUE(Player::FindAll("Pop_Rate/Submit").empty());
        m_Player.Tap("Pop_Rate/Star2");
        m_Player.Tap("Pop_Rate/Star0");
        EXPECT_EQ(Events(), "");
        m_Player.Tap(button);
        EXPECT_TRUE(Player::FindAll("Pop_Rate").empty());
    }
    // Star2 and then Star0 were tapped in both rounds. The single entry comes from submitting, and
    // it is 1, the index of the last star plus one.
    EXPECT_EQ(ratings, List<int>{1});
    EXPECT_NE(Events().find(R"("event":"评价","parameters":{"星级-1":1})"), std::string::npos);
}

TEST_F(ServiceWindows, TheBackKeyClosesTheCardOrAsksBeforeLeavingThroughTheHost) {
    BootToTitle();
    // The cast is to a reference, so another kind of host would throw here instead of giving a
    // null pointer.
    const auto& host = dynamic_cast<const DesktopHost&>(Host::Current());
    // Looks the box up afresh at each call, and needs one to be open. The check after the first
    // Escape therefore tests for an empty list before calling it.
    const auto question = [] {
        const Window_CW& box = *Player::Find("Window_CW").Get<Window_CW>();
        return box.m_CWContent->GetText();
    };
    AcceptAVideo();
    m_Player.Key(Key::Escape);
    m_Player.Step(2);
    EXPECT_TRUE(Player::FindAll("PlaceholderAd").empty());
    const std::string leave = LanguageManager::GetText("cw_leave_game");
    EXPECT_TRUE(Player::FindAll("Window_CW").empty() || question() != leave) << "it asked over the card";

    m_Player.Key(Key::Escape);
    m_Player.Step(2);
    EXPECT_EQ(question(), leave);
    m_Player.Tap("Window_CW/No");
    m_Player.Step(2);
    // Answering no must leave the host without a request; the same key followed by yes then sets
    // Exit.
    EXPECT_EQ(host.Request(), DesktopHost::AppRequest::None);

    m_Player.Key(Key::Escape);
    m_Player.Step(2);
    m_Player.Tap("Window_CW/Yes");
    EXPECT_EQ(host.Request(), DesktopHost::AppRequest::Exit);
}

TEST_F(ServiceWindows, ClosingTheFollowWindowIsRecorded) {
    BootToTitle();
    WindowManager::Instance().OpenWindow(WindowName::Window_Follow);
    m_Player.Tap("Window_Follow/Confirm");
    EXPECT_TRUE(DataMgr::IsDoAnalysis("Window_FollowGetIdfa"));
}

}  // namespace
}  // namespace Quenby
