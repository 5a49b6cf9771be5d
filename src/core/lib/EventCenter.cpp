#include "core/lib/EventCenter.h"

#include <unordered_map>
#include <vector>

#include "engine/scene/World.h"

namespace Quenby::Q_SDK {
namespace {

struct EventStruct {
    /// Emptied to remove the registration; the lists are swept only when no send is walking them.
    RefBase regTaget;
    EventHandler handler;

    bool IsLive() const { return regTaget.Target() && (handler.action || handler.action2); }
};

struct Bus {
    std::unordered_map<std::string, std::vector<EventStruct>> notifyDic;
    int sendsInProgress = 0;

    void Sweep(std::vector<EventStruct>& list) const {
        if (sendsInProgress == 0) std::erase_if(list, [](const EventStruct& entry) { return !entry.IsLive(); });
    }
};

std::string_view NameOf(EventCenterName name) {
    switch (name) {
        using enum EventCenterName;
        case PlayVideoName: return "PlayVideoName";
        case PlayInterstitialName: return "PlayInterstitialName";
        case RewardComplete: return "RewardComplete";
        case RewardClose: return "RewardClose";
        case RewardFail: return "RewardFail";
        case InterstitialClose: return "InterstitialClose";
        case AdClose: return "AdClose";
        case PlayAd: return "PlayAd";
        case TopOnEcpm: return "TopOnEcpm";
        case UserInfo: return "UserInfo";
        case LoginOut: return "LoginOut";
        case SwitchAccount: return "SwitchAccount";
        case IDFA: return "IDFA";
        case LanguageChanged: return "LanguageChanged";
        case OnUserDataSignError: return "OnUserDataSignError";
        case Ecpm: return "Ecpm";
        case ADSourceName: return "ADSourceName";
        case MediationAdRevenue: return "MediationAdRevenue";
        case InstallReferrer: return "InstallReferrer";
    }
    return {};
}

}  // namespace

EventName::EventName(EventCenterName name) : text(NameOf(name)) {}

void EventCenter::AddEvent(const Tracked* regTaget, const EventName& name, EventHandler handler) {
    Bus& bus = PerWorld<Bus>();
    auto& list = bus.notifyDic[name.text];
    bus.Sweep(list);
    list.push_back({RefBase(regTaget), std::move(handler)});
}

void EventCenter::SetEvent(const Tracked* regTaget, const EventName& name, EventHandler handler) {
    for (EventStruct& entry : PerWorld<Bus>().notifyDic[name.text]) entry.regTaget = {};
    AddEvent(regTaget, name, std::move(handler));
}

void EventCenter::RemoveEvent(const Tracked* regTaget) {
    Bus& bus = PerWorld<Bus>();
    for (auto& [name, list] : bus.notifyDic) {
        for (EventStruct& entry : list) {
            if (entry.regTaget.Target() == regTaget) entry.regTaget = {};
        }
        bus.Sweep(list);
    }
}

void EventCenter::SendEvent(const EventName& name, const Value& argument) {
    Bus& bus = PerWorld<Bus>();
    const auto found = bus.notifyDic.find(name.text);
    if (found == bus.notifyDic.end()) return;
    auto& list = found->second;

    ++bus.sendsInProgress;
    // By index and on a copy: a handler may add to the list, and what it adds runs in this send too.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].IsLive()) continue;
        const EventHandler handler = list[i].handler;
        handler.action.CallGuarded(argument);
        handler.action2.CallGuarded();
    }
    --bus.sendsInProgress;
    bus.Sweep(list);
}

}  // namespace Quenby::Q_SDK
