/*
 * Carries events to the host's analytics service in two stages. TalkingDataInit reads the app id
 * and asks the host to start; until onInitSuc reports success, events collect in a cache, and from
 * then on they go straight to TalkingData_Android. The cache, the ready flag and the start flags
 * are kept per world.
 */
#include "sdk/analytics/TalkingDataGA.h"

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/scene/World.h"
#include "host/Host.h"
#include "sdk/Masked.h"
#include "sdk/config/AnalyticsAssets.h"

namespace Quenby {
namespace {

struct TalkingDataEvent {
    std::string eventID;
    EventParameters parameters;
};

struct Service {
    List<TalkingDataEvent> eventCache;
    TalkingData_Android td_android;
    bool isInit = false;
};

// isInit guards Init and isInita guards the method a, so a direct call of a leaves a later Init
// with nothing to start.
struct Starter {
    bool isInit = false;
    bool isInita = false;
};

std::string HashedDeviceId() { return Tools::md5(Host::Current().DeviceUniqueIdentifier()); }

}  // namespace

void TalkingDataGA::Init(const std::string& appId, const std::string& channelId) {
    PerWorld<Service>().td_android.Init(appId, channelId);
}

std::string TalkingDataGA::GetDeviceId() { return PerWorld<Service>().td_android.GetDeviceId(); }

void TalkingDataGA::OnEvent(const std::string& eventId, const EventParameters& parameters) {
    Service& service = PerWorld<Service>();
    if (service.isInit) {
        service.td_android.OnEvent(eventId, parameters);
    } else {
        service.eventCache.push_back({eventId, parameters});
    }
}

void TalkingDataGA::onInitSuc() {
    Service& service = PerWorld<Service>();
    // Set before the loop, or OnEvent would put each event back into the cache.
    service.isInit = true;
    Log::i("==TalkingData 初始化成功");
    for (const TalkingDataEvent& event : std::exchange(service.eventCache, {}))
        OnEvent(event.eventID, event.parameters);
}

bool TalkingData_Android::Connect() {
    // Decided by the channel alone. Init, GetDeviceId and GetOAID come through here, while the
    // event and global calls test only the stored flag.
    m_Connected = Tools::Channel() != ChannelID::Honor && Tools::Channel() != ChannelID::HuaWei;
    return m_Connected;
}

void TalkingData_Android::Init(const std::string& appId, const std::string& channelId) {
    if (!Connect()) return;
    Host::Current().InitAnalytics(appId, channelId);
    Log::i(fmt::format("==TalkingDataSDK Init:{}  Channel{}", Masked(appId), channelId));
}

std::string TalkingData_Android::GetDeviceId() {
    if (deviceId.empty() && Connect()) deviceId = Host::Current().AnalyticsDeviceId();
    // The hash is kept as well, so once it has stood in, this object does not ask the service
    // again.
    if (deviceId.empty()) deviceId = HashedDeviceId();
    return deviceId;
}

std::string TalkingData_Android::GetOAID() {
    // There is no substitute for this id, so an empty answer leads to a new request at the next
    // call.
    if (oaid.empty() && Connect()) oaid = Host::Current().AnalyticsOAID();
    return oaid;
}

void TalkingData_Android::OnEvent(const std::string& eventId, const EventParameters& parameters) {
    if (m_Connected && !parameters.empty()) Host::Current().OnAnalyticsEvent(eventId, parameters);
}

void TalkingData_Android::SetGlobalKV(const std::string& key, const Value& value) {
    if (m_Connected) Host::Current().SetAnalyticsGlobal(key, value);
}

void TalkingData_Android::RemoveGlobalKV(const std::string& key) {
    if (m_Connected) Host::Current().RemoveAnalyticsGlobal(key);
}

std::string TalkingData_iOS::GetDeviceId() { return HashedDeviceId(); }

void TalkingDataInit::Init() {
    if (!std::exchange(PerWorld<Starter>().isInit, true)) a(Tools::ChannelName());
}

void TalkingDataInit::a(const std::string& channel) {
    // The flag is set before the configuration is looked at, so a missing id is logged once and
    // not tried again.
    if (std::exchange(PerWorld<Starter>().isInita, true)) return;
    const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
    if (!config || config->TalkingDataAppId.empty()) {
        LogWarning("渠道 [{}] ===AnalyzeAsset 中未发现 TalkingData 未配置跳过加载", Tools::ChannelName());
        return;
    }
    TalkingDataGA::Init(config->TalkingDataAppId, channel);
}

}  // namespace Quenby
