/*
 * Starts the platform services and carries the host's messages into the game. Init is called
 * explicitly and brings up time, analytics and ads, while Start launches the routines for play
 * time, font and network whether or not Init has run. Messages from the host arrive at the methods
 * named in Describe and leave through hooks, callbacks or EventCenter events. The instance and the
 * mark that the network alert was shown are kept for each world.
 */
#include "sdk/QSDK.h"

#include "core/assets/Asset.h"
#include "core/lib/CoreHooks.h"
#include "core/lib/DelayCallAction.h"
#include "core/lib/EventCenter.h"
#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "core/lib/TimeMgr.h"
#include "core/lib/Tools.h"
#include "engine/assets/Bundle.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/text/Font.h"
#include "online/UserData.h"
#include "online/time/GetServerTime.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/AnalyzeInit.h"
#include "sdk/bridge/AndroidJavaClassMgr.h"

namespace Quenby {
namespace {

constexpr float kCrashHookDelay = 0.5f;
constexpr float kNetworkCheckSeconds = 3;
constexpr const char* kFontBundle = "font";

struct Statics {
    Ref<QSDK> m_Instance;
    bool alertIsShow = false;
};

struct AlertTexts {
    const char* title;
    const char* message;
    const char* button;
};

AlertTexts NetworkErrorTexts() {
    // The Chinese test comes from Tools and wins over the host's language; whatever is neither
    // Chinese nor Japanese gets English. The members point at string literals, so the struct owns
    // nothing.
    if (Tools::IsChinese()) {
        return {"网络错误", "请打开网络后重启游戏，独立游戏不易，广告是我们唯一的收入来源，还请支持与理解，谢谢！",
                "退出游戏"};
    }
    if (Host::Current().Language() == SystemLanguage::Japanese) {
        return {"ネットワークエラー",
                "ネットを開けってゲームを再開してください、ゲームの開発をサポートしてありがとうございます。",
                "クローズ"};
    }
    return {
        "Network error",
        "Please enable network and try again, indie game development is not easy, please understand and support us!",
        "Exit"};
}

// The handler keeps `kind` as a view, so the text must outlive the subscription, as the literals
// passed by Init do.
void LogPlays(QSDK& owner, EventCenterName event, std::string_view kind) {
    const auto log = [kind](const Value& provider) {
        Log::i(fmt::format("QSDK====播放{} {} 广告", kind, provider.AsString()));
    };
    EventCenter::AddEvent(&owner, event, {&owner, log});
}

}  // namespace

void QSDK::Describe(Class<QSDK, Component>& c) {
    // These strings are the names under which the handlers are found, so renaming a C++ method
    // must leave its string unchanged.
    c.Method("AlertCallBack", &QSDK::AlertCallBack)
        .Method("PrivacyCall", &QSDK::PrivacyCall)
        .Method("IdafCallBack", &QSDK::IdafCallBack)
        .Method("UnZipCallBack", &QSDK::UnZipCallBack)
        .Method(HostMessages::kAskToLeave, &QSDK::AskToLeave);
}

QSDK& QSDK::Instance() {
    Ref<QSDK>& instance = PerWorld<Statics>().m_Instance;
    // An expired reference once had an object, while an empty one never did. Only the empty one is
    // filled, so a destroyed QSDK is not made again, and the dereference below raises the Error.
    if (instance.IsExpired()) {
        LogWarning(" QSDK is NUll");
    } else if (!instance) {
        instance = MonoSingletonCreator::FindObjectAtPath(HostMessages::kSdkObject, true)->Add<QSDK>();
    }
    return *instance;
}

void QSDK::Init() {
    if (IsSdkInit) return;
    Log::i("===QSDK init");
    Log::i(fmt::format("===渠道:{0} --渠道ID:{1}", Tools::GetChannelStr(), static_cast<int>(Tools::GetChannelID())));
    Log::i(fmt::format("===版本:{}_{}", Tools::GetAppVersion(), Tools::GetAppVersionCode()));
    Host::Current().SetKeepAwake(true);

    GetServerTime();
    AnalyzeInit::Init();
    AdManager::Create();
    Core::TimeMgr::Instance();
    // AdBase sends both events with the provider's name as the value. Full-screen videos are sent
    // as PlayInterstitialName, so they are logged as interstitials.
    LogPlays(*this, EventCenterName::PlayVideoName, "激励");
    LogPlays(*this, EventCenterName::PlayInterstitialName, "插页");
    DelayCallAction::Instance().DelayStart(kCrashHookDelay, &Tools::InitSelfCrash);
    UserData::GetData()->AddStartCount();
    // Set last, so if a step above throws, the next call runs all of them again.
    IsSdkInit = true;
}

std::string QSDK::ChannelName() { return Tools::ChannelName(); }

bool QSDK::IsHardCore() { return Tools::IsHardCore(); }

void QSDK::GetServerTime() {
    // Before `::` C++ looks up only namespaces and types, so these calls reach the time service
    // and not this method of the same name. A base of zero or less counts as none.
    if (GetServerTime::NTPServerTime() <= 0) GetServerTime::DataStandardTime();
}

void QSDK::ShowWebView(const std::string& url) { AndroidJavaClassMgr::Instance().ShowPrivacyWeb(url); }

void QSDK::Start() {
    StartRoutine(CountPlayTime());
    StartRoutine(FindGameFont());
    StartRoutine(WatchNetwork());
}

void QSDK::Update() {
    if (Input::KeyWentUp(Key::Escape)) ExitGame();
}

void QSDK::ExitGame() {
    // Before Init creates the AdManager there may be none, and the back key then does nothing.
    if (const Ref<AdManager> ads = AdManager::Existing()) ads->ExitGame();
}

Routine QSDK::CountPlayTime() {
    for (;;) {
        // Adds first and waits afterwards, so each interval is credited as it begins: with 5, the
        // additions come at about 0, 5 and 10 seconds and make 15 by then.
        UserData::GetData()->AddTotalTime(interval);
        co_await Seconds{static_cast<float>(interval)};
    }
}

Routine QSDK::FindGameFont() {
    // The asset library drops what it is asked for before it has started.
    co_await Until([] { return Asset::Asset::GetLoadedABNames().has_value(); });
    Asset::Asset::LoadABAsync(kFontBundle, nullptr, nullptr);
    co_await Until([] { return Asset::Asset::HasAb(kFontBundle); });

    const std::shared_ptr<Bundle> bundle = Asset::Asset::GetAssetBundle(kFontBundle);
    // Without a bundle the routine ends and font() stays empty, so users of the font must cope
    // with that.
    if (!bundle) co_return;
    for (const std::string& name : bundle->AssetNames(Font::kKind)) {
        // The first match in the bundle's order wins. If a load gives nothing, m_Font is still
        // empty and the next matching name is tried.
        if (!m_Font && Contains(name, "HanSans")) m_Font = bundle->Load<Font>(name);
    }
}

Routine QSDK::WatchNetwork() {
    for (;;) {
        // Waiting first leaves three seconds after Start before the first check.
        co_await Seconds{kNetworkCheckSeconds};
        CheckAndShowNetworkError();
    }
}

void QSDK::CheckAndShowNetworkError() {
    if (!Instance().StartNetWorkCheck || Host::Current().IsInternetReachable()) return;
    // exchange marks the alert as shown and returns the earlier mark in one step. It comes after
    // the checks above, so the one alert is not used up while the network is fine. Nothing clears
    // the mark again.
    if (std::exchange(PerWorld<Statics>().alertIsShow, true)) return;
    const AlertTexts texts = NetworkErrorTexts();
    Tools::ShowNativeAlert(texts.title, texts.message, texts.button, "", &Tools::ExitGame);
}

void QSDK::AlertCallBack(const std::string& text) { CoreHooks::Get().OnAlertCallBack(text); }

void QSDK::PrivacyCall(const std::string& text) {
    LogInfo("===同意了隐私协议===");
    // The listeners run before the preference is written, so one that reads GamePrivacyOk still
    // sees the earlier value.
    OnPrivacyCall.CallGuarded();
    Preferences::SetInt("GamePrivacyOk", 1);
}

void QSDK::IdafCallBack(const std::string& id) {
    LogInfo("===IOS IDFA:{}", id);
    Tools::IOSADFA() = id;
    EventCenter::SendEvent(EventCenterName::IDFA, id);
}

// Only the exact text "1" is passed on as true.
void QSDK::UnZipCallBack(const std::string& text) { OnUnZipCallBack(text == "1", ""); }

void QSDK::AskToLeave(const std::string&) { EventCenter::SendEvent(kAskToLeaveEvent); }

}  // namespace Quenby
