/*
 * Drives the ad code from both ends without a real network. In the Mediation tests a scripted
 * service sits behind the host: the test asks AdManager for an ad, reports what became of it, and
 * reads the callbacks back as words in m_Heard, in the order they ran. In the Choosers tests fake
 * networks are registered with an AdCtr, and the event that names the network being played shows
 * which one it picked. Time is the game's own, so waits of minutes pass in simulated frames.
 */
#include "core/lib/EventCenter.h"
#include "core/lib/Log.h"
#include "engine/time/Time.h"
#include "host/AdMediation.h"
#include "sdk/ads/AdCtr.h"
#include "sdk/ads/AdManager.h"
#include "services/ServicesTest.h"

namespace Quenby {
namespace {

using enum ADTYPE;
using enum AdUnitEvent::Kind;

/// A mediation service that does only what the test tells it to.
class ScriptedMediation : public AdMediation {
public:
    void SetSdkKey(const std::string& given) override { key = given; }
    void Initialize() override {}
    // Only counts the request. Nothing is loaded until the test reports it, so the manager's
    // retries and reloads can be read from the number.
    void Load(AdFormat format, const std::string&) override { ++loads[format]; }
    bool IsReady(AdFormat, const std::string&) override { return true; }
    void Show(AdFormat format, const std::string&) override { ++shows[format]; }

    void Report(AdUnitEvent::Kind kind, AdFormat format = AdFormat::Rewarded) {
        onUnitEvent.Invoke({format, kind, format == AdFormat::Rewarded ? "rewarded" : "between"});
    }

    std::string key;
    std::map<AdFormat, int> loads, shows;
};

struct MediatedHost : FakeHost {
    AdMediation* Mediation() override { return &mediation; }
    ScriptedMediation mediation;
};

class Mediation : public ServicesTest {
protected:
    // The host is started first and the service taken from it. An ad must be refused until
    // onStarted has been invoked, so each test begins just after that point, with the close
    // callbacks already writing to m_Heard.
    Mediation() : m_Service(Start<MediatedHost>(R"({"developerMode": true, "ads": {"sdkKey": "s3cret"}})").mediation) {
        EXPECT_FALSE(Ads().IsRewardAdOk(A_Auto)) << "the service has not started";
        m_Service.onStarted.Invoke(ConsentDialogState::Unknown);
        AdManager::OnAdClose() = Note("sound ");
        AdManager::OnRewardClose() = Note("closed ");
    }

    static AdManager& Ads() { return AdManager::Instance(); }
    Action Note(const char* text) {
        return Unowned([this, text] { m_Heard += text; });
    }
    void ShowVideo() {
        // The answer is noted as a word, so a callback that runs twice shows up as a repeated
        // word.
        Ads().ShowRewardAd(Unowned([this](bool earned) { m_Heard += earned ? "paid " : "failed "; }), A_Auto);
    }

