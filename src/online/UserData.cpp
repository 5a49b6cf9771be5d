#include "online/UserData.h"

#include <limits>

#include "core/lib/FileUtil.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"
#include "host/Settings.h"

namespace Quenby::Core {
namespace {

struct Statics {
    std::shared_ptr<UserData> record;
};

constexpr std::pair<const char*, std::optional<std::string> UserData::*> kTexts[] = {{"tkId", &UserData::tkId},
                                                                                     {"idName", &UserData::idName},
                                                                                     {"idNumber", &UserData::idNumber},
                                                                                     {"authID", &UserData::authID}};
constexpr std::pair<const char*, int UserData::*> kNumbers[] = {
    {"gameTotalTime", &UserData::gameTotalTime}, {"startCount", &UserData::startCount}, {"type", &UserData::type}};

std::string JsonOf(const UserData& record) {
    Value json;
    for (const auto& [name, field] : kTexts) json.Set(name, record.*field ? Value(*(record.*field)) : Value());
    for (const auto& [name, field] : kNumbers) json.Set(name, record.*field);
    return WriteJson(json);
}

UserData RecordOf(const Value& json) {
    if (!json.IsObject()) Fail("not a record");
    UserData record;
    for (const auto& [name, field] : kTexts) {
        if (!json[name].IsNull()) record.*field = json[name].AsString();
    }
    for (const auto& [name, field] : kNumbers) {
        if (!json[name].IsNull()) record.*field = json[name].AsInt();
    }
    return record;
}

/// False when the file is there and no copy of it could be kept.
bool SetFileAside() {
    const std::string path = UserData::FilePath();
    if (!Files::IsFile(path)) return true;
    return RunGuarded(nullptr, [&path] {
        LogWarning("The user record cannot be read, and a new one is begun. The old one is kept as {}",
                   Folders::KeepDamaged(path));
    });
}

int SaturatingSum(int total, int more) { return std::min(total, std::numeric_limits<int>::max() - more) + more; }

}  // namespace

std::string UserData::FilePath() { return Files::Join(Folders::Persistent(), "quenby/quenby.data"); }

std::string UserData::Key() { return Settings::Text("userRecord.key"); }

std::shared_ptr<UserData> UserData::GetData(bool reload) {
    std::shared_ptr<UserData>& record = PerWorld<Statics>().record;
    if (record && !reload) return record;

    const std::optional<UserData> stored = ParseData();
    record = std::make_shared<UserData>(stored.value_or(UserData{}));
    record->m_FileIsInTheWay = !stored && !SetFileAside();
    return record;
}

std::optional<UserData> UserData::ParseData() {
    return Files::IsFile(FilePath()) ? Parse(FileUtil::ReadFileByPath(FilePath())) : std::nullopt;
}

std::optional<UserData> UserData::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        return RecordOf(ParseJson(text.starts_with('{') ? std::string(text) : AesDecrypt_ECB(text, Key()).value()));
    } catch (const std::exception&) {
        // The reason may quote the text, which holds the player's identity.
        return std::nullopt;
    }
}

void UserData::SetTkId(std::string value) {
    tkId = std::move(value);
    Save();
}

void UserData::SetIDName(std::string value) {
    idName = std::move(value);
    Save();
}

void UserData::SetIDNumber(std::string value) {
    idNumber = std::move(value);
    Save();
}

void UserData::AddTotalTime(int seconds) {
    if (seconds <= 0) return;
    gameTotalTime = SaturatingSum(gameTotalTime, seconds);
    Save();
}

void UserData::AddStartCount() {
    startCount = SaturatingSum(startCount, 1);
    Save();
}

void UserData::Save() {
    m_FileIsInTheWay = m_FileIsInTheWay && !SetFileAside();
    if (m_FileIsInTheWay) return;
    try {
        FileUtil::WriteFileByPath(FilePath(), AesEncrypt_ECB(JsonOf(*this), Key()).value());
    } catch (const Error& error) {
        LogError("The user record is not saved; see the setting userRecord.key: {}", error.what());
    }
}

std::optional<std::string> UserData::AesEncrypt_ECB(std::string_view text, std::string_view key) {
    if (text.empty()) return std::nullopt;
    return Crypto::ToBase64(Crypto::EncryptAesEcb(text, key));
}

std::optional<std::string> UserData::AesDecrypt_ECB(std::string_view text, std::string_view key) {
    if (text.empty()) return std::nullopt;
    return Crypto::DecryptAesEcb(Crypto::FromBase64(text), key);
}

}  // namespace Quenby::Core
