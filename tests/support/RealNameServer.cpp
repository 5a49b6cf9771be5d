/*
 * Answers the signed and encrypted requests of the identity check and two plain site pages, and
 * writes down what is wrong with them. Each request enters through Answer, which counts it,
 * applies a fault set for its path or passes it on; Check and Query verify the signature before
 * they look up the identity. Answer holds m_Mutex throughout, so the private methods that it calls
 * must not lock it again, while the public readers lock it and return copies.
 */
#include "support/RealNameServer.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace Quenby {
namespace {

using Json = nlohmann::ordered_json;

// Gives two lower-case digits for each byte, high half first: 0xAF becomes "af". The bytes must be
// unsigned, or the shift of a value above 127 would index before the table.
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return Hex(digest, sizeof digest);
}

std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    return Hex(digest, size);
}

// Reads two digits at a time, so the 32 digits of kSecretKey give the 16 bytes that OpenGcm asks
// for. A last odd digit is dropped, and stoi throws on a pair that does not start as hex.
std::string FromHex(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

std::optional<std::string> FromBase64(const std::string& text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (size < 0) return {};
    // EVP_DecodeBlock counts the padding as zero bytes: "QQ==" decodes to 3 bytes, and taking off
    // the 2 signs leaves the single byte "A".
    bytes.resize(size - std::count(text.begin(), text.end(), '='));
    return bytes;
}

/// AES-128-GCM: a 12-byte nonce, the cipher text, and a 16-byte tag.
std::optional<std::string> OpenGcm(const std::string& sealed, const std::string& key) {
    // 28 is nonce and tag together, so at exactly 28 bytes the cipher text is empty, and anything
    // shorter cannot be cut up.
    if (sealed.size() < 28 || key.size() != 16) return {};
    const std::string nonce = sealed.substr(0, 12), tag = sealed.substr(sealed.size() - 16);
    const std::string cipher = sealed.substr(12, sealed.size() - 28);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string plain(cipher.size() + 16, '\0');
    int size = 0, last = 0;
    const auto bytes = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
    // The cipher is chosen first, so that the nonce length can be set before the nonce is passed
    // in. The tag must be in place before the final call, which fails unless it matches key, nonce
    // and cipher text; altered text thus gives nothing, not garbage.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &size, bytes(cipher),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, 16, const_cast<unsigned char*>(bytes(tag))) != 1 ||
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + size, &last) != 1) {
        return {};
    }
    plain.resize(size + last);
    return plain;
}

// A status below 0 leaves out "data", which is how a refused request looks. Reply(0, 2) gives
// errcode 0 with status 2: an answered request about an identity that failed.
std::string Reply(int errcode, int status = -1, const std::string& pi = {}) {
    Json reply = {{"errcode", errcode}, {"errmsg", errcode == 0 ? "OK" : "refused"}};
    if (status >= 0) reply["data"] = {{"result", {{"status", status}, {"pi", pi}}}};
    return reply.dump();
}

}  // namespace

// m_Server is declared last, so the fields that Answer uses are built before it can serve.
RealNameServer::RealNameServer() : m_Server([this](const ServedRequest& request) { return Answer(request); }) {}

std::string RealNameServer::Settings() const {
    const std::string site = m_Server.Url();
    return Json{{"compliance",
                 {{"buildCarriesAdMediation", false},
                  {"requestSeconds", 1},
                  {"webSite", site},
                  {"holidaySite", site},
                  {"realName",
                   {{"checkHost", site},
                    {"queryHost", site},
                    {"appID", kAppId},
                    {"secretKey", kSecretKey},
                    {"bizId", kBizId},
                    {"salt", "pepper1"}}}}}}
        .dump();
}

// Depends on the number alone, so a test can work out the pi to expect, and a check and a later
// query give the same one.
std::string RealNameServer::PiOf(const std::string& idNum) { return "pi-" + Md5Hex("pi" + idNum).substr(0, 16); }

