#pragma once

#include <string>

#include "sdk/analytics/AnalyticsGA.h"

namespace Quenby {

/// Starts analytics and crash reporting, as far as the channel, the player's consent and the configuration allow.
class AnalyzeInit {
public:
    static void Init();
};

/// The second analytics service. This build does not carry it, and says why it is passed over.
class UmengInit {
public:
    static void Init();
};

/// The third analytics service. This build does not carry it either.
class BeaconAction {
public:
    static void Init();
    static void Event(const std::string& actionId, const EventParameters& parameters) {}
};

}  // namespace Quenby
