/*
 * Plays a temporary-key service and an S3-like object store in memory, behind a loopback HTTP
 * server. A client posts an encrypted credential to /cos/tmpkey and receives a key, a secret and a
 * token tied to one path and one right. It signs its PUT and GET requests with them, and Store
 * checks those step by step before it touches an object. A failed check is noted with its reason,
 * which tests read through Refusals. The request handler and the test share one State, and its
 * mutex guards what either of them may change.
 */
#include "support/CloudServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <sstream>

#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/net/WebRequest.h"

namespace Quenby {
namespace {

/// How far a signature's date may stray from the real clock, as stores allow.
constexpr long kSkewSeconds = 15 * 60;
/// How far a key request's time may stray from the server's.
constexpr std::int64_t kTimeSkew = 300;

// What one temporary access key allows. `expires` is compared with the server's adjustable time,
// while `expired` ends the grant whatever that time is.
struct Grant {
    std::string secretKey;
    std::string token;
    std::string accessPath;
    std::string rights;
    std::int64_t expires = 0;
    bool expired = false;
};

// The code and message go into the XML unescaped, so they must contain no markup characters.
ServerReply StoreError(int status, const std::string& code, const std::string& message) {
    return {.status = status,
            .body = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>{}</Code><Message>{}</Message>"
                                "</Error>",
                                code, message),
            .headers = {{"Content-Type", "application/xml"}}};
}

// The character is taken as unsigned because std::isspace is undefined for negative values. Text
// made of blanks alone is emptied by the first erase, and the second then has nothing to do.
std::string Trimmed(std::string text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// Empty pieces in the middle are kept but one at the end is not: "a;;b;" gives "a", "" and "b".
// Empty text gives no pieces.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// The parts of an Authorization header of signature version 4.
struct Authorization {
    std::string accessKey, date, region, service, signedHeaders, signature;
};

// Reads the comma-separated name=value parts in whatever order they come and skips names it does
// not know. The result is empty for another scheme, for a part without an equals sign, or when the
// credential, the signed headers or the signature is missing.
std::optional<Authorization> ReadAuthorization(const std::string& header) {
    constexpr std::string_view kScheme = "AWS4-HMAC-SHA256 ";
    if (!header.starts_with(kScheme)) return std::nullopt;
    Authorization found;
    for (const std::string& part : SplitOn(header.substr(kScheme.size()), ',')) {
        const std::string item = Trimmed(part);
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const std::string name = item.substr(0, equals), value = item.substr(equals + 1);
        if (name == "Credential") {
            const std::vector<std::string> scope = SplitOn(value, '/');
            // The credential must have exactly five pieces, key/date/region/service/aws4_request;
            // the first four are kept for rebuilding the signature.
            if (scope.size() != 5 || scope[4] != "aws4_request") return std::nullopt;
            found.accessKey = scope[0];
            found.date = scope[1];
            found.region = scope[2];
            found.service = scope[3];
        } else if (name == "SignedHeaders") {
            found.signedHeaders = value;
        } else if (name == "Signature") {
            found.signature = value;
        }
    }
    if (found.accessKey.empty() || found.signature.empty() || found.signedHeaders.empty()) return std::nullopt;
    return found;
}

// Puts the query into the form that is signed: a bare name gets an equals sign and the pairs are
// sorted, so "/o?b=2&a" gives "a=&b=2". Percent encoding is left as it was sent.
std::string CanonicalQuery(const std::string& target) {
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos) return {};
    std::vector<std::string> pairs = SplitOn(target.substr(mark + 1), '&');
    for (std::string& pair : pairs) {
        if (pair.find('=') == std::string::npos) pair += "=";
    }
    std::sort(pairs.begin(), pairs.end());
    std::string joined;
    for (const std::string& pair : pairs) joined += (joined.empty() ? "" : "&") + pair;
    return joined;
}

/// Unix seconds of an x-amz-date such as 20261229T042300Z; 0 when it is not one.
long SecondsOf(const std::string& amzDate) {
    std::tm parts{};
    std::istringstream stream(amzDate);
    stream >> std::get_time(&parts, "%Y%m%dT%H%M%SZ");
    // timegm reads the parts as UTC; mktime would shift them by the machine's time zone.
    return stream.fail() ? 0 : static_cast<long>(timegm(&parts));
}

}  // namespace