void RealNameServer::Add(Identity identity) {
    const std::lock_guard lock(m_Mutex);
    // Keyed by the hash, as requests name an identity by its ai; adding the same number again
    // replaces the entry.
    m_ByAi[Md5Hex(identity.idNum)] = std::move(identity);
}

void RealNameServer::SetFault(const std::string& path, Fault fault) {
    const std::lock_guard lock(m_Mutex);
    m_Faults[path] = fault;
}

void RealNameServer::SetSettingsReply(std::string body) {
    const std::lock_guard lock(m_Mutex);
    m_SettingsReply = std::move(body);
}

void RealNameServer::SetHolidayReply(std::string body) {
    const std::lock_guard lock(m_Mutex);
    m_HolidayReply = std::move(body);
}

std::vector<std::map<std::string, std::string>> RealNameServer::Checks() const {
    const std::lock_guard lock(m_Mutex);
    return m_Checks;
}

int RealNameServer::Count(const std::string& path) const {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Counts.find(path);
    return found == m_Counts.end() ? 0 : found->second;
}

std::vector<std::string> RealNameServer::Problems() const {
    const std::lock_guard lock(m_Mutex);
    return m_Problems;
}

void RealNameServer::Note(std::string problem) { m_Problems.push_back(std::move(problem)); }

ServerReply RealNameServer::Answer(const ServedRequest& request) {
    const std::lock_guard lock(m_Mutex);
    // Counted before the faults, so a request that is hung or garbled still shows in Count.
    ++m_Counts[request.path];
    for (const auto& [path, fault] : m_Faults) {
        if (!request.path.starts_with(path)) continue;
        switch (fault) {
            // This break leaves the switch only, so a cleared entry does not hide a fault on
            // another matching prefix.
            case Fault::None: break;
            case Fault::Hang: return {.delay = 600};
            case Fault::Garbage: return {.body = "<html><body>502 Bad Gateway</body></html>"};
            case Fault::HalfBody: return {.body = Reply(0, 0, "pi-half-a-body-is-no-answer"), .cutShort = true};
            case Fault::ServerError: return {.status = 500, .body = "{}"};
        }
    }
    if (request.path == "/idcard/authentication/check") return Check(request);
    if (request.path == "/idcard/authentication/query") return Query(request);
    if (request.path == "/behavior/collection/loginout") {
        // A report is only checked to be signed and decryptable; what it says is not looked at.
        if (!SignatureHolds(request, {{"appId", kAppId}, {"bizId", kBizId}, {"timestamps", request.Header("timestamps")}}) ||
            !Decrypt(request))
            return {.body = Reply(1004)};
        return {.body = Reply(0)};
    }
    if (request.path == "/api/get_authentication_setting.php") return {.body = m_SettingsReply};
    if (request.path == "/api/getHolidayDate.php") return {.body = m_HolidayReply};
    Note("an unknown address: " + request.path);
    return {.status = 404};
}

// Notes each mismatch instead of stopping at the first, so one bad request can add several
// problems.
bool RealNameServer::SignatureHolds(const ServedRequest& request,
                                    const std::vector<std::pair<std::string, std::string>>& signed_) {
    bool holds = true;
    const auto expect = [&](const char* header, const std::string& wanted) {
        if (request.Header(header) == wanted) return;
        Note(std::string("header ") + header + " is wrong on " + request.path);
        holds = false;
    };
    expect("content-type", "application/json;charset=utf-8");
    expect("appid", kAppId);
    expect("bizid", kBizId);
    const std::string timestamps = request.Header("timestamps");
    if (timestamps.size() != 13 || !timestamps.ends_with("123")) {
        Note("timestamps is not the time in seconds followed by 123: " + timestamps);
        holds = false;
    }
    // The text is the secret, each name directly followed by its value in the caller's order, then
    // the raw body. For a query with ai "x" it starts with the secret and "aixappId", and an empty
    // body adds nothing.
    std::string text = kSecretKey;
    for (const auto& [name, value] : signed_) text += name + value;
    text += request.body;
    if (request.Header("sign") != Sha256Hex(text)) {
        Note("the signature does not hold on " + request.path);
        holds = false;
    }
    return holds;
}

