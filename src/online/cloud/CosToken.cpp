#include "online/cloud/CosToken.h"

#include <memory>

#include "core/lib/HttpClient.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/time/Time.h"
#include "host/Settings.h"
#include "online/cloud/CosTransfer.h"
#include "online/time/HttpTimeClient.h"
#include "sdk/Masked.h"
#include "sdk/analytics/AnalyticsGA.h"
#include "sdk/bridge/AndroidJavaClassMgr.h"

namespace Quenby {
namespace {

using Core::HttpClient;
using Core::HttpRet;
using Q_SDK::Tools;

constexpr const char* kTag = "CosToken";

/// One time question under way: its answers outstanding, and the action until it has had its time.
struct TimeQuery : std::enable_shared_from_this<TimeQuery> {
    struct Source {
        std::string url;
        int (*parse)(std::string_view);
    };

    void Ask() {
        startTime = Time::RealNow();
        reqCount = 0;
        for (const Source& source : sources) {
            ++reqCount;
            HttpClient::Get(source.url, Unowned([self = shared_from_this(), source](const HttpRet& answer) {
                                self->Answered(source, answer);
                            }));
        }
    }

    void Answered(const Source& source, const HttpRet& answer) {
        --reqCount;
        if (!callBackTime) return;
        const std::int64_t time = answer.isOk() ? source.parse(answer.text()) : 0;
        if (time > 0) {
            if (Time::RealNow() - startTime >= CosTime::kSlowSeconds && --reTryCount > 0) return Ask();
            return Deliver(time);
        }
        if (reqCount > 0) return;
        Log::e(kTag, fmt::format("{} get time fail", UrlForLog(source.url)));
        CosAnalytics::CosExc("CosTimeError", answer.msg);
        Deliver(0);
    }

    void Deliver(std::int64_t time) { std::exchange(callBackTime, nullptr)(time); }