// Held by shared pointer from both the CloudServer and its request handler. The member functions
// take no lock of their own except Serve, so the others must be reached through it.
struct CloudServer::State {
    ServerReply Serve(const ServedRequest& request) {
        // Held for the whole request, so requests are handled one at a time. The sabotage callback
        // also runs under it and must not call CloudServer functions that lock the same,
        // non-recursive mutex.
        const std::lock_guard lock(mutex);
        if (sabotage) {
            // Sabotage sees the request before any route does. An empty result lets the request go
            // on as usual.
            if (std::optional<ServerReply> reply = sabotage(request)) return *reply;
        }
        if (request.path == "/time_json.php") return {.body = fmt::format(R"({{"time": {}}})", now)};
        if (request.path == "/cos/tmpkey" && request.method == "POST") return GrantKeys(request);
        return Store(request);
    }

    // Notes the reason for the test and hands the reply back unchanged, so a check can refuse in a
    // single return statement.
    ServerReply Refuse(ServerReply reply, const std::string& why) {
        refusals.push_back(why);
        return reply;
    }

    // The key service reports a refusal in the body, through a nonzero err_code; a grant carries 0
    // there.
    ServerReply KeyRefusal(int code, const std::string& why) {
        return Refuse({.body = fmt::format(R"({{"err_code": {}, "err_msg": "{}"}})", code, why)}, why);
    }

    // The decrypted credential is the prefix, a Unix time, a colon and the access path. With the
    // prefix "p:", the text "p:1900000000:users/7" asks for the path "users/7" at that time.
    ServerReply GrantKeys(const ServedRequest& request) {
        std::string action, plain;
        // Covers the parsing, the base64 and the decryption, so a body that cannot be read is
        // refused with code 1 instead of reaching the handler's catch and becoming a 500.
        try {
            const Value body = ParseJson(request.body);
            action = body["action"].AsString();
            plain = Crypto::DecryptAesEcb(Crypto::FromBase64(body["credential"].AsString()), options.key);
        } catch (const std::exception&) {
            return KeyRefusal(1, "the key request is malformed");
        }
        if (action != "put" && action != "get") return KeyRefusal(2, "unknown rights " + action);
        if (!plain.starts_with(options.prefix)) return KeyRefusal(3, "the credential has the wrong prefix");
        const std::string rest = plain.substr(options.prefix.size());
        const std::size_t colon = rest.find(':');
        if (colon == std::string::npos) return KeyRefusal(4, "the credential names no path");
        // Text without leading digits becomes 0, which the next check refuses as long as the
        // server's time is more than 300 seconds from 0.
        const std::int64_t time = std::atoll(rest.substr(0, colon).c_str());
        // Measured against the server's own time, not the machine's. A distance of 300 seconds
        // still passes and 301 does not.
        if (std::abs(time - now) > kTimeSkew) return KeyRefusal(5, fmt::format("the time {} is not {}", time, now));
        const std::string accessPath = rest.substr(colon + 1);
        if (accessPath.empty()) return KeyRefusal(6, "the access path is empty");

        // The counter goes up here, before the token below uses it, so the key AKIDTEMP0001 comes
        // with a token that begins with "token-1-".
        const std::string id = fmt::format("AKIDTEMP{:04}", ++granted);
        Grant grant{.secretKey = Crypto::ToHex(Crypto::RandomBytes(20)),
                    .token = fmt::format("token-{}-{}", granted, Crypto::ToHex(Crypto::RandomBytes(8))),
                    .accessPath = accessPath,
                    .rights = action,
                    .expires = now + options.validSeconds};
        Value reply;
        reply.Set("secretid", id);
        reply.Set("secretkey", grant.secretKey);
        reply.Set("token", grant.token);
        reply.Set("start_time", now);
        reply.Set("expire_time", grant.expires);
        reply.Set("err_code", 0);
        reply.Set("err_msg", "");
        // The move comes last because the reply above still reads the secret, the token and the
        // expiry from `grant`.
        grants[id] = std::move(grant);
        return {.body = WriteJson(reply), .headers = {{"Content-Type", "application/json"}}};
    }