std::optional<std::string> RealNameServer::Decrypt(const ServedRequest& request) {
    // Unparsable JSON, bad Base64 and a failed tag all end in the same note and an empty result.
    try {
        const Json outer = Json::parse(request.body);
        if (!outer.is_object() || outer.size() != 1 || !outer["data"].is_string()) throw std::runtime_error("shape");
        const std::optional<std::string> sealed = FromBase64(outer["data"].get<std::string>());
        const std::optional<std::string> plain = sealed ? OpenGcm(*sealed, FromHex(kSecretKey)) : std::nullopt;
        if (!plain) throw std::runtime_error("cipher");
        return plain;
    } catch (const std::exception&) {
        Note("the body is not {\"data\": AES-GCM under the secret key} on " + request.path);
        return {};
    }
}

ServerReply RealNameServer::Check(const ServedRequest& request) {
    if (request.method != "POST") Note("the check is not a POST");
    if (!SignatureHolds(request, {{"appId", kAppId}, {"bizId", kBizId}, {"timestamps", request.Header("timestamps")}}))
        return {.body = Reply(1004)};
    const std::optional<std::string> plain = Decrypt(request);
    if (!plain) return {.body = Reply(1003)};
    const Json inner = Json::parse(*plain, nullptr, false);
    if (!inner.is_object() || !inner["name"].is_string() || !inner["idNum"].is_string() || !inner["ai"].is_string()) {
        Note("the check's inner object is not {name, idNum, ai}");
        return {.body = Reply(1003)};
    }
    const std::string idNum = inner["idNum"], ai = inner["ai"];
    // Recorded before the lookup, so Checks also lists requests that get a failed verdict.
    m_Checks.push_back({{"name", inner["name"]}, {"idNum", idNum}, {"ai", ai}});
    if (ai != Md5Hex(idNum)) Note("ai is not the MD5 of the identity number");
    const auto found = m_ByAi.find(ai);
    // An unknown ai and a wrong name look the same to the caller: a valid answer with status 2.
    if (found == m_ByAi.end() || found->second.name != inner["name"].get<std::string>()) return {.body = Reply(0, 2)};
    // A new check starts the count of queries over.
    m_QueriesByAi[ai] = 0;
    const Identity& identity = found->second;
    if (identity.pendingQueries > 0) return {.body = Reply(0, 1)};
    return {.body = Reply(0, identity.verdict, identity.verdict == 0 ? PiOf(idNum) : "")};
}

ServerReply RealNameServer::Query(const ServedRequest& request) {
    if (request.method != "GET") Note("the query is not a GET");
    if (!request.body.empty()) Note("the query has a body");
    const auto ai = request.parameters.find("ai");
    if (ai == request.parameters.end()) {
        Note("the query has no ai");
        return {.body = Reply(1002)};
    }
    if (!SignatureHolds(request, {{"ai", ai->second},
                                  {"appId", kAppId},
                                  {"bizId", kBizId},
                                  {"timestamps", request.Header("timestamps")}}))
        return {.body = Reply(1004)};
    const auto found = m_ByAi.find(ai->second);
    if (found == m_ByAi.end()) return {.body = Reply(0, 2)};
    const Identity& identity = found->second;
    // With pendingQueries 2 the check and the first query answer 1, and the second query gives the
    // verdict, since 2 is no longer below 2.
    if (++m_QueriesByAi[ai->second] < identity.pendingQueries) return {.body = Reply(0, 1)};
    return {.body = Reply(0, identity.verdict, identity.verdict == 0 ? PiOf(identity.idNum) : "")};
}

}  // namespace Quenby