    ScriptedMediation& m_Service;
    std::string m_Heard;
};

TEST_F(Mediation, PaysOnceAndOnlyInTheFrameUpdateWhenTheServiceReportsTwice) {
    ShowVideo();
    // All four reports arrive within one frame. Nothing may be heard until Step runs the frame
    // update, which is where the callbacks belong.
    for (const auto kind : {Displayed, RewardReceived, RewardReceived, Hidden}) m_Service.Report(kind);
    EXPECT_EQ(m_Heard, "");
    Step();
    EXPECT_EQ(m_Heard, "paid closed sound sound ");
    // One load for the ad that was shown and one to replace it.
    EXPECT_EQ(m_Service.loads[AdFormat::Rewarded], 2);
    EXPECT_EQ(m_Service.key, "s3cret");
    EXPECT_EQ(CountLines("s3cret"), 0);
}

TEST_F(Mediation, AnAdThatFailsToDisplayAnswersAndIsLoadedAgain) {
    ShowVideo();
    m_Service.Report(DisplayFailed);
    // A reward that is reported after the failure must not pay: "paid " is missing from the text
    // below.
    m_Service.Report(RewardReceived);
    Step();
    // The exchange empties m_Heard, so the interstitial half starts from nothing.
    EXPECT_EQ(std::exchange(m_Heard, ""), "failed closed sound ");
    EXPECT_EQ(m_Service.loads[AdFormat::Rewarded], 2);

    Ads().ShowInterstitialAd(Note("over "), A_Auto);
    m_Service.Report(DisplayFailed, AdFormat::Interstitial);
    Step();
    EXPECT_EQ(m_Heard, "over sound ");
    EXPECT_EQ(m_Service.loads[AdFormat::Interstitial], 2);
}

TEST_F(Mediation, BacksOffWhileLoadingFails) {
    // Reports a failed load and measures the game time until the next one is asked for. The limit
    // of 100 lies above the longest expected delay of 64, so a retry that never comes gives about
    // 100 and fails the comparison.
    const auto secondsToRetry = [this] {
        const double failedAt = Time::Now();
        const int loads = m_Service.loads[AdFormat::Rewarded];
        m_Service.Report(LoadFailed);
        StepUntil([&] { return m_Service.loads[AdFormat::Rewarded] > loads; }, 100);
        return Time::Now() - failedAt;
    };
    // The delay doubles with each failure in a row and stops growing at 64, which is why 64
    // appears twice.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToRetry(), delay, 0.1);
    // A load that succeeds ends the series, so the next failure waits 2 seconds again and not 64.
    m_Service.Report(Loaded);
    EXPECT_NEAR(secondsToRetry(), 2, 0.1);
}

TEST_F(Mediation, InterstitialsWaitForTheGateAndKeepSixSecondsApart) {
    // The reference follows the counter as it changes; a std::map does not move its elements when
    // others are added.
    const int& shown = m_Service.shows[AdFormat::Interstitial];
    // At 179 seconds the gate is still closed, and at 180.5 it lets the ad through.
    Wait(179);
    Ads().ShowInterstitialAd_WaitTime(nullptr);
    EXPECT_EQ(shown, 0);
    Wait(1.5f);
    Ads().ShowInterstitialAd_WaitTime(nullptr);
    EXPECT_EQ(shown, 1);

    // 5.2 seconds after the show, the gate is closed and the direct call is refused too. After 0.6
    // seconds more it is open.
    Wait(5.2f);
    EXPECT_FALSE(Ads().IsInterAd_WaitTimeOk());
    Ads().ShowInterstitialAd(A_Auto);
    EXPECT_EQ(shown, 1);
    Wait(0.6f);
    EXPECT_TRUE(Ads().IsInterAd_WaitTimeOk());

    // A waiting time of 0 does not count down, so the gate that a show closes stays closed.
    Ads().SetInterstitialAdWaitTime(0);
    Ads().ShowInterstitialAd_WaitTime(nullptr);
    Wait(10);
    EXPECT_FALSE(Ads().IsInterAd_WaitTimeOk());
}

TEST_F(Mediation, TheHostsOwnMessagesEndInTheSameCallbacks) {
    ShowVideo();
    Host::Current().Messages().Post("AdManager", "NativeRewardComplete");
    Host::Current().Messages().Post("NativeCallBack", "RewardCallBack", "whatever");
    Step(2);
    // Only the callback given to ShowVideo writes "paid ", so its two appearances show that both
    // messages reached it, although one video was asked for.
    EXPECT_EQ(m_Heard, "paid closed sound paid ");
}

/// A network that has videos and banners while `ready`.
struct Network : AdBase {
    struct BackEnd : IAdInterface {
        bool IsRewardAdReady(ADTYPE) override { return ready; }
        bool IsBannerReady(ADTYPE) override { return ready; }
        bool ready = true;
    };
    // The back end is shared with the test, which can switch `ready` off after the network has
    // been registered.
    void Init() override { m_IAd = backEnd; }
    std::shared_ptr<BackEnd> backEnd = std::make_shared<BackEnd>();
};

class Choosers : public ServicesTest {
protected:
    Choosers() {
        for (const ADTYPE type : {A_VIVO, A_GDT, A_Admob}) {
            m_Networks[type] = AdBase::CreateObj<Network>(type);
            m_Registry.RegisterAd(m_Networks[type]);
        }
        EventCenter::AddEvent(&m_Ear, EventCenterName::PlayVideoName,
                              {&m_Ear, [this](const Value& name) { m_Played = name.AsString(); }});
    }

    // Gives the name of the network that played, or an empty string if none did. The old name is
    // cleared first, so it cannot pass for a new answer.
    std::string Play(ADTYPE request) {
        m_Played.clear();
        Step();
        m_Registry.ShowRewardAd(request);
        return m_Played;
    }

