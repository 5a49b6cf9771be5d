/*
 * Answers the platform questions that are settled at run time, and shows or hides objects by
 * channel. The overseas, Jmt and PlatformEnum values live in one Statics for each world and keep
 * their defaults until a setter is called. ChannelActive is separate from them: it compares its
 * own ticks with the channel that Tools reports.
 */
#include "sdk/Platform.h"

#include "core/lib/EngineExtensions.h"
#include "core/lib/Tools.h"
#include "engine/scene/World.h"
#include "host/Host.h"

namespace Quenby::Q_SDK {
namespace {

struct Statics {
    std::optional<bool> _IsDebug;
    bool IsOrvik_overseas = false;
    bool IsJmt = false;
    PlatformEnum _platformEnum = PlatformEnum::JMT;
};

// In the order of PlatformEnum, whose value is the index: Orvik_cn is 3 and finds the fourth name.
// A new enumerator needs its name at the same position.
constexpr std::array kPlatformNames{"JMT", "IOS_cn", "IOS_GP", "Orvik_cn", "Other"};

}  // namespace

bool Platform::IsRuntimeAndroid() { return Host::IsPresent(); }

bool Platform::IsGooglePlay() { return Tools::GetChannelID() == ChannelID::GooglePlay; }

bool Platform::IsDebug() {
    // An empty optional means not asked yet, which a plain bool could not tell from false.
    std::optional<bool>& isDebug = PerWorld<Statics>()._IsDebug;
    if (!isDebug) isDebug = Tools::IsDev();
    return *isDebug;
}

bool Platform::IsOrvik_overseas() { return PerWorld<Statics>().IsOrvik_overseas; }
void Platform::SetIsOrvik_overseas(bool value) { PerWorld<Statics>().IsOrvik_overseas = value; }

bool Platform::IsJmt() { return PerWorld<Statics>().IsJmt; }
void Platform::SetIsJmt(bool value) { PerWorld<Statics>().IsJmt = value; }

PlatformEnum Platform::GetPlatformEnum() { return PerWorld<Statics>()._platformEnum; }

void Platform::SetPlatformEnum(PlatformEnum value) {
    // A value with no name makes at() throw here, before the new value is stored.
    LogInfo("===设置PlatformEnum:{0}", kPlatformNames.at(static_cast<std::size_t>(value)));
    PerWorld<Statics>()._platformEnum = value;
}

void ChannelActive::Describe(Class<ChannelActive, Component>& c) {
    c.Field("Oppo", &ChannelActive::Oppo)
        .Field("Vivo", &ChannelActive::Vivo)
        .Field("HuaWei", &ChannelActive::HuaWei)
        .Field("Xiaomi", &ChannelActive::Xiaomi)
        .Field("M4399", &ChannelActive::M4399)
        .Field("TapTap", &ChannelActive::TapTap)
        .Field("HYKB", &ChannelActive::HYKB)
        .Field("IOS_EN", &ChannelActive::IOS_EN)
        .Field("IOS_CN", &ChannelActive::IOS_CN)
        .Field("GooglePlay", &ChannelActive::GooglePlay)
        .Field("JTM", &ChannelActive::JTM)
        .Field("TX", &ChannelActive::TX)
        .Field("UC", &ChannelActive::UC)
        .Field("MZ", &ChannelActive::MZ)
        .Field("Samsung", &ChannelActive::Samsung)
        .Field("Baidu", &ChannelActive::Baidu)
        .Field("Nubia", &ChannelActive::Nubia)
        .Field("Qihoo360", &ChannelActive::Qihoo360)
        .Field("YYH", &ChannelActive::YYH)
        .Field("YLH", &ChannelActive::YLH);
}

// Nothing else in the class applies the ticks, so changing one after waking has no effect.
void ChannelActive::Awake() { SetActiveTry(Ref(GetObject()), IsTickedForThisChannel()); }

bool ChannelActive::IsTickedForThisChannel() const {
    switch (Tools::Channel()) {
        case ChannelID::Oppo: return Oppo;
        case ChannelID::Vivo: return Vivo;
        case ChannelID::HuaWei: return HuaWei;
        case ChannelID::Xiaomi: return Xiaomi;
        case ChannelID::M4399: return M4399;
        case ChannelID::TapTap: return TapTap;
        case ChannelID::HYKB: return HYKB;
        case ChannelID::IOS_EN: return IOS_EN;
        case ChannelID::IOS_CN: return IOS_CN;
        case ChannelID::GooglePlay: return GooglePlay;
        // A channel without a case counts as unticked, so a new ChannelID needs a field, a line in
        // Describe and a case above.
        default: return false;
    }
}

}  // namespace Quenby::Q_SDK
