#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Value.h"

namespace Quenby {
namespace Q_SDK {

enum class EventCenterName {
    PlayVideoName = 0,
    PlayInterstitialName = 1,
    RewardComplete = 2,
    RewardClose = 3,
    RewardFail = 4,
    InterstitialClose = 5,
    AdClose = 6,
    PlayAd = 7,
    TopOnEcpm = 8,
    UserInfo = 9,
    LoginOut = 10,
    SwitchAccount = 11,
    IDFA = 12,
    LanguageChanged = 13,
    OnUserDataSignError = 14,
    Ecpm = 15,
    ADSourceName = 16,
    MediationAdRevenue = 17,
    InstallReferrer = 19,
};

/// An event's name: any text, or an EventCenterName, which is the same event as the text that spells it.
struct EventName {
    EventName(const char* name) : text(name) {}
    EventName(std::string_view name) : text(name) {}
    EventName(std::string name) : text(std::move(name)) {}
    EventName(EventCenterName name);

    std::string text;
};

/// What the bus calls, with the event's argument or without: `{this, &Hud::Refresh}`, `{this, [this](const Value& v)
/// {}}`. It always has an owner.
struct EventHandler {
    template <class Owner, class Function>
    EventHandler(Owner* owner, Function function) {
        if constexpr (std::is_constructible_v<Action, Owner*, Function>) {
            action2 = Action(owner, std::move(function));
        } else {
            action = Callback<const Value&>(owner, std::move(function));
        }
    }

    Callback<const Value&> action;
    Action action2;
};

/// The game's publish and subscribe bus. Handlers run in the order of registration; one that fails is logged and the
/// others still run. A destroyed registrant is never called. Main thread only.
class EventCenter {
public:
    static void AddEvent(const Tracked* regTaget, const EventName& name, EventHandler handler);
    /// The same, after removing everybody's handlers for that name.
    static void SetEvent(const Tracked* regTaget, const EventName& name, EventHandler handler);
    static void RemoveEvent(const Tracked* regTaget);
    static void SendEvent(const EventName& name, const Value& argument = {});
};

}  // namespace Q_SDK

using Q_SDK::EventCenter;
using Q_SDK::EventCenterName;

}  // namespace Quenby