    // Declared first and so initialised first: the members below are built when the host is
    // already in place.
    FakeHost& m_Host = Prepare();
    Tracked m_Ear;
    Q_SDK::AdCtr m_Registry;
    std::map<ADTYPE, std::shared_ptr<Network>> m_Networks;
    std::string m_Played;
};

TEST_F(Choosers, FollowTheRequestThenTheLanguagesOrderThenTheRegistry) {
    m_Registry.RegisterAd(AdBase::CreateObj<AdBase>(A_Admob));
    EXPECT_EQ(CountLines("===已经创建过了:A_Admob"), 1);
    EXPECT_EQ(Play(A_VIVO), "A_VIVO");
    // A_TTAd is not registered, so the language's order decides: A_Admob here, and A_GDT once the
    // language is Chinese.
    EXPECT_EQ(Play(A_TTAd), "A_Admob");
    m_Host.language = SystemLanguage::ChineseSimplified;
    EXPECT_EQ(Play(A_Auto), "A_GDT");
    // A_GDT now counts as played twice in a row, so the next in order takes its turn.
    m_Registry.lookCount = {A_GDT, 2};
    EXPECT_EQ(Play(A_Auto), "A_Admob");

    m_Networks[A_Admob]->backEnd->ready = m_Networks[A_VIVO]->backEnd->ready = false;
    EXPECT_EQ(Play(A_Auto), "A_GDT") << "passed over at first, but the only one left";
    EXPECT_FALSE(m_Registry.IsRewardAdReady(A_Admob));
    m_Networks[A_GDT]->backEnd->ready = false;
    EXPECT_EQ(Play(A_Auto), "");
}

TEST_F(Choosers, SpreadBannersOverTheNetworks) {
    // Were the choice even, 40 draws would miss one of the three networks about three times in ten
    // million runs.
    for (int i = 0; i < 40; ++i) m_Registry.ShowBannerAd(A_Auto);
    for (const auto& [type, network] : m_Networks) EXPECT_GT(CountLines("======显示 " + NameOf(type) + " Banner"), 0);
    EXPECT_EQ(CountLines("======显示 "), 40);
}

TEST_F(Choosers, AWeightedChoiceIsForcedToChangeAfterTooManyInARow) {
    // A_TTAd has nearly all the weight but is not registered, so A_GDT plays. After two in a row
    // the third must be another network, though the weights name none that is registered, and the
    // count starts again.
    AdRandomCtr::InitRandomConfig(R"({"cn": {}, "other": {"key": ["A_GDT", "A_TTAd"], "value": [1, 1000]}})");
    EXPECT_EQ(Play(A_Config), "A_GDT");
    EXPECT_EQ(Play(A_Config), "A_GDT");
    const std::string forced = Play(A_Config);
    EXPECT_TRUE(forced == "A_VIVO" || forced == "A_Admob") << forced;
    EXPECT_EQ(m_Registry.lookCount.count, 0);
}

TEST_F(Choosers, ABadConfigurationLeavesTheOldOneInForce) {
    AdRandomCtr::InitRandomConfig(
        R"({"cn": {}, "other": {"key": ["A_GDT", "A_VIVO"], "value": [1, 1]}, "oneAdPlayMaxCount": 7})");
    // Each text breaks something different: the syntax, the outer type, a missing part, a missing
    // weight list, an unknown network, a huge weight, or an interstitial table with only one half.
    for (const char* bad : {"{", "[]", R"({"other": {}})", R"({"cn": {}, "other": {"key": ["A_GDT"]}})",
                            R"({"cn": {}, "other": {"key": ["A_Nobody"], "value": [1]}})",
                            R"({"cn": {}, "other": {"key": ["A_GDT"], "value": [2000000000]}})",
                            R"({"cn": {}, "other": {}, "InterstitialAd": {"cn": {}}})"}) {
        AdRandomCtr::InitRandomConfig(bad);
        EXPECT_TRUE(TakeError("ad configuration")) << bad;
    }
    const List<ItemRandomObject>& list = AdRandomCtr::Current().other;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(AdRandomCtr::Current().oneAdPlayMaxCount, 7);
    // With weights of 1 and 1, draws between 0 and 100 fall to the first entry and those between
    // 100 and 200 to the second. The borders 0 and 100 belong to neither.
    for (const int draw : {1, 99}) EXPECT_EQ(AdRandomCtr::EntryAround(list, draw), &list[0]);
    for (const int draw : {101, 199}) EXPECT_EQ(AdRandomCtr::EntryAround(list, draw), &list[1]);
    for (const int draw : {0, 100}) EXPECT_EQ(AdRandomCtr::EntryAround(list, draw), nullptr);

    const auto sample = AdRandomCtr::GetRandomList(List<RandomObject>{{1}, {2}, {3}}, 2);
    ASSERT_EQ(sample.Count(), 2);
    // The three weights differ, so equal weights in the sample would mean that one entry was drawn
    // twice.
    EXPECT_NE(sample[0].Weight, sample[1].Weight);
}

}  // namespace
}  // namespace Quenby
