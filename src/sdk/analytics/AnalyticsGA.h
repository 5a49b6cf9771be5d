#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"

namespace Quenby {

/// An event's texts and numbers by name, in order: `EventParameters{{"Level", 3}}`.
using EventParameters = Value::Members;

/// An analytics plug-in, which hears the general events as well.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Init() = 0;
    virtual void OnEvent(const std::string& actionId) = 0;
    virtual void OnEvent(const std::string& actionId, const std::string& value) = 0;
    virtual void OnEvent(const std::string& actionId, const EventParameters& parameters) = 0;
};

/// The general way to send an analytics event.
class AnalyticsGA {
public:
    static void RegisterAnalytics(std::shared_ptr<IAnalytics> plugin);

    // To the service and to every plug-in.

    static void OnEvent(const std::string& actionId, const EventParameters& parameters);
    static void OnEvent(const std::string& eventId);
    static void OnEvent(const std::string& eventId, const std::string& value);
    static void Event(const std::string& eventId, const std::string& value) { OnEvent(eventId, value); }
    static void OnEvent(const std::string& eventId, const std::string& parameterKey, const Value& parameterVal);
    static void ChapterCompleted(const std::string& chapterID);

    // To the service alone.

    /// Only a level above every one that this device has reported.
    static void SetLevel(int level);
    static void SkipGame(const std::string& eventID);
    static void BuyTip(const std::string& eventID);
    static void OnEventReward(const std::string& parameter);
    static void OnWatchIntAds();
    static void OnStartWatchRewardAds(const std::string& key, const Value& value);
    static void OnWatchRewardAds(const std::string& key, const Value& value);
};

}  // namespace Quenby