    /// Checks the signature; the reason for a refusal, or nothing.
    std::optional<ServerReply> CheckSignature(const ServedRequest& request, const Authorization& auth,
                                              const Grant& grant) {
        const std::string amzDate = request.Header("x-amz-date");
        const long signedAt = SecondsOf(amzDate);
        // The signature's date is held against the machine's real clock, so SetTime has no effect
        // on this check.
        const long realNow = static_cast<long>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        // The header's date must also start with the date of the credential's scope, because the
        // signing key is derived from that one.
        if (signedAt == 0 || std::abs(realNow - signedAt) > kSkewSeconds || !amzDate.starts_with(auth.date)) {
            return Refuse(StoreError(403, "RequestTimeTooSkewed", "bad date"), "the signature's date is wrong");
        }
        if (auth.region != options.region || auth.service != "s3") {
            return Refuse(StoreError(403, "AuthorizationHeaderMalformed", "scope"), "the scope is " + auth.region);
        }
        // The hash is recomputed from the body that arrived, so a body that was changed or cut
        // short fails here before the signature is looked at. The signature in turn covers this
        // hash.
        const std::string payloadHash = request.Header("x-amz-content-sha256");
        if (payloadHash != Crypto::ToHex(Crypto::Sha256(request.body))) {
            return Refuse(StoreError(400, "XAmzContentSHA256Mismatch", "payload"), "the payload hash is wrong");
        }
        // The headers are taken in the order in which the client listed them, each as name:value
        // and a newline, with blanks trimmed from the value.
        std::string canonicalHeaders;
        const std::vector<std::string> names = SplitOn(auth.signedHeaders, ';');
        for (const std::string& name : names) canonicalHeaders += name + ":" + Trimmed(request.Header(name)) + "\n";
        // These four must be covered by the signature; sending them unsigned is not enough.
        for (const char* needed : {"host", "x-amz-date", "x-amz-content-sha256", "x-amz-security-token"}) {
            if (std::find(names.begin(), names.end(), needed) == names.end()) {
                return Refuse(StoreError(403, "AccessDenied", "unsigned"), fmt::format("{} is not signed", needed));
            }
        }
        const std::string target = request.target;
        // The path stays percent-encoded as it was sent, since that is the form used for the
        // signature. Store decodes it later to find the object.
        const std::string path = target.substr(0, target.find('?'));
        // Every header line already ends in a newline, so the format leaves an empty line before
        // the list of signed headers, as the signing scheme demands.
        const std::string canonical =
            fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, path, CanonicalQuery(target), canonicalHeaders,
                        auth.signedHeaders, payloadHash);
        const std::string scope = fmt::format("{}/{}/{}/aws4_request", auth.date, auth.region, auth.service);
        const std::string toSign =
            fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", amzDate, scope, Crypto::ToHex(Crypto::Sha256(canonical)));
        // The signing key is a chain of HMACs: the secret with "AWS4" before it signs the date,
        // and each result becomes the key for the region, the service and "aws4_request" in turn.
        // A signature is therefore bound to one day, region and service.
        std::string key = Crypto::HmacSha256("AWS4" + grant.secretKey, auth.date);
        for (const std::string& part : {auth.region, auth.service, std::string("aws4_request")}) {
            key = Crypto::HmacSha256(key, part);
        }
        if (Crypto::ToHex(Crypto::HmacSha256(key, toSign)) != auth.signature) {
            return Refuse(StoreError(403, "SignatureDoesNotMatch", "signature"), "the signature does not match");
        }
        return std::nullopt;
    }

    // The first check that fails decides the reply: header, access key, token, signature, expiry,
    // bucket, path, rights. Expiry comes after the signature, so ExpiredToken is told only to a
    // client that signed correctly.
    ServerReply Store(const ServedRequest& request) {
        const std::optional<Authorization> auth = ReadAuthorization(request.Header("authorization"));
        if (!auth) return Refuse(StoreError(403, "AccessDenied", "anonymous"), "the request is not signed");
        const auto found = grants.find(auth->accessKey);
        if (found == grants.end()) {
            return Refuse(StoreError(403, "InvalidAccessKeyId", "unknown"), "unknown access key " + auth->accessKey);
        }
        const Grant& grant = found->second;
        if (request.Header("x-amz-security-token") != grant.token) {
            return Refuse(StoreError(403, "InvalidToken", "token"), "the token is not the access key's");
        }
        if (std::optional<ServerReply> refusal = CheckSignature(request, *auth, grant)) return *refusal;
        // The second of expiry itself is already too late: a grant made at 1900000000 for 60
        // seconds is refused at 1900000060.
        if (grant.expired || now >= grant.expires) {
            return Refuse(StoreError(400, "ExpiredToken", "The provided token has expired."), "expired credentials");
        }
        // Drops the leading slash and the query: in "/b/k?x" the mark is at 4, so three characters
        // from 1 give "b/k". Without a query, npos - 1 is still large enough to reach the end.
        const std::string object = UrlDecode(request.target.substr(1, request.target.find('?') - 1));
        const std::string bucketPrefix = options.bucket + "/";
        if (!object.starts_with(bucketPrefix)) {
            return Refuse(StoreError(404, "NoSuchBucket", "bucket"), "no such bucket in " + object);
        }
        const std::string key = object.substr(bucketPrefix.size());
        // The added slash keeps a grant for "users/1" from opening "users/12/save".
        if (!key.starts_with(grant.accessPath + "/")) {
            return Refuse(StoreError(403, "AccessDenied", "path"), "the credentials are for another path: " + key);
        }
        // Every method other than PUT needs the right to get and is answered as a read.
        const std::string rights = request.method == "PUT" ? "put" : "get";
        if (grant.rights != rights) {
            return Refuse(StoreError(403, "AccessDenied", "rights"), "the credentials grant " + grant.rights);
        }
        if (request.method == "PUT") {
            // Objects are keyed by bucket and key together, as in "bucket/path/name", and a second
            // PUT replaces the first.
            objects[object] = request.body;
            return {.headers = {{"ETag", "\"" + Crypto::ToHex(Crypto::Md5(request.body)) + "\""}}};
        }
        const auto stored = objects.find(object);
        // A missing object is answered without Refuse, so it does not appear among the refusals.
        if (stored == objects.end()) return StoreError(404, "NoSuchKey", "The specified key does not exist.");
        return {.body = stored->second, .headers = {{"Content-Type", "application/octet-stream"}}};
    }

    Options options;
    mutable std::mutex mutex;
    // Stands still until SetTime changes it, so grants do not run out by themselves during a test.
    std::int64_t now = 1'900'000'000;
    Sabotage sabotage;
    std::map<std::string, Grant> grants;
    std::map<std::string, std::string> objects;
    std::vector<std::string> refusals;
    int granted = 0;
};

