/*
 * Takes ad requests from game code, forwards them to the registry, and delivers the results later
 * from the frame update. Events and host messages end in the Handle methods, which only append to
 * `callbackQueue`; Update drains that queue before it updates the registry. A request stores its
 * callback first and then goes to `m_AdCtr`, which stays null until Init or AdCtr() makes it, and
 * until then the readiness questions answer false. A separate countdown opens the gate for timed
 * interstitials.
 */
#include "sdk/ads/AdManager.h"

#include "core/lib/CoreHooks.h"
#include "core/lib/EventCenter.h"
#include "core/lib/Log.h"
#include "engine/time/Time.h"
#include "sdk/ads/AdCtr.h"

namespace Quenby {
namespace {

struct Statics {
    Action OnRewardClose;
};

}  // namespace

void AdManager::Describe(Class<AdManager, Component>& c) {
    c.Method("NativeRewardComplete", &AdManager::NativeRewardComplete)
        .Method("NativeRewardClose", &AdManager::NativeRewardClose)
        .Method("NativeInterstitialClose", &AdManager::NativeInterstitialClose)
        .Method("AdLog", &AdManager::AdLog);
}

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

Action& AdManager::OnRewardClose() { return PerWorld<Statics>().OnRewardClose; }

Action& AdManager::OnAdClose() { return CoreHooks::Get().OnAdClose; }

// Inside this class the name AdCtr means this method, so the type has to be written as
// Q_SDK::AdCtr. The other methods test `m_AdCtr` directly and so never create the registry by
// accident.
Q_SDK::AdCtr& AdManager::AdCtr() {
    if (!m_AdCtr) m_AdCtr = std::make_unique<Q_SDK::AdCtr>();
    return *m_AdCtr;
}

void AdManager::Init() {
    // Without this return a second call would subscribe the four handlers again, and one event
    // would then queue its callbacks twice.
    if (m_IsInit) return;
    Log::i("===AdManager init");
    isInterstitialWaitTimeOK = false;
    AdRandomCtr::InitRandomConfig();
    AdCtr().Init();
    EventCenter::AddEvent(this, EventCenterName::RewardComplete, {this, &AdManager::HandleRewardComplete});
    EventCenter::AddEvent(this, EventCenterName::RewardClose, {this, &AdManager::HandleRewardClose});
    EventCenter::AddEvent(this, EventCenterName::InterstitialClose, {this, &AdManager::HandleInterstitialClose});
    EventCenter::AddEvent(this, EventCenterName::RewardFail, {this, &AdManager::HandleRewardFail});
    m_IsInit = true;
}

void AdManager::Update() {
    CountDown();
    // The condition is tested again after each call, so a callback that queues another one has it
    // run in the same frame.
    while (!callbackQueue.empty()) {
        // The entry leaves the queue before it runs, so the callback may append to the queue
        // without touching the action being executed.
        const Action result = std::move(callbackQueue.front());
        callbackQueue.pop_front();
        result.CallGuarded();
    }
    if (m_AdCtr) m_AdCtr->Update();
}

void AdManager::CountDown() {
    // A countdown set to 0 or below stands still: the gate then stays as it is.
    if (isInterstitialWaitTimeOK || interstitialAdWaitTime <= 0) return;
    interstitialAdWaitTime -= Time::Delta();
    if (interstitialAdWaitTime >= 0) return;
    // The countdown is refilled at the moment the gate opens and then stands still until the gate
    // is used. With the default values the first wait is 180 seconds and each later one is 5.
    isInterstitialWaitTimeOK = true;
    ResetInterstitialAdWaitTime();
}

void AdManager::HandleRewardComplete() {
    LogInfo("====:激励发放奖励回调!");
    // `OnAdRewarded` is read when the entry runs, not when the event arrives, so a request made in
    // between receives this result.
    callbackQueue.emplace_back(this, [this] {
        Log::i(fmt::format("====:激励发放奖励回调! ({}, True)", OnAdRewarded ? "有回调调函数" : "无回调函数"));
        OnAdRewarded(true);
    });
}

void AdManager::HandleRewardClose() {
    LogInfo("====:激励广告关闭回调!");
    callbackQueue.push_back([] { AdClose(OnRewardClose()); });
}

void AdManager::HandleRewardFail() {
    LogInfo("====:激励广告错误!");
    // One entry does both steps, so the game hears false before the close hooks run. The guarded
    // call keeps an error in the game's callback from skipping AdClose.
    callbackQueue.emplace_back(this, [this] {
        OnAdRewarded.CallGuarded(false);
        AdClose(OnRewardClose());
    });
}

void AdManager::HandleInterstitialClose() {
    Log::i("====:插页广告关闭回调!");
    callbackQueue.emplace_back(this, [this] { AdClose(OnAdInterstitialClose); });
}

void AdManager::AdClose(const Action& callback) {
    callback.CallGuarded();
    OnAdClose()();
}

// The host's single message stands for both reward and close: two entries are queued in this
// order, so the reward is paid before the close hooks run. The RewardComplete event, by contrast,
// only pays.
void AdManager::NativeRewardComplete(const std::string& text) {
    HandleRewardComplete();
    HandleRewardClose();
}

void AdManager::AdLog(const std::string& text) { LogInfo("{}", text); }

// Only logs; the request that called it carries on.
void AdManager::WarnIfNotInit() const {
    if (!m_IsInit) LogInfo("QSDK 还未初始化!");
}

void AdManager::ShowRewardAd(RewardCallback action, ADTYPE adtype) {
    // Stored before the request goes out, so the callback is in place however early a provider
    // reports. It replaces the previous one even when no ad follows.
    OnAdRewarded = std::move(action);
    WarnIfNotInit();
    if (m_AdCtr) m_AdCtr->ShowRewardAd(adtype);
}

void AdManager::ShowRewardAdConfig(RewardCallback action) {
    OnAdRewarded = std::move(action);
    if (m_AdCtr) m_AdCtr->ShowRewardAdConfig();
}

void AdManager::ShowInterstitialAd(Action closeCallBack, ADTYPE adtype) {
    WarnIfNotInit();
    OnAdInterstitialClose = std::move(closeCallBack);
    if (m_AdCtr) m_AdCtr->ShowInterstitialAd(adtype);
}

void AdManager::SetInterstitialAdWaitTime(float seconds) {
    // Sets both the running countdown and the value for later refills. It does not close a gate
    // that is already open: calling it with 30 then matters only after the next timed
    // interstitial, which is followed by 30 seconds of waiting.
    waitTime = interstitialAdWaitTime = seconds;
    Log::i(fmt::format("===Set InterstitialAd WaitTime:{}", seconds));
}

bool AdManager::IsInterAd_WaitTimeOk() {
    // Asking leaves the gate open; only ShowInterstitialAd_WaitTime closes it.
    if (isInterstitialWaitTimeOK) return IsInterAdOk(ADTYPE::A_Auto);
    LogInfo("====插页剩余等待时间==== {}", interstitialAdWaitTime);
    return false;
}

void AdManager::ShowInterstitialAd_WaitTime(Action closeCallBack) {
    // Reads and closes the gate in one step, whether or not a provider then has an ad to show, so
    // callers should ask IsInterAd_WaitTimeOk first. While the gate is closed `closeCallBack` is
    // dropped and the previously stored one stays.
    if (std::exchange(isInterstitialWaitTimeOK, false)) {
        ShowInterstitialAd(std::move(closeCallBack), ADTYPE::A_Auto);
    } else {
        LogInfo("====插页剩余等待时间===={}", interstitialAdWaitTime);
    }
}

void AdManager::ShowBannerAd() {
    LogInfo("====显示 底部横条广告====");
    if (m_AdCtr) m_AdCtr->ShowBannerAd(ADTYPE::A_Auto);
    isBannerShow = true;
}

void AdManager::HideBannerAd() {
    LogInfo("====隐藏 底部横条广告====");
    isBannerShow = false;
    if (m_AdCtr) m_AdCtr->HideBannerAd();
}

void AdManager::ShowClueAd() {
    LogInfo("====显示 中间方形广告====");
    if (m_AdCtr) m_AdCtr->ShowClueAd(ADTYPE::A_Auto);
}

void AdManager::HideClueAd() {
    LogInfo("====隐藏 中间方形广告====");
    if (m_AdCtr) m_AdCtr->HideClueAd();
}

bool AdManager::IsRewardAdOk(ADTYPE adtype) { return m_AdCtr && m_AdCtr->IsRewardAdReady(adtype); }

void AdManager::ShowRewardAd2() {
    if (m_AdCtr) m_AdCtr->ShowRewardAd(ADTYPE::A_Auto);
}

bool AdManager::IsInterAdOk(ADTYPE adtype) { return m_AdCtr && m_AdCtr->IsInterAdReady(adtype); }

// AdCtr declares no version of its own for the full-screen video calls or RetryInitSdk, so these
// land in the bodies it inherits from IAdInterface.
bool AdManager::IsFullScreenVideoAdReady() { return m_AdCtr && m_AdCtr->IsFullScreenVideoAdReady(); }

void AdManager::ShowFullScreenVideoAd() {
    if (m_AdCtr) m_AdCtr->ShowFullScreenVideoAd();
}

bool AdManager::IsBannerReady() { return m_AdCtr && m_AdCtr->IsBannerReady(ADTYPE::A_Auto); }

bool AdManager::IsCubeReady() { return m_AdCtr && m_AdCtr->IsCubeReady(ADTYPE::A_Auto); }

bool AdManager::IsExpressFeedReady(ADTYPE adtype) { return m_AdCtr && m_AdCtr->IsExpressFeedReady(adtype); }

void AdManager::ShowExpressFeedAd(ADTYPE adtype) {
    if (m_AdCtr) m_AdCtr->ShowExpressFeedAd(adtype);
}

void AdManager::HideExpressFeedAd() {
    if (m_AdCtr) m_AdCtr->HideExpressFeedAd();
}

void AdManager::RetryInitSdk() {
    if (m_AdCtr) m_AdCtr->RetryInitSdk();
}

void AdManager::ExitGame() {
    if (m_AdCtr) m_AdCtr->OnExitGame();
}

void AdManager::LoginAccount() {
    if (m_AdCtr) m_AdCtr->LoginAccount();
}

}  // namespace Quenby
