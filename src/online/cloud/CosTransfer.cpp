/*
 * Sends HEAD, GET and PUT requests to the object store and turns each reply into one answer for
 * the caller. The three public calls differ in two callbacks, one that builds the query and one
 * that acts on the outcome; Transfer runs everything between. Control goes from CosToken::GetToken
 * to the build callback, then over the network to Classify, and ends in the outcome callback or,
 * when no credentials were granted, in a separate one. No state is kept between calls: the request
 * travels by value through the callbacks, and the work folders on disk are the only thing shared.
 */
#include "online/cloud/CosTransfer.h"

#include "core/lib/FileUtil.h"
#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "core/lib/Tools.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Xml.h"
#include "engine/net/WebRequest.h"
#include "host/Settings.h"
#include "online/UserData.h"
#include "online/cloud/CosToken.h"
#include "sdk/Masked.h"

namespace Quenby {
namespace {

using Q_SDK::Tools;

/// The four ways in which the object store can answer.
struct StoreReport {
    /// NotSent: nothing went out, for the reason in `message`.
    enum class Kind { Success, Unsuccessful, ClientFailure, ServerFailure, NotSent };

    // Classify relies on this default: for a network error it fills in the message alone and
    // leaves the kind as it is.
    Kind kind = Kind::ClientFailure;
    int status = 0;
    /// The store's error code, such as "NoSuchKey".
    std::string errorCode;
    // Starts as "HTTP 404" or the like for a refusal, and the store's own text replaces it when
    // there is one.
    std::string message;
    // Filled on success only; GetData writes it to disk.
    std::string body;