CloudServer::CloudServer(Options options) : m_State(std::make_shared<State>()) {
    // The options must be in place before the server exists, because its requests read them.
    m_State->options = std::move(options);
    // The handler holds its own share of the state, so the state lasts as long as the handler
    // does.
    m_Server = std::make_unique<LoopbackServer>([state = m_State](const ServedRequest& request) {
        // An exception becomes a 500 that carries its text, instead of escaping into the loopback
        // server.
        try {
            return state->Serve(request);
        } catch (const std::exception& error) {
            return ServerReply{.status = 500, .body = error.what()};
        }
    });
}

// The server is dropped first, while this object still holds the state that its handler uses.
CloudServer::~CloudServer() { m_Server.reset(); }

std::string CloudServer::Url(std::string_view path) const { return m_Server->Url(path); }

// The settings that point a client at this server. One key serves both as the user record key and
// for decrypting credentials in GrantKeys, so a client must encrypt with it. Without `withTime`
// the address of the time source is empty.
std::string CloudServer::Settings(bool withTime) const {
    return fmt::format(R"({{"time": {{"http": {{"mainland": "{}"}}}},
        "cloud": {{"credentialPrefix": "{}", "mainland": {{"bucket": "{}", "keyUrl": "{}", "endpoint": "{}"}}}},
        "userRecord": {{"key": "{}"}}}})",
                       withTime ? Url("/time_json.php") : "", m_State->options.prefix, m_State->options.bucket,
                       Url("/cos/tmpkey"), Url(), m_State->options.key);
}

// Changes the time that is served, the one key requests are measured against and the one that ends
// grants, all at once.
void CloudServer::SetTime(std::int64_t unixSeconds) {
    const std::lock_guard lock(m_State->mutex);
    m_State->now = unixSeconds;
}

// Marks the grants that exist now. A key granted afterwards works again, so a client can recover
// by asking for a new one.
void CloudServer::ExpireCredentials() {
    const std::lock_guard lock(m_State->mutex);
    for (auto& [id, grant] : m_State->grants) grant.expired = true;
}

void CloudServer::SetSabotage(Sabotage sabotage) {
    const std::lock_guard lock(m_State->mutex);
    m_State->sabotage = std::move(sabotage);
}

// Returns a copy made under the lock, so the caller can read it while requests go on changing the
// original.
std::map<std::string, std::string> CloudServer::Objects() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->objects;
}

// Stores straight into the map, past every check. The name must include the bucket, as in
// "bucket/path/name", or Store will not find it.
void CloudServer::PutObject(const std::string& bucketAndKey, std::string bytes) {
    const std::lock_guard lock(m_State->mutex);
    m_State->objects[bucketAndKey] = std::move(bytes);
}

std::vector<std::string> CloudServer::Refusals() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->refusals;
}

// Counts the grants ever made, expired ones included; refused key requests do not add to it.
int CloudServer::CredentialsGranted() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->granted;
}

// Gives two strings for each grant, the secret and then the token. The access key ids are left
// out.
std::vector<std::string> CloudServer::Secrets() const {
    const std::lock_guard lock(m_State->mutex);
    std::vector<std::string> secrets;
    for (const auto& [id, grant] : m_State->grants) {
        secrets.push_back(grant.secretKey);
        secrets.push_back(grant.token);
    }
    return secrets;
}

// The list is kept by the loopback server and not in State, so the state's mutex is not taken
// here.
std::vector<ServedRequest> CloudServer::Requests() const { return m_Server->Requests(); }

}  // namespace Quenby
