/*
 * Connects the buttons of a test scene to the ad, notification and tracking services. Start
 * initialises the SDK and hooks up the callbacks, and each button then makes its call directly.
 * Outcomes go to the scene's text through Show, to the log, or to both.
 */
#include "dev/scenes/SdkTest.h"

#include "core/lib/EventCenter.h"
#include "core/lib/Tools.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "sdk/QSDK.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/InstallTracking.h"

namespace Quenby {
namespace {

// Held through PerWorld, so the click handler belongs to a world and not to the whole process.
struct NotificationHooks {
    Callback<int> onClick;
};

AdManager& Ads() { return AdManager::Instance(); }

}  // namespace

// Hands out a reference, so callers install a handler by assigning to it, as Test::Start does. A
// new assignment replaces the handler before it.
Callback<int>& LocalNotification::OnNotificationClick() { return PerWorld<NotificationHooks>().onClick; }

namespace Q_SDK {

// The text is a described field and is not set anywhere in the code here, so the scene has to
// supply it before anything calls Show.
void Test::Describe(Class<Test, Component>& c) {
    c.Field("m_Text", &Test::m_Text)
        .Method("Btn_ShowBanner", &Test::Btn_ShowBanner)
        .Method("Btn_HideBanner", &Test::Btn_HideBanner)
        .Method("Btn_ShowInter", &Test::Btn_ShowInter)
        .Method("Btn_ShowCubeAd", &Test::Btn_ShowCubeAd)
        .Method("Btn_HideCubeAd", &Test::Btn_HideCubeAd)
        .Method("Btn_ShowRewardAd", &Test::Btn_ShowRewardAd)
        .Method("Btn_VungleRewardAd", &Test::Btn_VungleRewardAd)
        .Method("Btn_ShowFeedAd", &Test::Btn_ShowFeedAd)
        .Method("Btn_HideFeedAd", &Test::Btn_HideFeedAd)
        .Method("Btn_IsNotificationOpen", &Test::Btn_IsNotificationOpen)
        .Method("Btn_OpenNotificationSetting", &Test::Btn_OpenNotificationSetting)
        .Method("Btn_InitBDTrack", &Test::Btn_InitBDTrack)
        .Method("Btn_loginEvent", &Test::Btn_loginEvent)
        .Method("Btn_updateLevelEvent", &Test::Btn_updateLevelEvent)
        .Method("Btn_questEvent", &Test::Btn_questEvent)
        .Method("Btn_EventV3", &Test::Btn_EventV3)
        .Method("Btn_GDTActionTrack", &Test::Btn_GDTActionTrack)
        .Method("ShowWeb", &Test::ShowWeb);
}

// Replaces the text each time, so only the latest result stays on screen.
void Test::Show(const std::string& result) { m_Text->SetText(result); }

void Test::Start() {
    // Comes first, so the SDK is initialised before the handlers are installed and before a button
    // can use it.
    QSDK::Instance().Init();
    const auto onNotification = [this](int id) {
        LogInfo("===OnNotificationClick===:{}", id);
        Show(fmt::format("这是点击通知的ID:{}", id));
    };
    // Used for both the ad manager's own close callback and the RewardClose event, so either route
    // gives the same message.
    const auto onVideoClosed = [this] { Show("激励视频关闭了"); };
    const auto onVideo = [](const Value& name) {
        // The event's value may be of any JSON type. A string is logged as it is, without quotes,
        // and anything else is written out as JSON.
        LogInfo("=========================播放 {} 广告", name.IsString() ? name.AsString() : WriteJson(name));
    };
    LocalNotification::OnNotificationClick() = {this, onNotification};
    AdManager::OnRewardClose() = {this, onVideoClosed};
    EventCenter::SetEvent(this, EventCenterName::RewardClose, {this, onVideoClosed});
    LogInfo("AppVersionCode:{}", Tools::GetAppVersionCode());
    LogInfo("=========Test.Start()==============");
    EventCenter::AddEvent(this, EventCenterName::PlayVideoName, {this, onVideo});
}

void Test::Btn_ShowBanner() { Ads().ShowBannerAd(); }

void Test::Btn_HideBanner() {
    Ads().HideBannerAd();
    // Shown as soon as the call returns; it doesn't wait for word from the ad service.
    Show("隐藏底部广告");
}

void Test::ShowWeb(const std::string& url) { QSDK::Instance().ShowWeb(url); }

void Test::Btn_ShowInter() {
    // Both branches are calls made for their effect: the ad is shown when one is ready, and
    // otherwise a line is logged.
    Ads().IsInterAdOk(ADTYPE::A_Auto) ? Ads().ShowInterstitialAd(ADTYPE::A_Auto) : LogInfo("插页广告未准备好");
}

// What the buttons call a cube ad is the clue ad of the ad manager; the same goes for hiding it.
void Test::Btn_ShowCubeAd() { Ads().ShowClueAd(); }

void Test::Btn_HideCubeAd() { Ads().HideClueAd(); }

void Test::Btn_ShowRewardAd() {
    if (!Ads().IsRewardAdOk(ADTYPE::A_Auto)) return;
    // The lambda accepts whatever arguments the callback brings and ignores them, as only the fact
    // of the reward matters here.
    Ads().ShowRewardAd({this, [this](auto&&...) { Show("服务器配置广告->发放了奖励"); }}, ADTYPE::A_Config);
}

void Test::Btn_VungleRewardAd() {
    if (!Ads().IsRewardAdOk(ADTYPE::A_VungleAd)) return;
    LogInfo("-----ad----");
    // Captures nothing of the scene and only logs, so unlike the callback above it is passed
    // without an owner.
    Ads().ShowRewardAd([](auto&&...) { LogInfo("发放奖励物品"); }, ADTYPE::A_VungleAd);
}

void Test::Btn_ShowFeedAd() { Ads().ShowExpressFeedAd(ADTYPE::A_Auto); }

void Test::Btn_HideFeedAd() { Ads().HideExpressFeedAd(); }

// Asks afresh on each press, so a change made in the system settings shows at the next one.
void Test::Btn_IsNotificationOpen() { Show(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开"); }

void Test::Btn_OpenNotificationSetting() { Tools::OpenNotificationSetting(); }

void Test::Btn_loginEvent() { BDTrackAdapter::loginEventByMethod("teacher_login"); }

// Raised before it is sent: the first press reports level 1, the second level 2. The count lives
// in this component and starts again with a new one.
void Test::Btn_updateLevelEvent() { BDTrackAdapter::updateLevelEventWithLevel(++level); }

void Test::Btn_questEvent() {
    BDTrackAdapter::questEventWithQuestID("questid_1", "questtype_type", "questname_name", 1, "first_quest");
}

void Test::Btn_EventV3() { BDTrackAdapter::EventV3("test_eventid", {{"lookvideo1", "testvalue"}}); }

// One handler serves several buttons, told apart by the index each passes in. An index without a
// case, such as 8, does nothing.
void Test::Btn_GDTActionTrack(int index) {
    using Tracker = GDTActionTrackAdapter;
    switch (index) {
        // Start doesn't initialise this tracker; that happens only through index 0.
        case 0: return Tracker::Init();
        case 1: return Tracker::registerEventByMethod("APP");
        case 2: return Tracker::loginEventByMethod("APPLogin");
        case 3: return Tracker::reportBindSocialAccountEventByMethod("QQ");
        case 4: return Tracker::reportFinishQuestActionWithQuestID("1_1001", "Level", "Level1", 2, "第二节点");
        case 5: return Tracker::reportCreateRoleActionWithRole("CreateRole001");
        case 6: return Tracker::reportUpgradeLevelActionWithLevel(1);
        case 7: return Tracker::reportViewContentActionWithContentType("皮肤", "皮肤1号", "P_1001");
        case 12: return Tracker::reportRateActionWithRate(4.5f);
        case 13: return Tracker::reportShareActionWithChannel("QQ");
        default: return;
    }
}

}  // namespace Q_SDK
}  // namespace Quenby