    std::vector<Source> sources;
    std::function<void(std::int64_t)> callBackTime;
    int reqCount = 0;
    double startTime = 0;
    int reTryCount = 2;
};

/// The time for a key request: trusted time where a user request may use it, else the time endpoints.
void TimeFor(const CosArgs& request, std::function<void(std::int64_t)> then) {
    if (request.type == CosArgs::Type::User && Tools::IsGetServerTime()) return then(Tools::GetServerTime());
    CosTime::GetTime(request.region, std::move(then));
}

std::string Member(const Value& reply, std::string_view name) {
    const Value* member = reply.Find(name);
    if (!member || member->IsNull()) return {};
    if (member->IsString()) return member->AsString();
    return member->IsNumber() ? WriteJson(*member) : std::string();
}

std::int64_t WholeNumber(const Value& reply, std::string_view name) {
    const Value* member = reply.Find(name);
    if (member && member->IsNumber()) return member->AsInt64();
    if (member && member->IsString()) return Tools::Str2Int(member->AsString());
    return 0;
}

void Refused(const std::string& why, const std::string& error) {
    Log::e(kTag, fmt::format("换取临时密钥失败! error:{}", why));
    CosAnalytics::CosExc("CosPostToken", error);
}

}  // namespace

void CosTime::GetTime(const std::string& region, std::function<void(std::int64_t)> action) {
    const auto query = std::make_shared<TimeQuery>();
    query->callBackTime = std::move(action);
    const auto add = [&query](const char* setting, int (*parse)(std::string_view)) {
        std::string url = Settings::Text(std::string("time.http.") + setting);
        if (!url.empty()) query->sources.push_back({std::move(url), parse});
    };
    if (region == "ap-hongkong") {
        add("plainText", HttpTimeClient::Akamai_Parse);
        add("international", HttpTimeClient::Quenby_Parse);
    } else {
        add("mainland", HttpTimeClient::Quenby_Parse);
    }
    if (query->sources.empty()) {
        // No time endpoint is configured: a time that two sources agreed on serves as well.
        if (Tools::IsGetServerTime()) return query->Deliver(Tools::GetServerTime());
        Log::e(kTag, "no time endpoint is configured (settings time.http), and no trusted time is known yet");
        return query->Deliver(0);
    }
    query->Ask();
}

std::string COSPostData::Prefix() { return Settings::Text("cloud.credentialPrefix"); }
std::string COSPostData::Key() { return Settings::Text("userRecord.key"); }

std::string COSPostData::GetBytes(std::int64_t time, const std::string& accessPath, const std::string& action) {
    const std::string credential = AesEncrypt_ECB(fmt::format("{}{}:{}", Prefix(), time, accessPath), Key()).value();
    Value body;
    body.Set("action", action);
    body.Set("credential", credential);
    return WriteJson(body);
}

std::optional<std::string> COSPostData::AesEncrypt_ECB(const std::string& text, const std::string& key) {
    if (text.empty()) return std::nullopt;
    return Crypto::ToBase64(Crypto::EncryptAesEcb(text, key));
}

std::optional<std::string> COSPostData::AesDecrypt_ECB(const std::string& text, const std::string& key) {
    if (text.empty()) return std::nullopt;
    return Crypto::DecryptAesEcb(Crypto::FromBase64(text), key);
}

std::string CosArgs::PutCosBytes(std::int64_t time) const {
    return COSPostData::GetBytes(time, GetAccessPath(), "put");
}
std::string CosArgs::GetCosBytes(std::int64_t time) const {
    return COSPostData::GetBytes(time, GetAccessPath(), "get");
}

std::string NameOf(CosArgs::Type type) {
    switch (type) {
        case CosArgs::Type::Data: return "Data";
        case CosArgs::Type::CrashLog: return "CrashLog";
        case CosArgs::Type::User: return "User";
    }
    return {};
}

std::string CosArgs::GetAccessPath() const {
    if (type == Type::User) return "user";
    if (unionID.empty()) {
        Log::e("用户唯一标识为空");
        return {};
    }
    if (bucket.find("Larkmoor") != std::string::npos) return unionID;
    std::string kind = NameOf(type);
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return projectName + "/" + kind + "/" + unionID;
}

bool CosToken::ReadReply(const std::string& body, std::int64_t askedAt, CosArgs& request, std::string& why) {
    Value reply;
    try {
        reply = ParseJson(body);
    } catch (const std::exception&) {
        why = "the reply is not JSON";
        return false;
    }
    if (!reply.IsObject()) {
        why = "the reply is not an object";
        return false;
    }
    request.err_msg = Member(reply, "err_msg");
    request.err_code = static_cast<int>(WholeNumber(reply, "err_code"));
    if (request.err_code > 0) {
        why = fmt::format("{}{}", request.err_msg, request.err_code);
        return false;
    }
    CosArgs granted = request;
    granted.secretid = Member(reply, "secretid");
    granted.secretkey = Member(reply, "secretkey");
    granted.token = Member(reply, "token");
    granted.start_time = WholeNumber(reply, "start_time");
    granted.expire_time = WholeNumber(reply, "expire_time");
    if (granted.secretid.empty() || granted.secretkey.empty() || granted.token.empty()) {
        why = "the reply grants no credentials";
        return false;
    }
    if (granted.expire_time > 0 && granted.expire_time <= askedAt) {
        why = fmt::format("the credentials expired at {}, before they were asked for at {}", granted.expire_time,
                          askedAt);
        return false;
    }
    granted.otherStr = body;
    request = std::move(granted);
    return true;
}

void CosToken::GetToken(CosArgs request, const std::string& kind, std::function<void(std::optional<CosArgs>)> action) {
    if (request.url.empty() && Settings::Text("cloud.mainland.keyUrl").empty()) {
        // As shipped, no storage is configured: that is no fault, and it fails as it would without a network.
        Log::w(kTag, "cloud storage has no key service configured (settings cloud.*.keyUrl)");
        return action(std::nullopt);
    }
    CosTips::Instance().ShowLoading("1", request.showLoading);
    Log::i("开始获取服务器时间");
    const std::string rights = kind == "put" ? "put" : "get";
    TimeFor(request, [request = std::move(request), rights, action = std::move(action)](std::int64_t time) mutable {
        if (time <= 0) {
            Log::e("服务器时间获取失败!");
            return action(std::nullopt);
        }
        const std::string accessPath = request.GetAccessPath();
        if (accessPath.empty()) return action(std::nullopt);
        CosTips::Instance().ShowLoading("2", request.showLoading);
        Log::i("开始换取临时密钥");
        const std::string url = request.url.empty() ? Settings::Text("cloud.mainland.keyUrl") : request.url;
        const auto answered = [request = std::move(request), time,
                               action = std::move(action)](const HttpRet& reply) mutable {
            if (!reply.isOk()) {
                Log::w(kTag, "tmpkey fail");
                Refused(reply.msg.empty() ? fmt::format("status {}", reply.code) : reply.msg, reply.msg);
                return action(std::nullopt);
            }
            std::string why;
            if (!ReadReply(reply.text(), time, request, why)) {
                Refused(why, request.err_msg.empty() ? why : request.err_msg);
                return action(std::nullopt);
            }
            SetObjectKey(request);
            Log::i(fmt::format("换取临时密钥成功! id {}, valid {} to {}", Masked(request.secretid), request.start_time,
                               request.expire_time));
            action(std::move(request));
        };
        HttpClient::Post(url, COSPostData::GetBytes(time, accessPath, rights), Unowned(std::move(answered)));
    });
}

void CosTips::ShowLoading(const std::string& step, bool show) {
    if (show) NativeLoadingDialog::ShowLoading({}, step + ".连接服务器");
}

void CosTips::HideLoading() { NativeLoadingDialog::HideLoading(); }

void CosAnalytics::CosExc(const std::string& kind, const std::string& message) {
    if (!message.empty()) AnalyticsGA::OnEvent("cos_exc", kind, Value(message));
}

}  // namespace Quenby
