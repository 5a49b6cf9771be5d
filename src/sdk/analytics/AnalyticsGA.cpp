/*
 * Sends analytics events to the TalkingData service and passes the general ones on to the
 * registered plug-ins. The general overloads lead to the one that takes parameters, which does
 * both. The helpers for levels and ads call the service directly, so plug-ins do not hear them.
 */
#include "sdk/analytics/AnalyticsGA.h"

#include "engine/base/List.h"
#include "engine/base/Logging.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "sdk/analytics/TalkingDataGA.h"

namespace Quenby {
namespace {

constexpr const char* kTrigger = "触发条件";
constexpr const char* kReportedLevel = "talkingdatalevel";

struct Statics {
    List<std::shared_ptr<IAnalytics>> regList;
};

template <class... Args>
void TellPlugins(const Args&... arguments) {
    // Works on a copy, so a plug-in may register another while it handles an event; the new one
    // hears the next event.
    const auto plugins = PerWorld<Statics>().regList;
    for (const auto& plugin : plugins) plugin->OnEvent(arguments...);
}

void SendUnlessEmpty(const std::string& event, const std::string& parameter, const std::string& value) {
    if (!value.empty()) TalkingDataGA::OnEvent(event, {{parameter, value}});
}

}  // namespace

void AnalyticsGA::RegisterAnalytics(std::shared_ptr<IAnalytics> plugin) {
    PerWorld<Statics>().regList.push_back(std::move(plugin));
}

void AnalyticsGA::OnEvent(const std::string& actionId, const EventParameters& parameters) {
    TalkingDataGA::OnEvent(actionId, parameters);
    TellPlugins(actionId, parameters);
}

// The service gets one event, with "1" as the value. Plug-ins are called twice, first with the
// parameters and then with the bare id.
void AnalyticsGA::OnEvent(const std::string& eventId) {
    OnEvent(eventId, kTrigger, "1");
    TellPlugins(eventId);
}

void AnalyticsGA::OnEvent(const std::string& eventId, const std::string& value) {
    OnEvent(eventId, kTrigger, value);
    TellPlugins(eventId, value);
}

void AnalyticsGA::OnEvent(const std::string& eventId, const std::string& parameterKey, const Value& parameterVal) {
    OnEvent(eventId, EventParameters{{parameterKey, parameterVal}});
}

void AnalyticsGA::ChapterCompleted(const std::string& chapterID) {
    // An id of "3" sends "Chapter3_Completed"; an empty one sends nothing.
    if (!chapterID.empty()) OnEvent("Chapter" + chapterID + "_Completed");
}

void AnalyticsGA::SetLevel(int level) {
    // An equal level is dropped as well: once 5 is stored, 4 and 5 are skipped and 6 is sent.
    if (Preferences::GetInt(kReportedLevel) >= level) {
        LogInfo("当前统计等级小于旧等级,放弃上报");
        return;
    }
    TalkingDataGA::OnEvent("等级", {{"Level", level}});
    Preferences::SetInt(kReportedLevel, level);
}

// Shares its event name with BuyTip; the parameter name tells the two apart.
void AnalyticsGA::SkipGame(const std::string& eventID) { SendUnlessEmpty("看广告", "跳过小游戏", eventID); }

void AnalyticsGA::BuyTip(const std::string& eventID) { SendUnlessEmpty("看广告", "购买提示", eventID); }

void AnalyticsGA::OnEventReward(const std::string& parameter) { SendUnlessEmpty("广告统计", "激励广告", parameter); }

void AnalyticsGA::OnWatchIntAds() { TalkingDataGA::OnEvent("onWatchIntAds", {{"插页广告", 1}}); }

void AnalyticsGA::OnStartWatchRewardAds(const std::string& key, const Value& value) {
    TalkingDataGA::OnEvent("onStartWatchRewardAds", {{key, value}});
}

void AnalyticsGA::OnWatchRewardAds(const std::string& key, const Value& value) {
    TalkingDataGA::OnEvent("onWatchRewardAds", {{key, value}});
}

}  // namespace Quenby
