#pragma once

#include <string>

#include "sdk/analytics/AnalyticsGA.h"

namespace Quenby {

/// The main analytics service. Events wait here until the host reports that the service is ready.
class TalkingDataGA {
public:
    static void Init(const std::string& appId, const std::string& channelId);
    static std::string GetDeviceId();
    static void OnEvent(const std::string& eventId, const EventParameters& parameters);
    /// The service is ready: what has waited is sent, in order and once.
    static void onInitSuc();
};

/// The way to the host's analytics service. On channels whose stores forbid it, the host is never called.
class TalkingData_Android {
public:
    void Init(const std::string& appId, const std::string& channelId);
    /// The service's id, else the MD5 of the device's own.
    std::string GetDeviceId();
    std::string GetOAID();

    // These do nothing until one of the calls above has reached the service.

    /// An event without parameters is not sent.
    void OnEvent(const std::string& eventId, const EventParameters& parameters);
    void SetGlobalKV(const std::string& key, const Value& value);
    void RemoveGlobalKV(const std::string& key);

private:
    /// False where the service may not be used.
    bool Connect();

    bool m_Connected = false;
    std::string deviceId;
    std::string oaid;
};

/// The same for iOS; inert in a build for any other platform.
class TalkingData_iOS {
public:
    void Init(const std::string& appId, const std::string& channelId) {}
    std::string GetDeviceId();
    void OnEvent(const std::string& eventId, const EventParameters& parameters) {}
};

/// Starts the main analytics service, once a run, with the id of the analytics asset.
class TalkingDataInit {
public:
    static void Init();
    static void a(const std::string& channel);
};

}  // namespace Quenby
