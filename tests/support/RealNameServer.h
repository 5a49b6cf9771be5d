#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace Quenby {

/// The other side of the compliance flow, on this machine: the real-name service (check, query, behaviour reports)
/// and the maker's site (real-name settings, holiday list). It checks every request as the real service would -
/// headers, signature, encrypted body, the hash of the number - and notes what is wrong in `Problems()`. It can
/// also be slow, silent, or wrong. All identities that tests give it are made up.
class RealNameServer {
public:
    /// How a route misbehaves.
    enum class Fault { None, Hang, Garbage, HalfBody, ServerError };

    struct Identity {
        std::string name, idNum;
        /// How many queries it takes to hear the verdict; above 0, the check itself answers "in progress".
        int pendingQueries = 0;
        /// 0 verified, 2 failed.
        int verdict = 0;
    };

    /// The credentials that it expects; they are test values, not anyone's.
    static constexpr const char* kAppId = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kSecretKey = "00112233445566778899aabbccddeeff";
    static constexpr const char* kBizId = "1234567890";

    RealNameServer();

    /// The settings that point the game at it, as JSON to lay over the shipped ones.
    std::string Settings() const;
    std::string Url(const std::string& path = {}) const { return m_Server.Url(path); }

    void Add(Identity identity);
    /// A fault for every request whose path starts with `path`; None clears it.
    void SetFault(const std::string& path, Fault fault);
    void SetSettingsReply(std::string body);
    void SetHolidayReply(std::string body);

    /// The decrypted check requests, oldest first: {"name", "idNum", "ai"}.
    std::vector<std::map<std::string, std::string>> Checks() const;
    int Count(const std::string& path) const;
    /// What it found wrong in what it was sent.
    std::vector<std::string> Problems() const;
    /// The pi that it gives to a verified identity.
    static std::string PiOf(const std::string& idNum);

private:
    ServerReply Answer(const ServedRequest& request);
    ServerReply Check(const ServedRequest& request);
    ServerReply Query(const ServedRequest& request);
    bool SignatureHolds(const ServedRequest& request, const std::vector<std::pair<std::string, std::string>>& signed_);
    std::optional<std::string> Decrypt(const ServedRequest& request);
    void Note(std::string problem);

    mutable std::mutex m_Mutex;
    std::map<std::string, Identity> m_ByAi;
    std::map<std::string, int> m_QueriesByAi;
    std::map<std::string, Fault> m_Faults;
    std::map<std::string, int> m_Counts;
    std::vector<std::map<std::string, std::string>> m_Checks;
    std::vector<std::string> m_Problems;
    std::string m_SettingsReply = R"({"data":[],"selfAntiAddiction":true})";
    std::string m_HolidayReply = R"({"holiday":[],"notrestday":[]})";
    LoopbackServer m_Server;
};

}  // namespace Quenby
