#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Class.h"

namespace Quenby {
namespace Q_SDK {

/// The store or publisher that a build is made for.
enum class ChannelID {
    None = 0,
    Oppo = 1,
    Vivo = 2,
    HuaWei = 3,
    Xiaomi = 4,
    TX = 5,
    UC = 6,
    MZ = 7,
    M4399 = 8,
    Samsung = 9,
    Baidu = 10,
    Nubia = 11,
    Qihoo360 = 12,
    YYH = 13,
    TapTap = 14,
    HYKB = 15,
    YLH = 16,
    M233 = 17,
    IOS_EN = 30,
    IOS_CN = 31,
    GooglePlay = 40,
    JMT = 50,
    Bytedance_Ad = 51,
    Honor = 52,
    ByteMini = 60,
    WxMini = 61,
    QQMini = 62,
    VivoMini = 63,
    OppoMini = 64,
    Other = 90,
    WhiteFree = 100,
    YueYu = 300,
};
Enumerators EnumeratorsOf(ChannelID);
/// The number as text for one without a name.
std::string NameOf(ChannelID channel);

}  // namespace Q_SDK

using Q_SDK::ChannelID;

namespace Core {

/// The switches of one build: the built-in text "BuildSet", with the setting of the same name laid over it.
struct BuildSetting {
    int db = 0;
    bool isAppBundle = false;
    std::string customArgs;
    std::int64_t expTime = 0;
    std::string privacyUrl;
    std::string termsUrl;
    std::string channelName;

    static void Describe(Class<BuildSetting>& c);

    /// Read on first use and kept.
    static BuildSetting& Setting();
    static void ReLoad();
    /// For build tools: writes the record into a project's folder.
    static void Save(const std::string& projectFolder);

    static bool IsDB();
    static bool IsAppBundle() { return Setting().isAppBundle; }
    static std::string CustomArgs() { return Setting().customArgs; }
    static std::int64_t expiration_time() { return Setting().expTime; }
    static std::string PrivacyUrl() { return Setting().privacyUrl; }
    static std::string TermsUrl() { return Setting().termsUrl; }
    static std::string ChannelName() { return Setting().channelName; }
};

}  // namespace Core

using Core::BuildSetting;

}  // namespace Quenby
