#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Quenby {

/// What the core library needs from the floors above it. Each floor fills in its own when it starts; until then they
/// answer from the device alone.
struct CoreHooks {
    CoreHooks();
    static CoreHooks& Get() { return PerWorld<CoreHooks>(); }

    /// The game manager's object, which carries SoundManager and CoroutineManager.
    std::function<Object&()> gameManagerObject;

    // The time service.

    /// Unix seconds at the start of the run.
    std::function<std::int64_t()> ntpServerTime;
    std::function<bool()> isGetServerTime;
    /// In seconds.
    std::function<int()> utcOffset;

    // The user record and analytics.

    std::function<int()> startCount;
    std::function<int()> gameTotalTime;
    std::function<std::string()> analyticsDeviceId;

    // These two go the other way: the core stores them, and the SDK layer runs them.

    /// With "1" or "2", when the host reports the button of a native alert.
    Callback<const std::string&> OnAlertCallBack;
    /// When an advertisement has closed.
    Action OnAdClose;
};

}  // namespace Quenby
