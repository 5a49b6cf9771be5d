/*
 * Turns typed values into text and back for two places that GameDataManager keeps: the open
 * chapter's operation store and the settings of the whole game. Operation values pass through
 * SaveString and GetString, while settings go through small constants that pair a key with a
 * fallback. In review mode the chapter number is read from and written to memory, and the saved
 * one stays as it was.
 */
#include "core/save/DataMgr.h"

#include "core/lib/EngineExtensions.h"
#include "core/lib/StringUtil.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"

namespace Quenby {
namespace {

struct Review {
    bool isOn = false;
    int chapter = 1;
};

// Text that does not parse as an integer gives the fallback, which is not written back: with no
// Gold stored, Get returns 0 and the file stays unchanged.
struct IntSetting {
    const char* key;
    int fallback;

    int Get() const { return TryParseInt(GameDataManager::GetSetttingData(key, "")).value_or(fallback); }
    void Set(int value) const { GameDataManager::SaveSetting(key, std::to_string(value)); }
};

// Matches the exact text: "True" is true and anything else, such as "1" or "true", is false, even
// for a setting whose fallback is true. An absent key compares the fallback's own text.
struct BoolSetting {
    const char* key;
    bool fallback;

    static const char* Text(bool value) { return value ? "True" : "False"; }
    bool Get() const { return GameDataManager::GetSetttingData(key, Text(fallback)) == Text(true); }
    void Set(bool value) const { GameDataManager::SaveSetting(key, Text(value)); }
};

constexpr IntSetting kNowChapter{"NowChapter", 1};
constexpr IntSetting kGold{"Gold", 0};
constexpr IntSetting kAdCount{"AdCount", 0};
constexpr IntSetting kLanguage{"Language", Languages::kUnset};
constexpr BoolSetting kOpenSound{"OpenSound", true};
constexpr BoolSetting kAppraise{"Appraise", false};
constexpr BoolSetting kGuideOK{"IsGuideOK", false};
constexpr BoolSetting kPrivacyOk{"IsPrivacyOk", false};
// Kept in the chapter's operation store and not in the settings, so each chapter has its own.
constexpr const char* kExitSceneName = "ExitSceneName";

bool IsDoneMark(std::string_view text) { return TryParseInt(text).value_or(0) > 0; }

}  // namespace

void DataMgr::SaveDo(const std::string& key, const std::string& value) { SaveString(key, value); }
void DataMgr::SaveInt(const std::string& key, int value) { SaveString(key, std::to_string(value)); }
void DataMgr::SaveString(const std::string& key, const std::string& value) { GameDataManager::SaveData(key, value); }
void DataMgr::SaveBool(const std::string& key, bool value) { SaveString(key, value ? "1" : "0"); }
void DataMgr::SaveFloat(const std::string& key, float value) { SaveString(key, fmt::format("{}", value)); }
void DataMgr::SaveLong(const std::string& key, std::int64_t value) { SaveString(key, std::to_string(value)); }

bool DataMgr::IsDo(const std::string& key) { return IsDoneMark(GetString(key)); }
int DataMgr::GetInt(const std::string& key, int defaultValue) {
    return TryParseInt(GetString(key)).value_or(defaultValue);
}
float DataMgr::GetFloat(const std::string& key, float defaultValue) { return ToFloat(GetString(key), defaultValue); }

bool DataMgr::GetBool(const std::string& key, bool defaultValue) {
    const std::string text = GetString(key);
    // "False", the text that BoolSetting writes, would read as true here. So does "-1", although
    // IsDo calls it not done.
    return text.empty() ? defaultValue : text != "0";
}

std::string DataMgr::GetString(const std::string& key, const std::string& defaultValue) {
    return GameDataManager::GetData(key, defaultValue);
}

void DataMgr::DeleteLast() { GameDataManager::DeleteLast(); }
std::string DataMgr::ExitSceneName() { return GetString(kExitSceneName); }
void DataMgr::SetExitSceneName(const std::string& name) { SaveString(kExitSceneName, name); }

bool DataMgr::IsReView() { return PerWorld<Review>().isOn; }
void DataMgr::SetIsReView(bool value) { PerWorld<Review>().isOn = value; }
int& DataMgr::reviewChapter() { return PerWorld<Review>().chapter; }

int DataMgr::NowChapter() { return IsReView() ? reviewChapter() : kNowChapter.Get(); }

void DataMgr::SetNowChapter(int chapter) {
    if (IsReView()) {
        // With 5 saved, setting 2 in review mode gives 2 until the mode ends, then 5 again.
        reviewChapter() = chapter;
    } else {
        kNowChapter.Set(chapter);
    }
}

int DataMgr::Gold() { return kGold.Get(); }
void DataMgr::SetGold(int gold) { kGold.Set(gold); }
int DataMgr::AdCount() { return kAdCount.Get(); }
void DataMgr::SetAdCount(int count) { kAdCount.Set(count); }
int DataMgr::Language() { return kLanguage.Get(); }

void DataMgr::SetLanguage(int index) {
    kLanguage.Set(index);
    // Comes after the setting is stored, so that Language() already gives the new index.
    LanguageManager::ApplyTextLanguage();
}

bool DataMgr::IsOpenSound() { return kOpenSound.Get(); }
void DataMgr::SetIsOpenSound(bool value) { kOpenSound.Set(value); }
bool DataMgr::IsAppraise() { return kAppraise.Get(); }
void DataMgr::SetIsAppraise(bool value) { kAppraise.Set(value); }
bool DataMgr::IsGuideOK() { return kGuideOK.Get(); }

void DataMgr::SetIsGuideOK(bool value) {
    // This mark goes to the open chapter's store and the flag below to the settings. Passing false
    // leaves an earlier mark in place.
    if (value) SaveDo("GuideEnd");
    kGuideOK.Set(value);
}

bool DataMgr::IsPrivacyOk() { return kPrivacyOk.Get(); }
void DataMgr::SetIsPrivacyOk(bool value) { kPrivacyOk.Set(value); }

// These marks lie outside the chapter archives, so clearing a chapter does not make a key count as
// unreported.
bool DataMgr::IsDoAnalysis(const std::string& key) { return IsDoneMark(GameDataManager::GetAnalysisData(key)); }
void DataMgr::SaveDoAnalysis(const std::string& key) { GameDataManager::SaveAnalysisData(key); }

}  // namespace Quenby
