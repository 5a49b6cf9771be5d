/*
 * Runs HTTP requests on the main thread through one libcurl multi handle, which the first request
 * creates. A Transfer owns one request's handle, headers and response; Web starts transfers, and
 * its Poll, in the Input phase, moves them on, marks the ended ones done and runs callbacks. Web
 * refers to transfers weakly, so dropping a WebRequest calls it off, while those from Send are
 * held until their callback. A request that fails to start takes the same path to done as one that
 * fails later. The rest encodes, decodes and shortens addresses.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/Error.h"
#include "engine/io/Crypto.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

constexpr long kMostRedirects = 10;
constexpr std::size_t kLargestBody = 256 * 1024 * 1024;

std::string Lowered(std::string_view text) {
    std::string lower(text);
    // The cast matters: tolower is undefined for the negative values that a signed char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blanks alone the search gives npos, min turns that into the whole length, and below npos
    // + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The explicit length 3 keeps the zero byte in the set. A zero counts as a break because the
// library takes these texts as C strings and would stop there.
bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

/// The hosts reached without the user's proxy: those that the user exempts, and this machine.
std::string HostsWithoutProxy() {
    const char* exempt = std::getenv("no_proxy");
    if (!exempt) exempt = std::getenv("NO_PROXY");
    // The library reads "*" as "every host" only when it stands alone, so nothing may be joined to
    // it.
    if (exempt && std::string_view(exempt) == "*") return exempt;
    return fmt::format("localhost,127.0.0.1,::1,{}", exempt ? exempt : "");
}

/// Starting the library takes milliseconds that an offline game never needs to spend.
CURLM* NewMulti() {
    // Initialised once per process; if that fails, each later call fails too.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURLM* multi = started ? curl_multi_init() : nullptr;
    if (!multi) Fail("The network library did not start");
    return multi;
}

}  // namespace

/// One request's handle, from its start until it ends or is dropped.
class WebRequest::Transfer {
public:
    explicit Transfer(WebQuery query) : m_Query(std::move(query)) {}
    ~Transfer() { Release(); }

    void Start(std::shared_ptr<CURLM> multi, const std::string& certificates) {
        m_Easy = curl_easy_init();
        if (!m_Easy) Fail("The network library did not start");
        SetUpConnection(certificates);
        SetUpMethod();
        SetUpHeaders();
        if (curl_multi_add_handle(multi.get(), m_Easy) != CURLM_OK) Fail("The request could not be started");
        // Set only after the handle was added, so Release removes just what the multi handle
        // really holds.
        m_Multi = std::move(multi);
    }

    void Finish(CURLcode result) {
        // The status is read first, since Release destroys the handle that knows it. It is kept
        // even when the transfer broke off afterwards.
        long code = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &code);
        m_Response.code = static_cast<int>(code);
        if (result != CURLE_OK) return Abandon(curl_easy_strerror(result));
        // An HTTP error keeps its body and headers, unlike a network error, whose partial body
        // Abandon clears.
        if (m_Response.IsHttpError()) m_Response.error = m_StatusLine;
        Release();
    }

    void Abandon(std::string reason) {
        m_Response.isNetworkError = true;
        m_Response.error = std::move(reason);
        m_Response.body.clear();
        Release();
    }

    // Release nulls the handle, which makes this true at once; callers of WebRequest see the end
    // only when Poll copies it into isDone.
    bool HasEnded() const { return !m_Easy; }

    float Progress() const {
        if (HasEnded()) return 1;
        const bool uploads = !m_Query.body.empty();
        curl_off_t done = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(m_Easy, uploads ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &done);
        curl_easy_getinfo(m_Easy, uploads ? CURLINFO_CONTENT_LENGTH_UPLOAD_T : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                          &total);
        // The total is -1 or 0 while the size is unknown, which reads as no progress. 512 of 2048
        // bytes give 0.25.
        return total > 0 ? std::min(1.f, static_cast<float>(done) / static_cast<float>(total)) : 0;
    }

    const WebResponse& Response() const { return m_Response; }

    /// Set at the start of a frame, so that even a request refused at once ends in a later one.
    bool isDone = false;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // The option travels through C varargs, where nothing converts it, so T must be exactly
        // what the library expects: long, curl_off_t or a pointer. Hence the 1L and the casts at
        // the calls.
        const CURLcode result = curl_easy_setopt(m_Easy, option, value);
        if (result != CURLE_OK) Fail("{}", curl_easy_strerror(result));
    }

    void SetUpConnection(const std::string& certificates) {
        // Schemes ignore case, so a lowered copy is tested while the address is sent as it was
        // given.
        const std::string url = Lowered(m_Query.url);
        const bool isSecure = url.starts_with("https://");
        if ((!isSecure && !url.starts_with("http://")) || BreaksLine(url)) Fail("Not an http or https address");
        Set(CURLOPT_URL, m_Query.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request begun over https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        // A signature holds for one address, and its token is not for other hosts.
        Set(CURLOPT_FOLLOWLOCATION, m_Query.signing ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // 15 seconds become 15000. The library refuses negative values, so they are raised to 0,
        // which it takes as no limit.
        Set(CURLOPT_TIMEOUT_MS, std::max(0L, std::lround(m_Query.timeout * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, dropping a request waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // Lets Advance find the Transfer from a finished handle. The library holds this pointer,
        // so a started Transfer must stay at its address.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);

        // A typed null, so that Set deduces a character pointer.
        const char* const none = nullptr;
        if (!certificates.empty()) {
            Set(CURLOPT_CAINFO, certificates.c_str());
            // Clears the default folder as well, or the system's certificates would still be
            // trusted beside the given file.
            Set(CURLOPT_CAPATH, none);
        } else if (curl_version_info(CURLVERSION_NOW)->capath) {
            // The system's folder is read one certificate at a time; parsing its bundle would hold up a frame.
            Set(CURLOPT_CAINFO, none);
        }
    }

    bool SendsBody() const { return m_Query.method == WebMethod::Post || m_Query.method == WebMethod::Put; }

    void SetUpMethod() {
        if (m_Query.method == WebMethod::Head) Set(CURLOPT_NOBODY, 1L);
        if (m_Query.method == WebMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        if (m_Query.method == WebMethod::Delete) Set(CURLOPT_CUSTOMREQUEST, "DELETE");
        if (!SendsBody()) return;
        // The size is given explicitly because a body may contain zero bytes.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Query.body.size()));
        // The library does not copy this text, so m_Query.body must stay unchanged until the
        // transfer ends. The option also selects POST, which a PUT then renames.
        Set(CURLOPT_POSTFIELDS, m_Query.body.data());
        // Else a redirected PUT would go on without its body, and store an empty object.
        if (m_Query.method == WebMethod::Put) Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
    }

    bool HasHeader(std::string_view name) const {
        return std::ranges::any_of(m_Query.headers,
                                   [name](const auto& header) { return Lowered(header.first) == Lowered(name); });
    }

    void SetUpSigning(const WebSigning& keys) {
        Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:{}", keys.region, keys.service).c_str());
        Set(CURLOPT_USERNAME, keys.accessKey.c_str());
        Set(CURLOPT_PASSWORD, keys.secretKey.c_str());
        WebHeaders& headers = m_Query.headers;
        // The hash of the body is part of what gets signed; methods that send none sign the hash
        // of empty text.
        headers.TryAdd("x-amz-content-sha256", Crypto::ToHex(Crypto::Sha256(SendsBody() ? m_Query.body : "")));
        if (!keys.sessionToken.empty()) headers.TryAdd("x-amz-security-token", keys.sessionToken);
        // Otherwise the library would add its form type to the body.
        if (SendsBody() && !HasHeader("Content-Type")) headers["Content-Type"] = "application/octet-stream";
    }

    void SetUpHeaders() {
        const auto add = [this](const std::string& line) { m_Headers = curl_slist_append(m_Headers, line.c_str()); };
        if (m_Query.signing) {
            // Comes before the loop below, which also sends the headers that signing adds to
            // m_Query.
            SetUpSigning(*m_Query.signing);
        } else {
            // "Name:" takes away a header that the library would add. It would sign such a line, though.
            for (const char* unasked : {"Accept", "Content-Type", "Expect"}) {
                if (!HasHeader(unasked)) add(fmt::format("{}:", unasked));
            }
        }
        for (const auto& [name, value] : m_Query.headers) {
            // A line break inside a name or value would end the header early and start another.
            if (name.empty() || name.find(':') != name.npos || BreaksLine(name) || BreaksLine(value)) {
                Fail("A request header is malformed");
            }
            // The library drops a header written "Name:", and "Name;" is its form for sending one
            // with an empty value.
            add(value.empty() ? name + ";" : name + ": " + value);
        }
        Set(CURLOPT_HTTPHEADER, m_Headers);
    }

    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->m_Response.body;
        // Returning less than was offered makes the library stop with an error, so an oversized
        // body ends as a network error.
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const std::string_view line = Trimmed({bytes, count});
        if (line.starts_with("HTTP/")) {
            // Each redirect begins another response.
            transfer.m_StatusLine = line;
            transfer.m_Response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
            // Names are lowered here so that WebResponse::Header can look them up in any case. A
            // repeated header keeps its last value.
            transfer.m_Response.headers[Lowered(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
        }
        return count;
    }

    void Release() {
        // The order counts: the handle leaves the multi handle before it is destroyed, and the
        // header list goes after the handle that points to it. Everything is nulled, so the
        // destructor may call this again after Finish or Abandon.
        if (m_Multi) curl_multi_remove_handle(m_Multi.get(), m_Easy);
        if (m_Easy) curl_easy_cleanup(std::exchange(m_Easy, nullptr));
        curl_slist_free_all(std::exchange(m_Headers, nullptr));
        m_Multi.reset();
    }

    WebQuery m_Query;
    WebResponse m_Response;
    std::string m_StatusLine;
    // Shared, so the multi handle outlives Web if a transfer still needs it.
    std::shared_ptr<CURLM> m_Multi;
    CURL* m_Easy = nullptr;
    curl_slist* m_Headers = nullptr;
};

namespace {

using Transfer = WebRequest::Transfer;

/// The world's requests.
class Web : public Tracked {
public:
    Web() { World::Current().AddSystem(Phase::Input, {this, &Web::Poll}); }

    std::shared_ptr<Transfer> Start(WebQuery query) {
        auto transfer = std::make_shared<Transfer>(std::move(query));
        try {
            if (!m_Multi) m_Multi.reset(NewMulti(), &curl_multi_cleanup);
            transfer->Start(m_Multi, certificates);
        } catch (const Error& error) {
            transfer->Abandon(error.what());
        }
        // Added even after a failure, because Poll has to see the transfer to mark it done.
        m_Running.push_back(transfer);
        return transfer;
    }

    void Send(WebQuery query, Callback<const WebResponse&> done) {
        m_Kept.push_back({Start(std::move(query)), std::move(done)});
    }

    int InFlight() const {
        return static_cast<int>(std::ranges::count_if(m_Running, [](const auto& each) { return !each.expired(); }));
    }

    void Wait(float seconds) {
        // Rounded up, so that a wait of 0.2 ms sleeps for 1 ms instead of returning at once.
        if (m_Multi) curl_multi_poll(m_Multi.get(), nullptr, 0, static_cast<int>(std::ceil(seconds * 1000)), nullptr);
    }

    // Read when a request starts, so a change affects later requests only.
    std::string certificates;

private:
    struct Kept {
        std::shared_ptr<Transfer> transfer;
        Callback<const WebResponse&> done;
    };

    void Advance() {
        int count = 0;
        curl_multi_perform(m_Multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because Finish removes the handle, after which the
            // message is no longer valid.
            transfer->Finish(message->data.result);
        }
    }

    void Poll() {
        if (m_Running.empty()) return;
        if (m_Multi) Advance();
        // Forgets the requests that were dropped and those that just ended; the rest stay for the
        // next frame.
        std::erase_if(m_Running, [](const std::weak_ptr<Transfer>& each) {
            const std::shared_ptr<Transfer> transfer = each.lock();
            if (transfer) transfer->isDone = transfer->HasEnded();
            return !transfer || transfer->isDone;
        });
        // The list is taken out first because a callback may call Send, which appends to m_Kept
        // and would upset a loop over it. Unfinished requests go back in.
        for (Kept& kept : std::exchange(m_Kept, {})) {
            if (kept.transfer->isDone) {
                kept.done.CallGuarded(kept.transfer->Response());
            } else {
                m_Kept.push_back(std::move(kept));
            }
        }
    }

    std::shared_ptr<CURLM> m_Multi;
    std::vector<std::weak_ptr<Transfer>> m_Running;
    std::vector<Kept> m_Kept;
};

/// Takes over a text that the library made.
std::string TakeText(char* text, std::size_t size) {
    std::string taken(text, size);
    // Text from the library has to go back through curl_free, and only after it was copied.
    curl_free(text);
    return taken;
}

}  // namespace

std::string WebResponse::Header(std::string_view name) const {
    const std::string* value = headers.Find(Lowered(name));
    return value ? *value : "";
}

WebRequest::WebRequest(WebQuery query) : m_Transfer(PerWorld<Web>().Start(std::move(query))) {}
WebRequest::~WebRequest() = default;
bool WebRequest::IsDone() const { return m_Transfer->isDone; }
const WebResponse& WebRequest::Response() const { return m_Transfer->Response(); }
float WebRequest::Progress() const { return m_Transfer->Progress(); }

void WebRequest::Send(WebQuery query, Callback<const WebResponse&> done) {
    PerWorld<Web>().Send(std::move(query), std::move(done));
}

int WebRequest::InFlight() { return PerWorld<Web>().InFlight(); }
void WebRequest::WaitForActivity(float realSeconds) { PerWorld<Web>().Wait(realSeconds); }
void WebRequest::SetTrustedCertificates(std::string file) { PerWorld<Web>().certificates = std::move(file); }

std::string UrlEncode(std::string_view text) {
    // The library reads length 0 as "measure it yourself", and an empty view need not point to any
    // text.
    if (text.empty()) return {};
    char* encoded = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!encoded) Fail("The text is too long for an address");
    // Encoded text holds no zero byte, so its length can be measured. Decoded text may, from
    // "%00", so UrlDecode uses the size it is told.
    return TakeText(encoded, std::string_view(encoded).size());
}

std::string UrlDecode(std::string_view text) {
    std::string spaced(text);
    // Done before decoding, so that an encoded plus survives: "a+b%2Bc" becomes "a b+c".
    std::ranges::replace(spaced, '+', ' ');
    int size = 0;
    char* decoded = curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &size);
    if (!decoded) Fail("The text is too long for an address");
    return TakeText(decoded, size);
}

std::string EncodeForm(const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Names and values are encoded one by one, so "&" or "=" inside them cannot split a pair:
        // a with "x&y" gives "a=x%26y".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    }
    return body;
}

std::string UrlForLog(std::string_view url) {
    std::string shown(url.substr(0, url.find_first_of("?#")));
    const std::size_t slashes = shown.find("//");
    if (slashes == shown.npos) return shown;
    const std::size_t host = slashes + 2;
    const std::size_t at = shown.rfind('@', shown.find('/', host));
    if (at != shown.npos && at >= host) shown.erase(host, at + 1 - host);
    return shown;
}

}  // namespace Quenby
