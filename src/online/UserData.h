#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quenby {
namespace Core {

/// The player's record that outlives the saves: identity, play time and starts. It is one small encrypted file, which
/// every change replaces whole, and also the player's user object in the cloud.
class UserData {
public:
    /// The shared record, read on first use and with `reload`. A file that cannot be understood is set aside, and an
    /// empty record takes its place.
    static std::shared_ptr<UserData> GetData(bool reload = false);
    /// What the file holds now; nothing when it is missing, empty or not understood.
    static std::optional<UserData> ParseData();
    /// The same for the text of such a file, encrypted or plain.
    static std::optional<UserData> Parse(std::string_view text);
    static std::string FilePath();
    /// The setting "userRecord.key".
    static std::string Key();

    void SetTkId(std::string value);
    void SetIDName(std::string value);
    void SetIDNumber(std::string value);
    void AddTotalTime(int seconds);
    void AddStartCount();
    /// A failure is logged, and the record stays in memory.
    void Save();

    /// To and from Base64; nothing for an empty text. A bad key or cipher text raises an Error.
    static std::optional<std::string> AesEncrypt_ECB(std::string_view text, std::string_view key);
    static std::optional<std::string> AesDecrypt_ECB(std::string_view text, std::string_view key);

    /// The MD5 of the analytics device id.
    std::optional<std::string> tkId;
    std::optional<std::string> idName;
    std::optional<std::string> idNumber;
    std::optional<std::string> authID;
    /// In seconds.
    int gameTotalTime = 0;
    int startCount = 0;
    int type = 0;

private:
    /// The file could be neither read nor set aside, so it must not be written over yet.
    bool m_FileIsInTheWay = false;
};

}  // namespace Core

using Core::UserData;

}  // namespace Quenby
