#include "online/auth/Authentication.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "core/lib/AesGcm.h"
#include "core/lib/DelayCallAction.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "host/Settings.h"
#include "online/auth/AuthData.h"
#include "online/auth/Authentication_Flow.h"
#include "sdk/bridge/AndroidJavaClassMgr.h"

namespace Quenby {
namespace {

constexpr const char* kTag = "[实名认证]===";
constexpr const char* kRequestError = "实名认证接口 请求错误";
constexpr const char* kSettingsPath = "/api/get_authentication_setting.php";
constexpr float kSettingsRetrySeconds = 3;

struct Statics {
    std::string secretKey, appID, bizId;
    bool isTest = false;
};

Statics& Credentials() { return PerWorld<Statics>(); }

void Info(const std::string& message) { Log::i(kTag + message); }

std::string RealName(std::string_view name) { return Settings::Text(fmt::format("compliance.realName.{}", name)); }

float RequestSeconds() { return static_cast<float>(Settings::Number("compliance.requestSeconds", 15)); }

/// The check host, the query host, or the test host when a test code is given in test mode.
std::string Address(const char* host, const std::string& testCode, const std::string& path,
                    const std::string& testPath) {
    if (Authentication::IsTest() && !testCode.empty())
        return RealName("testHost") + testPath + testCode;
    return RealName(host) + path;
}

/// The trusted time in seconds, with the three characters that the service expects after it.
std::string Timestamps() { return fmt::format("{}123", Tools::GetServerTime()); }

void Send(WebMethod method, std::string url, WebHeaders headers, std::string body,
          Callback<const WebResponse&> done) {
    WebRequest::Send({.method = method,
                      .url = std::move(url),
                      .headers = std::move(headers),
                      .body = std::move(body),
                      .timeout = RequestSeconds()},
                     std::move(done));
}

/// Signs the request as the service checks it: `ai` first when a query names one, then the service's ids, the time
/// and the body.
void SendSigned(WebMethod method, std::string url, const std::string& ai, std::string body,
                Callback<const WebResponse&> done) {
    const std::string timestamps = Timestamps();
    std::vector<std::pair<std::string, std::string>> signed_;
    if (!ai.empty()) signed_.emplace_back("ai", ai);
    signed_.insert(signed_.end(), {{"appId", Authentication::AppID()},
                                   {"bizId", Authentication::BizId()},
                                   {"timestamps", timestamps}});
    const WebHeaders headers{{"Content-Type", "application/json;charset=utf-8"},
                             {"appId", Authentication::AppID()},
                             {"bizId", Authentication::BizId()},
                             {"timestamps", timestamps},
                             {"sign", Authentication::Sign(Credentials().secretKey, signed_, body)}};
    Send(method, std::move(url), headers, std::move(body), std::move(done));
}

Authentication::ResponseData FailedReply() { return {.errmsg = kRequestError}; }

/// Hands the reply on parsed, and a failed request as FailedReply. The log gets `failure`, or `verb` and what the reply
/// may show.
Callback<const WebResponse&> Answering(const char* verb, const char* failure, Authentication::Answer callAction) {
    return Unowned([verb, failure, callAction](const WebResponse& response) {
        if (!response.IsOk()) {
            Info(failure);
            return callAction(FailedReply());
        }
        Info(fmt::format("{}: {}", verb, Authentication::ForLog(response.body)));
        callAction(Authentication::Parse(response.body));
    });
}

/// The encrypted body; nothing, with a warning, while the secret key is not a usable one.
std::optional<std::string> Sealed(const Value& inner) {
    try {
        return Authentication::Body(inner);
    } catch (const Error&) {
        LogWarning("{}the secret key of the real-name service is not set (compliance.realName.secretKey)", kTag);
        return {};
    }
}

}  // namespace

AuthenticationAsset AuthenticationAsset::GetConfig() {
    AuthenticationAsset asset;
    asset.netCfg = static_cast<int>(Settings::Number("compliance.realName.netCfg", 99));
    asset.appID = RealName("appID");
    asset.secretKey = RealName("secretKey");
    asset.bizId = RealName("bizId");
    asset.isTest = Settings::Flag("compliance.realName.isTest");
    asset.appID_test = RealName("appID_test");
    asset.secretKey_test = RealName("secretKey_test");
    asset.bizId_test = RealName("bizId_test");
    return asset;
}

const std::string& Authentication::AppID() { return Credentials().appID; }
const std::string& Authentication::BizId() { return Credentials().bizId; }
bool Authentication::IsTest() { return Credentials().isTest; }

bool Authentication::InitConfig() {
    const AuthenticationAsset asset = AuthenticationAsset::GetConfig();
    Statics& now = Credentials();
    if (asset.isTest) {
        now.secretKey = asset.secretKey_test;
        now.appID = asset.appID_test;
        now.bizId = asset.bizId_test;
        now.isTest = true;
        Info("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
    } else if (now.secretKey.empty() || now.appID.empty() || now.bizId.empty()) {
        now.secretKey = asset.secretKey;
        now.appID = asset.appID;
        now.bizId = asset.bizId;
    }
    return true;
}

std::string Authentication::Sign(const std::string& secretKey,
                                 const std::vector<std::pair<std::string, std::string>>& signed_,
                                 const std::string& body) {
    std::string text = secretKey;
    for (const auto& [name, value] : signed_) text += name + value;
    text += body;
    return Crypto::ToHex(Crypto::Sha256(text));
}

std::string Authentication::Body(const Value& inner) {
    Value outer;
    outer.Set("data", Core::AesGcm::Encrypt(WriteJson(inner), Credentials().secretKey));
    return WriteJson(outer);
}

Authentication::ResponseData Authentication::Parse(const std::string& text) {
    ResponseData data{.errmsg = text};
    try {
        const Value reply = ParseJson(text);
        const Value* errcode = reply.Find("errcode");
        if (!errcode) return data;
        data.errcode = errcode->AsInt();
        const Value* result = reply["data"].Find("result");
        if (data.errcode == 0 && result && result->IsObject()) {
            if ((*result)["pi"].IsString()) data.pi = (*result)["pi"].AsString();
            if ((*result)["status"].IsNumber()) data.status = (*result)["status"].AsInt();
        }
    } catch (const Error&) {
        // Not an answer: the defaults stand.
    }
    return data;
}

std::string Authentication::ForLog(const std::string& text) {
    const ResponseData data = Parse(text);
    if (data.errcode == -1) return fmt::format("not an answer ({} bytes)", text.size());
    return fmt::format("errcode {} status {} pi {}", data.errcode, data.status, data.pi.empty() ? "none" : "***");
}

void Authentication::GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai,
                               Answer callAction, const std::string& testCode) {
    if (name.empty() || cardID.empty() || cardID.size() != 18) {
        callAction({.errcode = -2, .errmsg = "姓名或身份证号不正确"});
        return;
    }
    if (!InitConfig()) return;

    Value inner;
    inner.Set("name", name);
    inner.Set("idNum", cardID);
    inner.Set("ai", ai);
    const std::string url =
        Address("checkHost", testCode, "/idcard/authentication/check", "/test/authentication/check/");
    const std::optional<std::string> sealed = Sealed(inner);
    if (!sealed) {
        callAction(FailedReply());
        return;
    }
    NativeLoadingDialog::ShowLoading({}, {});
    SendSigned(WebMethod::Post, url, {}, *sealed, Answering("Post", kRequestError, std::move(callAction)));
}

void Authentication::QueryIdCard(const std::string& ai, Answer callAction, const std::string& testCode) {
    if (!InitConfig()) return;
    const std::string url = Address("queryHost", testCode, "/idcard/authentication/query?ai=",
                                    "/test/authentication/query/") +
                            (IsTest() && !testCode.empty() ? "?ai=" : "") + ai;
    // The address holds the hash of the identity number, so only its path is logged.
    Info("Get:" + UrlForLog(url));
    SendSigned(WebMethod::Get, url, ai, {}, Answering("Get", "实名认证结果查询接口 请求错误", std::move(callAction)));
}

void Authentication::Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode) {
    if (!InitConfig()) return;
    Value record;
    record.Set("no", 1);
    record.Set("si", Tools::md5(RealName("salt") + ai));
    record.Set("bt", bt);
    record.Set("ot", static_cast<std::int64_t>(std::llround(Time::DeviceTime())));
    if (IsTest()) record.Set("di", RealName("testDeviceId"));
    record.Set("ct", IsTest() ? 2 : 0);
    record.Set("pi", pi);
    Value inner;
    inner.Set("collections", Value::Array{record});

    const std::string url =
        Address("queryHost", testCode, "/behavior/collection/loginout", "/test/collection/loginout/");
    Info("Post:" + UrlForLog(url));
    const std::optional<std::string> sealed = Sealed(inner);
    if (!sealed) return;
    SendSigned(WebMethod::Post, url, {}, *sealed, Unowned([](const WebResponse& response) {
                   Info(response.IsOk() ? ForLog(response.body) : kRequestError);
               }));
}

