/*
 * Assembles the build's settings from two sources and keeps them per world. The first call to
 * Setting reads the built-in text and then lays the host setting over it; later calls return the
 * same record until ReLoad drops it. The static getters all go through Setting, so any of them may
 * trigger that first read.
 */
#include "core/lib/BuildSetting.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Serialize.h"
#include "engine/scene/World.h"
#include "host/Settings.h"

namespace Quenby {
namespace {

constexpr std::string_view kRecordName = "BuildSet";
constexpr int kDbOn = 500;

struct Statics {
    std::optional<BuildSetting> setting;
};

/// A source that cannot be read changes nothing.
void Overlay(BuildSetting& setting, const std::function<Value()>& source) {
    try {
        // Works on a copy, so a source that fails halfway leaves no partly read values behind.
        BuildSetting changed = setting;
        ReadValue(TypeOf<BuildSetting>(), &changed, source());
        setting = std::move(changed);
    } catch (const Error& error) {
        LogError("{} cannot be read: {}", kRecordName, error.what());
    }
}

BuildSetting ReadSetting() {
    BuildSetting setting;
    const Shared<TextAsset> text = LoadBuiltin<TextAsset>(kRecordName);
    if (text && !text->Text().empty()) Overlay(setting, [&] { return ParseJson(text->Text()); });
    // Must come second so that the host's values win over the built-in ones.
    Overlay(setting, [] { return Settings::Get(kRecordName); });
    return setting;
}

}  // namespace

Enumerators Q_SDK::EnumeratorsOf(ChannelID) {
    return {
        {"None", 0},        {"Oppo", 1},    {"Vivo", 2},        {"HuaWei", 3},    {"Xiaomi", 4},        {"TX", 5},
        {"UC", 6},          {"MZ", 7},      {"M4399", 8},       {"Samsung", 9},   {"Baidu", 10},        {"Nubia", 11},
        {"Qihoo360", 12},   {"YYH", 13},    {"TapTap", 14},     {"HYKB", 15},     {"YLH", 16},          {"M233", 17},
        {"IOS_EN", 30},     {"IOS_CN", 31}, {"GooglePlay", 40}, {"JMT", 50},      {"Bytedance_Ad", 51}, {"Honor", 52},
        {"ByteMini", 60},   {"WxMini", 61}, {"QQMini", 62},     {"VivoMini", 63}, {"OppoMini", 64},     {"Other", 90},
        {"WhiteFree", 100}, {"YueYu", 300}};
}

std::string Q_SDK::NameOf(ChannelID channel) {
    // The argument only selects the overload; the full list comes back. 40 gives "GooglePlay",
    // while 18 has no entry and gives "18".
    for (const Enumerator& known : EnumeratorsOf(channel)) {
        if (known.value == static_cast<int>(channel)) return std::string(known.name);
    }
    return std::to_string(static_cast<int>(channel));
}

void BuildSetting::Describe(Class<BuildSetting>& c) {
    c.Field("db", &BuildSetting::db)
        .Field("isAppBundle", &BuildSetting::isAppBundle)
        .Field("customArgs", &BuildSetting::customArgs)
        .Field("expTime", &BuildSetting::expTime)
        .Field("privacyUrl", &BuildSetting::privacyUrl)
        .Field("termsUrl", &BuildSetting::termsUrl)
        .Field("channelName", &BuildSetting::channelName);
}

BuildSetting& BuildSetting::Setting() {
    std::optional<BuildSetting>& setting = PerWorld<Statics>().setting;
    if (!setting) setting = ReadSetting();
    return *setting;
}

// Destroys the kept record, so a reference obtained from Setting must not be used afterwards. The
// next access reads both sources again.
void BuildSetting::ReLoad() { PerWorld<Statics>().setting.reset(); }

void BuildSetting::Save(const std::string& projectFolder) {
    // Writes the record in memory, which includes the host's values and any changes made through
    // Setting, not just the built-in text.
    const std::string json = WriteJson(ToValue(Setting()));
    Files::Replace(Files::Join(projectFolder, "Assets/Resources/BuildSet.txt"), json, WorldDisk());
    Files::Remove(Files::Join(projectFolder, "Project/Resources/BuildSet.txt"), WorldDisk());
    LogInfo("BuildSetting=> {}", json);
}

// Only exactly 500 counts as on; any other number, including 1, is off.
bool BuildSetting::IsDB() { return Setting().db == kDbOn; }

}  // namespace Quenby
