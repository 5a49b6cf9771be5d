#include "sdk/Services.h"

#include "core/lib/CoreHooks.h"
#include "core/save/GameDataManager.h"
#include "engine/time/Time.h"
#include "online/UserData.h"
#include "online/auth/Authentication.h"
#include "online/remoteconfig/RemoteConfig.h"
#include "online/time/GetServerTime.h"
#include "sdk/ads/MediationAdSdk.h"
#include "sdk/analytics/GameAnalysis.h"
#include "sdk/analytics/TalkingDataGA.h"
#include "sdk/bridge/NativeCallBack.h"
#include "sdk/rating/RateMgr.h"

namespace Quenby {

void StartServicesBeforeScene() {
    CoreHooks& core = CoreHooks::Get();
    // The core adds all the seconds of the run, so it is given the time at the run's start and not the base.
    core.ntpServerTime = [] { return GetServerTime::Now() - static_cast<std::int64_t>(Time::RealNow()); };
    core.isGetServerTime = GetServerTime::IsGetServerTime;
    core.utcOffset = GetServerTime::UTC_Offset;
    core.startCount = [] { return UserData::GetData()->startCount; };
    core.gameTotalTime = [] { return UserData::GetData()->gameTotalTime; };
    core.analyticsDeviceId = TalkingDataGA::GetDeviceId;
    GameDataManager::GetHooks().keySaved = &GameAnalysis::SaveData;

    NativeCallBack::Create();
}

void StartServicesAfterScene() {
    // One that fails must not keep the others from starting.
    RunGuarded(nullptr, MediationAdRegister);
    RunGuarded(nullptr, GetServerTime::DataStandardTime);
    RunGuarded(nullptr, [] { RateMgr::Instance().Init(); });
    RunGuarded(nullptr, RemoteConfig::Fetch);
    RunGuarded(nullptr, Authentication::RequestSettings);
}

}  // namespace Quenby