    /// "code:{0}  msg:{1}", as the failure's message.
    std::string Describe() const {
        // A client failure never reached a store code, so the fixed client code stands in. A
        // refusal without a body leaves errorCode empty and reads "code:  msg:HTTP 404".
        return kind == Kind::ClientFailure ? fmt::format("code:{}  msg:{}", CosRet::kClientError, message)
                                           : fmt::format("code:{}  msg:{}", errorCode, message);
    }
    /// A HEAD's refusal has no body to say why, so any refusal of one may be.
    bool MayHaveExpired() const {
        if (kind != Kind::ServerFailure) return false;
        // Without a store code the status has to decide. 400 and 403 may mean stale credentials
        // and earn a second try, while 404 is a plain answer and goes straight to the caller. With
        // a code present, the status no longer counts.
        if (errorCode.empty()) return status == 400 || status == 403;
        return errorCode == "ExpiredToken" || errorCode == "TokenRefreshRequired";
    }
};

// Sorts a reply from the outside in: no connection, then success, then the store's refusal.
// Unsuccessful is what remains, such as a redirect, or a 502 whose body is some proxy's page and
// not the store's error document.
StoreReport Classify(const WebResponse& response) {
    StoreReport report{.status = response.code};
    if (response.isNetworkError) {
        report.message = response.error;
        return report;
    }
    if (response.IsOk()) {
        report.kind = StoreReport::Kind::Success;
        report.body = response.body;
        return report;
    }
    // Set before the body is looked at, so that each early return and the catch below leave a
    // complete report.
    report.kind = StoreReport::Kind::Unsuccessful;
    report.message = fmt::format("HTTP {}", response.code);
    if (response.code < 400) return report;
    if (response.body.empty()) {
        // A HEAD has no body to say why.
        report.kind = StoreReport::Kind::ServerFailure;
        return report;
    }
    try {
        const XmlElement error = ParseXml(response.body);
        const XmlElement* code = error.Child("Code");
        // Both the root name and the Code child are required, since other XML could come from
        // something between here and the store.
        if (error.name == "Error" && code) {
            report.kind = StoreReport::Kind::ServerFailure;
            report.errorCode = code->text;
            // Without a Message element the "HTTP 403" from above stays. An empty element does
            // overwrite it, which is the case where the callers fall back on Describe().
            if (const XmlElement* message = error.Child("Message")) report.message = message->text;
        }
    } catch (const Error&) {
        // Not the store's error document: the reply stays an unsuccessful one.
    }
    return report;
}

/// A text fit for the log: the user's id is left out.
std::string WithoutId(std::string_view text, const std::string& id) {
    return id.empty() ? std::string(text) : ReplaceAll(text, id, Masked(id));
}

// The id can occur in the key itself: a user record's file name is the id followed by ".txt".
std::string KeyForLog(const CosArgs& request) { return WithoutId(request.cosPath, request.unionID); }

// Encodes the pieces between the slashes, so that the slashes still separate folders; encoding the
// whole text at once would turn them into data.
std::string EncodedPath(std::string_view path) {
    List<std::string> pieces = Split(path, "/");
    for (std::string& piece : pieces) piece = UrlEncode(piece);
    return Join(pieces, "/");
}

/// Nothing, with `why` set, when there is nothing to send.
using Built = std::function<std::optional<WebQuery>(const CosArgs&, std::string& why)>;
using Reported = std::function<void(const CosArgs&, const StoreReport&)>;

/// Credentials, then the request signed with them; once more with new ones if the store says that they expired.
void Transfer(CosArgs request, const std::string& rights, Built build, Reported reported, std::function<void()> noToken,
              bool mayRenew = true) {
    // Each path through this callback ends in one call of `reported` or `noToken`, or in a second
    // Transfer that does the same. A new early return must keep to that, or the caller waits
    // forever.
    CosToken::GetToken(std::move(request), rights, [=](std::optional<CosArgs> granted) {
        if (!granted) return noToken();
        if (granted->endpoint.empty()) {
            Log::e("CosXml", fmt::format("no object store is configured for the bucket {}", granted->bucket));
            return reported(
                *granted, StoreReport{.kind = StoreReport::Kind::NotSent, .message = "no object store is configured"});
        }
        CosTips::Instance().ShowLoading("3", granted->showLoading);
        std::string why;
        // Built only after the grant, because the object key is filled in along with the
        // credentials. A renewed attempt builds again, so an upload then rereads its file.
        std::optional<WebQuery> built = build(*granted, why);
        if (!built) return reported(*granted, StoreReport{.kind = StoreReport::Kind::NotSent, .message = why});
        WebQuery query = std::move(*built);
        query.timeout = static_cast<float>(Settings::Number("cloud.transferTimeout", 60));
        query.signing = WebSigning{.region = granted->region,
                                   .accessKey = granted->secretid,
                                   .secretKey = granted->secretkey,
                                   .sessionToken = granted->token};
        Log::i("CosXml", fmt::format("{} {} with the credentials {}", query.method == WebMethod::Put ? "PUT" : "ask",
                                     UrlForLog(WithoutId(query.url, granted->unionID)), Masked(granted->secretid)));
        // The request is copied into the callback, as `granted` is gone by the time the reply
        // arrives.
        WebRequest::Send(std::move(query), Unowned([=, request = *granted](const WebResponse& response) {
                             const StoreReport report = Classify(response);
                             if (report.MayHaveExpired() && mayRenew) {
                                 Log::i("CosXml", "the credentials may have expired; asking for new ones");
                                 CosArgs again = request;
                                 // The refused credentials are dropped so that the second attempt
                                 // cannot carry them along.
                                 again.secretid = again.secretkey = again.token = {};
                                 // The false ends the renewing: at most two requests go out, and a
                                 // second refusal is reported like any other.
                                 return Transfer(std::move(again), rights, build, reported, noToken, false);
                             }
                             reported(request, report);
                         }));
    });
}

}  // namespace

std::string CosConst::path() { return Files::Join(Folders::Persistent(), "cos_temp"); }
std::string CosConst::downlocalDir() { return Files::Join(path(), "get"); }
// The save and the logs have a folder each, as CosZipUtil::ZipData clears and fills a
// "waitzipfolder" inside the one it uses.
std::string CosConst::putdataPath() { return Files::Join(path(), "put"); }
std::string CosConst::putlogPath() { return Files::Join(path(), "putlog"); }

void SetObjectKey(CosArgs& request) {
    const std::string accessPath = request.GetAccessPath();
    switch (request.type) {
        case CosArgs::Type::Data:
            // A fixed name, so a new save takes the place of the one stored under the same access
            // path.
            request.cosPath = accessPath + "/clouddata.zip";
            request.updateFilePath = Files::Join(CosConst::putdataPath(), CosConst::putdataFileName);
            break;
        case CosArgs::Type::CrashLog:
            // The time to the second keeps earlier logs; two uploads within one second under the
            // same access path share a key.
            request.cosPath = accessPath + "/logdata" + Tools::GetStringTime("yyyyMMddHHmmss") + ".zip";
            request.updateFilePath = Files::Join(CosConst::putlogPath(), CosConst::putlogFileName);
            break;
        // The local file is not set here, so the caller must have put it into updateFilePath.
        case CosArgs::Type::User: request.cosPath = accessPath + "/" + request.unionID + ".txt"; break;
    }
}

// With bucket "b", region "r" and key "k/x.txt", the endpoint "{bucket}.store.{region}" gives
// "b.store.r/k/x.txt", and "store/" gives "store/b/k/x.txt".
std::string ObjectUrl(const CosArgs& request) {
    std::string url = ReplaceAll(request.endpoint, "{region}", request.region);
    if (Contains(url, "{bucket}"))
        return ReplaceAll(url, "{bucket}", request.bucket) + EncodedPath("/" + request.cosPath);
    while (url.ends_with('/')) url.pop_back();
    // The path brings its own leading slash, hence the endpoint's trailing ones are removed first.
    return url + EncodedPath("/" + request.bucket + "/" + request.cosPath);
}

void CosHeadData::Head(CosArgs request, CosHeadAnswer action) {
    const auto reported = [action](const CosArgs& request, const StoreReport& report) {
        using Kind = StoreReport::Kind;
        switch (report.kind) {
            case Kind::Success: Log::i("Async HeadObject OK"); return action(CosHeadRet());
            case Kind::Unsuccessful: Log::i("查询数据失败"); return action(CosHeadRet(report.status, 0));
            case Kind::ClientFailure: {
                Log::e("Head Error clientEx", report.Describe());
                CosAnalytics::CosExc("CosHead", report.message);
                // Status 0 means that no HTTP answer came. The second value tells the cases apart:
                // the client code here, -1 when nothing was sent or no credentials were granted.
                CosHeadRet failed(0, CosRet::kClientError);
                return action(failed);
            }
            case Kind::ServerFailure:
                // A missing object is an ordinary answer to this question, so it is logged as
                // information and sends no analytics event.
                if (report.status == CosRet::kNotFound) {
                    Log::i(fmt::format("未查询到数据 {}", KeyForLog(request)));
                } else {
                    Log::e("Head Error serverEx", report.Describe());
                    CosAnalytics::CosExc("CosHead", report.message.empty() ? report.Describe() : report.message);
                }
                return action(CosHeadRet(report.status, 0));
            case Kind::NotSent: return action(CosHeadRet(0, -1));
        }
    };
    const auto build = [](const CosArgs& request, std::string&) -> std::optional<WebQuery> {
        Log::i("开始查询数据");
        return WebQuery{.method = WebMethod::Head, .url = ObjectUrl(request)};
    };
    Transfer(std::move(request), "get", build, reported, [action] { action(CosHeadRet(0, -1)); });
}

void CosGetData::GetData(CosArgs request, CosAnswer action) {
    const auto reported = [action](const CosArgs& request, const StoreReport& report) {
        using Kind = StoreReport::Kind;
        switch (report.kind) {
            case Kind::Success: {
                const std::string folder = request.savePathDir.empty() ? CosConst::downlocalDir() : request.savePathDir;
                const std::string file = Files::Join(
                    folder, request.savedFileName.empty() ? CosConst::localFileName : request.savedFileName);
                // A disk error is turned into a failed answer here; otherwise it would leave the
                // callback and the caller would hear nothing.
                try {
                    Files::Replace(file, report.body);
                } catch (const Error& error) {
                    Log::e("GetData Error", error.what());
                    return action(CosRet(CosRet::kFailed, error.what()));
                }
                Log::i(fmt::format("Async GetObject OK: {} bytes into {}", report.body.size(), file));
                action(CosRet());
                return Log::i("下载数据成功");
            }
            case Kind::Unsuccessful: Log::i("未发现有可下载数据"); return action(CosRet(report.status, report.message));
            case Kind::ClientFailure:
                Log::i("GetData Error clientEx", report.Describe());
                CosAnalytics::CosExc("CosGet", report.message);
                return action(CosRet(CosRet::kClientError, report.message));
            // Unlike in Head, a 404 is not singled out: it counts as a failure and sends an
            // analytics event.
            case Kind::ServerFailure:
                Log::i("GetData Error serverEx", report.Describe());
                CosAnalytics::CosExc("CosGet", report.message.empty() ? report.Describe() : report.message);
                return action(CosRet(report.status, report.Describe()));
            case Kind::NotSent: return action(CosRet(CosRet::kFailed, report.message));
        }
    };
    const auto build = [](const CosArgs& request, std::string&) -> std::optional<WebQuery> {
        Log::i(fmt::format("开始下载数据:{},{}", request.bucket, KeyForLog(request)));
        return WebQuery{.method = WebMethod::Get, .url = ObjectUrl(request)};
    };
    Transfer(std::move(request), "get", build, reported,
             [action] { action(CosRet(CosRet::kFailed, "GetToken fail")); });
}

void CosPutData::PutObject(CosArgs request, CosAnswer action) {
    // Has to come before Transfer, whose build step reads this file and refuses to send when it is
    // missing.
    if (request.type == CosArgs::Type::User && !Files::IsFile(request.updateFilePath)) {
        UserData::GetData()->SetTkId(Tools::GetTkID());
    }
    const auto reported = [action](const CosArgs& request, const StoreReport& report) {
        using Kind = StoreReport::Kind;
        switch (report.kind) {
            case Kind::Success:
                Log::i("Async PutObject OK");
                action(CosRet());
                return Log::i("上传数据成功");
            case Kind::Unsuccessful: Log::i("上传数据失败!"); return action(CosHeadRet(report.status, 0));
            case Kind::ClientFailure:
                Log::e("CosPutData Error clientEx", report.Describe());
                CosAnalytics::CosExc("CosPut", report.message);
                return action(CosRet(CosRet::kClientError, report.message));
            case Kind::ServerFailure:
                Log::e("CosPutData Error serverEx", report.Describe());
                CosAnalytics::CosExc("CosPut", report.message.empty() ? report.Describe() : report.message);
                return action(CosRet(report.status, report.Describe()));
            case Kind::NotSent: Log::e(report.message); return action(CosRet(CosRet::kFailed, report.message));
        }
    };
    const auto build = [](const CosArgs& request, std::string& why) -> std::optional<WebQuery> {
        // Read once: the request is signed over these very bytes, whatever happens to the file meanwhile.
        std::optional<std::string> bytes = Core::FileUtil::ReadFileByPathToByte(request.updateFilePath);
        // An empty file is refused like a missing one, since sending it would replace the stored
        // object with nothing. The reason reaches the caller as a NotSent report with kFailed.
        if (!bytes || bytes->empty()) {
            why = "CosPutData Data is NULL";
            return std::nullopt;
        }
        Log::i(fmt::format("开始上传数据:{},{},{}", request.bucket, KeyForLog(request), request.updateFilePath));
        return WebQuery{.method = WebMethod::Put, .url = ObjectUrl(request), .body = std::move(*bytes)};
    };
    Transfer(std::move(request), "put", build, reported,
             [action] { action(CosRet(CosRet::kFailed, "GetToken fail")); });
}

}  // namespace Quenby
