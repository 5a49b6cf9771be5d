/*
 * Receives the host's messages and passes them on: ad results become events of the EventCenter,
 * the user id is stored as well as sent, and the referrer and the analytics start-up go to their
 * own classes. Create has to run first, so that the object and its component exist to be
 * addressed.
 */
#include "sdk/bridge/NativeCallBack.h"

#include "core/lib/EventCenter.h"
#include "core/lib/Log.h"
#include "core/lib/Singleton.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Preferences.h"
#include "host/HostMessages.h"
#include "sdk/Masked.h"
#include "sdk/analytics/GooglePlayInstallReferrer.h"
#include "sdk/analytics/TalkingDataGA.h"

namespace Quenby {

// The strings are the names under which the methods are registered, so they stay as they are when
// a C++ method is renamed.
void NativeCallBack::Describe(Class<NativeCallBack, Component>& c) {
    c.Method("InterstitialClose", &NativeCallBack::InterstitialClose)
        .Method("RewardClose", &NativeCallBack::RewardClose)
        .Method("RewardCallBack", &NativeCallBack::RewardCallBack)
        .Method("InitCallBack", &NativeCallBack::InitCallBack)
        .Method("AdLog", &NativeCallBack::AdLog)
        .Method("UidCallBack", &NativeCallBack::UidCallBack)
        .Method("InstallReferrer", &NativeCallBack::InstallReferrer)
        .Method("onTalkingDataIntSuc", &NativeCallBack::onTalkingDataIntSuc);
}

void NativeCallBack::Create() {
    const std::string path = fmt::format("{}/{}", HostMessages::kSdkObject, HostMessages::kCallBackObject);
    // GetOrAdd keeps a repeated call from adding a second receiver to the object.
    MonoSingletonCreator::FindObjectAtPath(path, true)->GetOrAdd<NativeCallBack>();
}

void NativeCallBack::InterstitialClose(const std::string& text) {
    EventCenter::SendEvent(EventCenterName::InterstitialClose);
}

void NativeCallBack::RewardClose(const std::string& text) { EventCenter::SendEvent(EventCenterName::RewardClose); }

// Separate from RewardClose: closing the ad does not by itself report the reward as complete.
void NativeCallBack::RewardCallBack(const std::string& text) {
    EventCenter::SendEvent(EventCenterName::RewardComplete);
}

void NativeCallBack::InitCallBack(const std::string& text) { Log::i("===InitCallBack:" + text); }

void NativeCallBack::AdLog(const std::string& text) { Log::i("[NativeLog]" + text); }

void NativeCallBack::UidCallBack(const std::string& text) {
    Log::i(fmt::format("[UidCallBack]{}", Masked(text)));
    Preferences::SetString("ThirdUID", text);
    // Saved before the event goes out, so a listener finds ThirdUID already stored.
    Preferences::Save();
    EventCenter::SendEvent(EventCenterName::UserInfo, text);
}

void NativeCallBack::InstallReferrer(const std::string& text) {
    Log::i("=== [NativeCallBack] [InstallReferrer]" + text);
    // Parsing is moved to the main thread. The text is captured by value, because the queued call
    // may run after this method has returned.
    Dispatcher::QueueOnMainThread(Unowned([text] { GooglePlayInstallReferrer().Parse(text); }));
}

void NativeCallBack::onTalkingDataIntSuc(const std::string& text) {
    Log::i("=== [NativeCallBack] onTalkingDataIntSuc");
    TalkingDataGA::onInitSuc();
}

}  // namespace Quenby
