#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/net/WebRequest.h"

namespace Quenby {

class Value;

/// The credentials of the real-name service, from the settings "compliance.realName". A setting is the desktop's
/// stand-in for the configuration asset, so the asset is never missing.
struct AuthenticationAsset {
    /// 99 (通用) takes the settings reply's entry "universal".
    int netCfg = 99;
    std::string appID, secretKey, bizId;
    bool isTest = false;
    std::string appID_test, secretKey_test, bizId_test;

    static AuthenticationAsset GetConfig();
};

/// The client of the real-name verification interface: a check of a name and identity number, the query of a pending
/// one, and reports of play. Every request is signed and its body encrypted under the secret key. Nothing that it
/// logs holds a credential, a name, an identity number or `pi`.
class Authentication {
public:
    struct ResponseData {
        int errcode = -1;
        int status = -1;
        std::string pi;
        std::string errmsg;
    };
    using Answer = Callback<const ResponseData&>;

    /// Answers exactly once. `ai` is the MD5 of the identity number in lower-case hexadecimal.
    static void GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai, Answer callAction,
                          const std::string& testCode = {});
    static void QueryIdCard(const std::string& ai, Answer callAction, const std::string& testCode = {});
    /// `bt` is 1 at the start of play, 0 at its end; the reply is only logged.
    static void Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode = {});
    static bool InitConfig();

    /// The settings request, once per start after the first scene: it may replace the credentials, says whether the
    /// game's own pop-up is forced, and lets the flow go on.
    static void RequestSettings();
    /// Applies the text of a settings reply.
    static void ApplySettings(const std::string& text);

    /// The signature of the headers: SHA-256 in hexadecimal of the secret key, the signed parameters' names and values
    /// in order, and the body.
    static std::string Sign(const std::string& secretKey, const std::vector<std::pair<std::string, std::string>>& signed_,
                            const std::string& body);
    /// A reply's text read as the service's answer.
    static ResponseData Parse(const std::string& text);
    /// Only whether the text was an answer, its codes, and whether it held a `pi`: what the log may show of a reply.
    static std::string ForLog(const std::string& text);

    static const std::string& AppID();
    static const std::string& BizId();
    static bool IsTest();

    /// The body sent: {"data": the inner object, encrypted}. A secret key that is not 32 hexadecimal digits raises
    /// an Error.
    static std::string Body(const Value& inner);
};

}  // namespace Quenby
