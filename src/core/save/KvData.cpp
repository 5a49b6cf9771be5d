/*
 * Keeps texts by key in up to three back ends: a file per key, SQLite through SqlMgr, and the
 * preferences. BackEnds turns the save type into an ordered list; SetString writes to each back
 * end on it, while GetString asks them in turn and stops at the first answer that differs from the
 * default. The typed setters and getters convert to and from text around those two, so a default
 * makes the same trip as a stored value.
 */
#include "core/save/KvData.h"

#include <vector>

#include "core/lib/EngineExtensions.h"
#include "core/lib/EventCenter.h"
#include "core/lib/FileUtil.h"
#include "core/lib/Log.h"
#include "core/save/SqlData.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

namespace Quenby {
namespace {

// saveType() and fileSavePath() hand out references into this, so an assignment through them takes
// effect at the next read or write.
struct Config {
    KvDataSaveType saveType = KvDataSaveType::Default;
    std::string fileSavePath;
};

}  // namespace

KvDataSaveType& KvDataConfig::saveType() { return PerWorld<Config>().saveType; }
std::string& KvDataConfig::fileSavePath() { return PerWorld<Config>().fileSavePath; }

namespace Core {
namespace {

enum class BackEnd { File, Sql, Prefs };

/// In the order of reading. Only these combinations of the flags mean anything.
std::vector<BackEnd> BackEnds() {
    using enum BackEnd;
    // The numbers are sums of flags: 10 is File 8 plus Preferences 2, and 3 is the same pair with
    // Default 1 in place of File. NotSave, 100, ends in the default branch, whose empty list makes
    // SetString write nothing and GetString return its default.
    switch (static_cast<int>(KvDataConfig::saveType())) {
        case 1:
        case 8:
        case 9: return {File};
        case 2: return {Prefs};
        case 3:
        case 10: return {File, Prefs};
        case 4: return {Sql};
        case 5:
        case 12: return {File, Sql};
        case 6: return {Sql, Prefs};
        case 14: return {File, Sql, Prefs};
        default: return {};
    }
}

/// Nothing, with an error in the log, when the key can have no file.
std::optional<std::string> FileOf(const std::string& key) {
    if (KvDataConfig::fileSavePath().empty()) {
        Log::e("未配置存档路径");
        return std::nullopt;
    }
    if (!Files::IsPlainName(key)) {
        Log::e(fmt::format("The key \"{}\" is not a plain file name", key));
        return std::nullopt;
    }
    return Files::Join(KvDataConfig::fileSavePath(), key);
}

void WriteToFile(const std::string& key, const std::string& value) {
    const std::optional<std::string> path = FileOf(key);
    std::string failure;
    // Without a path FileOf has already reported why, so the error event is sent just for a write
    // that fails.
    if (!path || FileUtil::WriteFileByPath(*path, value, failure)) return;
    EventCenter::SendEvent(EventCenterName::OnUserDataSignError);
    Log::e(failure);
}

std::string ReadFromFile(const std::string& key, const std::string& defaultValue) {
    const std::optional<std::string> path = FileOf(key);
    if (!path) return defaultValue;
    RunGuarded(nullptr, [] { Files::MakeFolder(KvDataConfig::fileSavePath()); });
    // A missing file gives the default, which GetString takes as a sign to ask the next back end.
    return Files::IsFile(*path) ? FileUtil::ReadFileByPath(*path) : defaultValue;
}

}  // namespace

void KvData::SetString(const std::string& key, const std::string& value) {
    std::vector<BackEnd> backEnds = BackEnds();
    // The one combination that is written in another order than it is read.
    if (KvDataConfig::saveType() == (KvDataSaveType::Preferences | KvDataSaveType::File))
        std::ranges::reverse(backEnds);
    for (const BackEnd backEnd : backEnds) {
        switch (backEnd) {
            case BackEnd::File: WriteToFile(key, value); break;
            case BackEnd::Sql: SqlMgr::Instance().SetString(key, value); break;
            case BackEnd::Prefs: Preferences::SetString(key, value); break;
        }
    }
}

std::string KvData::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = defaultValue;
    for (const BackEnd backEnd : BackEnds()) {
        switch (backEnd) {
            case BackEnd::File: value = ReadFromFile(key, defaultValue); break;
            case BackEnd::Sql: value = SqlMgr::Instance().GetString(key, defaultValue); break;
            case BackEnd::Prefs: value = Preferences::GetString(key, defaultValue); break;
        }
        // An answer equal to the default counts as a miss: with a default of "0", a file that
        // holds "0" still leads on to the preferences.
        if (value != defaultValue) break;
    }
    return value;
}

void KvData::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
void KvData::SetLong(const std::string& key, std::int64_t value) { SetString(key, std::to_string(value)); }
// fmt gives the shortest digits that stand for the same float, so 0.1f is kept as "0.1".
void KvData::SetFloat(const std::string& key, float value) { SetString(key, fmt::format("{}", value)); }
void KvData::SetBool(const std::string& key, bool value) { SetString(key, value ? "1" : "0"); }

int KvData::GetInt(const std::string& key, int defaultValue) {
    return ToInt(GetString(key, std::to_string(defaultValue)));
}

std::int64_t KvData::GetLong(const std::string& key, std::int64_t defaultValue) {
    return ToLong(GetString(key, std::to_string(defaultValue)));
}

float KvData::GetFloat(const std::string& key, float defaultValue) {
    return ToFloat(GetString(key, fmt::format("{}", defaultValue)));
}

bool KvData::GetBool(const std::string& key, bool defaultValue) {
    // Just the text "1" is true; a stored "true" or "2" gives false, even where the default is
    // true.
    return GetString(key, defaultValue ? "1" : "0") == "1";
}

bool KvData::HasKey(const std::string& key) { return SqlMgr::Instance().HasKey(key) || Preferences::HasKey(key); }

}  // namespace Core
}  // namespace Quenby
