#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/lib/Singleton.h"
#include "online/cloud/CosArgs.h"

namespace Quenby {

/// One question for the current time, put to the maker's time endpoints. A first answer that took 10 s or more is
/// asked for once more, since the key service would find it stale.
class CosTime {
public:
    /// `action` gets unix seconds, or 0 when no endpoint answered with a time.
    static void GetTime(const std::string& region, std::function<void(std::int64_t)> action);

    static constexpr int kSlowSeconds = 10;
};

/// The body of a key request: {"action": "put" or "get", "credential": ...}.
class COSPostData {
public:
    /// The credential is the prefix, the time and the access path, encrypted under the key of the settings.
    static std::string GetBytes(std::int64_t time, const std::string& accessPath, const std::string& action);
    /// Base64 of AES-128-ECB with PKCS#7; nothing for an empty text.
    static std::optional<std::string> AesEncrypt_ECB(const std::string& text, const std::string& key);
    static std::optional<std::string> AesDecrypt_ECB(const std::string& text, const std::string& key);
    /// The settings "cloud.credentialPrefix" and "userRecord.key".
    static std::string Prefix();
    static std::string Key();
};

/// Trades the current time for temporary credentials at the key service.
class CosToken {
public:
    /// `kind` "put" asks for upload rights, anything else for download rights. `action` gets the request filled in
    /// with its own credentials and object key, or nothing after any failure. A reply without all three credentials,
    /// or with credentials that have already expired, is a failure.
    static void GetToken(CosArgs request, const std::string& kind, std::function<void(std::optional<CosArgs>)> action);

    /// Reads a key reply into `request`; false when it is not one that grants anything. `why` says what was wrong.
    static bool ReadReply(const std::string& body, std::int64_t askedAt, CosArgs& request, std::string& why);
};

/// The host's loading dialog while cloud storage works.
class CosTips : public Core::Singleton<CosTips> {
public:
    void ShowLoading(const std::string& step, bool show);
    void HideLoading();
};

/// The analytics event of cloud storage's failures.
class CosAnalytics {
public:
    /// Sends nothing for an empty message.
    static void CosExc(const std::string& kind, const std::string& message);
};

}  // namespace Quenby