namespace {

void AskForSettings(int attempt);

void SettingsAnswered(int attempt, const WebResponse& response) {
    if (response.IsOk()) {
        if (Tools::IsDev()) Info("==get_authentication_setting: " + fmt::format("{} bytes", response.body.size()));
        Authentication::ApplySettings(response.body);
    } else if (attempt == 0) {
        AskForSettings(1);
    } else {
        DelayCallAction::Instance().DelayStart(kSettingsRetrySeconds, Unowned([] { Authentication::RequestSettings(); }));
    }
}

void AskForSettings(int attempt) {
    const std::string url = Settings::Text("compliance.webSite") + kSettingsPath;
    Send(WebMethod::Get, url, {{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}}, {},
         Unowned([attempt](const WebResponse& response) { SettingsAnswered(attempt, response); }));
}

}  // namespace

void Authentication::RequestSettings() {
    if (AuthData::IsUseAuthUser() && !AuthData::IsAuthenticationSuc() && AuthData::GetPi().empty()) {
        AskForSettings(0);
        return;
    }
    Authentication_Flow::SetReqAuthenticationOk();
}

void Authentication::ApplySettings(const std::string& text) {
    try {
        const Value reply = ParseJson(text);
        const int tag = AuthenticationAsset::GetConfig().netCfg;
        const Value::Array none;
        const Value::Array& entries = reply["data"].IsArray() ? reply["data"].AsArray() : none;
        const Value* chosen = nullptr;
        for (const Value& entry : entries) {
            const bool wanted = tag == 99 ? entry["name"] == Value("universal") : false;
            if (wanted) {
                chosen = &entry;
                break;
            }
        }
        // Tags of the maker's other titles are not this game's; any of them takes the first entry.
        if (tag != 99 && !entries.empty()) chosen = &entries.front();
        if (chosen) {
            Statics& now = Credentials();
            for (auto [name, field] : {std::pair{"appID", &Statics::appID}, std::pair{"secretKey", &Statics::secretKey},
                                       std::pair{"bizId", &Statics::bizId}}) {
                if ((*chosen)[name].IsString()) now.*field = (*chosen)[name].AsString();
            }
        }
        Authentication_Flow::SetReqAuthenticationOk();
        if (reply["selfAntiAddiction"].IsBool()) Authentication_Flow::SetUseSelf(reply["selfAntiAddiction"].AsBool());
    } catch (const Error&) {
        Info("the real-name settings cannot be read, and the configured ones stay");
        Authentication_Flow::SetReqAuthenticationOk();
    }
}

}  // namespace Quenby
