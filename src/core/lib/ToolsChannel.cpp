#include "core/lib/StringUtil.h"
#include "core/lib/Tools.h"
#include "engine/base/Logging.h"
#include "engine/scene/World.h"
#include "host/Host.h"
#include "host/Settings.h"

namespace Quenby::Q_SDK {
namespace {

using enum ChannelID;

struct Statics {
    ChannelID channelID = None;
};

struct PackageRule {
    /// One that begins with a point may stand anywhere in the package's name; any other is the whole name.
    std::string_view mark;
    ChannelID channel;
};

/// The first that holds decides.
constexpr PackageRule kPackageRules[] = {
    {".nearme.gamecenter", Oppo},
    {".vivo", Vivo},
    {".huawei", HuaWei},
    {".mi", Xiaomi},
    {".tx", TX},
    {".uc", UC},
    {".mz", MZ},
    {".m4399", M4399},
    {".m3839", HYKB},
    {".samsung", Samsung},
    {".baidu", Baidu},
    {".nubia", Nubia},
    {".qihoo", Qihoo360},
    {".yyh", YYH},
    {".ylh", YLH},
    {".meta", M233},
    {".honor", Honor},
    {"taptap", TapTap},
    {".aibei", TapTap},
    {".tt", TapTap},
    {".quick", TapTap},
    {"&ios&", IOS_CN},
    {"googleplay", GooglePlay},
    {".ggplay", GooglePlay},
    {".gg10", GooglePlay},
    {".gpglobal", GooglePlay},
};

/// The overseas iOS store, as its builds write its name.
constexpr std::string_view kOverseasIOSName = "IOSHW";

ChannelID ParseChannel(std::string_view text) {
    if (text == kOverseasIOSName) return IOS_EN;
    for (const Enumerator& known : EnumeratorsOf(None)) {
        if (known.name == text) return static_cast<ChannelID>(known.value);
    }
    return static_cast<ChannelID>(TryParseInt(text).value_or(0));
}

bool ChannelIsOneOf(std::initializer_list<ChannelID> channels) {
    return std::ranges::count(channels, Tools::Channel()) > 0;
}

}  // namespace

ChannelID Tools::Channel() {
    ChannelID& cached = PerWorld<Statics>().channelID;
    if (cached != None) return cached;

    const std::string name = BuildSetting::ChannelName();
    if (name.empty()) return Other;
    const ChannelID named = ParseChannel(name);
    cached = named == None || named == Other ? GetChannel() : named;
    return cached;
}

ChannelID Tools::GetChannel() {
    const std::string package = ToLower(Host::Current().PackageName());
    for (const auto& [mark, channel] : kPackageRules) {
        if (mark.starts_with('.') ? Contains(package, mark) : package == mark) return channel;
    }
    return Other;
}

void Tools::SetChannelID(ChannelID id) {
    PerWorld<Statics>().channelID = id;
    LogInfo("-------Set渠道ID:{}", static_cast<int>(id));
}

bool Tools::IsHardCore() { return ChannelIsOneOf({Honor, Oppo, Vivo, HuaWei, Xiaomi}); }

bool Tools::IsMiniGame() { return ChannelIsOneOf({ByteMini, WxMini, VivoMini, QQMini}); }

bool Tools::IsGooglePlayOrIOS() { return ChannelIsOneOf({IOS_EN, IOS_CN, GooglePlay}); }

bool Tools::IsShowLuckyBtn() { return !ChannelIsOneOf({HuaWei, Xiaomi}); }

bool Tools::IsDev() { return Settings::Flag("developerMode"); }

}  // namespace Quenby::Q_SDK
