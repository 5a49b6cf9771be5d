#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"

namespace Quenby {

using WebHeaders = OrderedMap<std::string, std::string>;
using WebForm = OrderedMap<std::string, std::string>;

enum class WebMethod { Get, Post, Put, Head, Delete };

/// The keys with which a request to an object store is signed (signature version 4).
struct WebSigning {
    std::string region;
    std::string accessKey;
    std::string secretKey;
    /// Comes with temporary keys.
    std::string sessionToken;
    std::string service = "s3";
};

/// What to ask of a server. Only http and https are spoken, certificates are checked, and only the headers named here
/// are sent, besides those that the protocol needs.
struct WebQuery {
    WebMethod method = WebMethod::Get;
    std::string url;
    WebHeaders headers;
    std::string body;
    /// Real seconds for the whole exchange.
    float timeout = 15;
    std::optional<WebSigning> signing;
};

/// How a request ended.
struct WebResponse {
    /// The HTTP status; 0 when none arrived.
    int code = 0;
    /// No connection, no such name, a bad certificate, a timeout, or a body cut short (whatever the status).
    bool isNetworkError = false;
    /// Empty unless it failed. It never quotes the address.
    std::string error;
    /// Empty after a network error.
    std::string body;
    /// Names in lower case.
    WebHeaders headers;

    bool IsHttpError() const { return code >= 400; }
    bool Failed() const { return isNetworkError || IsHttpError(); }
    bool IsOk() const { return !isNetworkError && code >= 200 && code < 300; }
    /// The header of that name in any case; empty when there is none.
    std::string Header(std::string_view name) const;
};

/// A request under way. It moves on at the start of each frame without ever blocking one, and ends no sooner than the
/// next. Destroying it calls it off. Main thread only.
///
///     WebRequest request({.url = url});
///     co_await Until([&] { return request.IsDone(); });
class WebRequest {
public:
    explicit WebRequest(WebQuery query);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const;
    /// Complete once it is done.
    const WebResponse& Response() const;
    /// From 0 to 1: the upload when there is a body to send, else the download.
    float Progress() const;

    /// A request that needs no keeper: `done` gets the response, unless its owner is gone by then.
    static void Send(WebQuery query, Callback<const WebResponse&> done);

    static int InFlight();
    /// Sleeps until a request can move on, for at most that long. A virtual clock calls it between frames while
    /// requests are in flight, so that game time does not race ahead of the server.
    static void WaitForActivity(float realSeconds);
    /// Trusts the certificates of that PEM file in place of the system's.
    static void SetTrustedCertificates(std::string file);

    class Transfer;

private:
    std::shared_ptr<Transfer> m_Transfer;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// Undoes percent-encoding, and reads "+" as a space.
std::string UrlDecode(std::string_view text);
/// The body of a form: "a=1&b=2".
std::string EncodeForm(const WebForm& form);
/// An address fit for the log: without its query, fragment and password.
std::string UrlForLog(std::string_view url);

}  // namespace Quenby
