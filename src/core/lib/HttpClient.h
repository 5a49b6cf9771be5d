#pragma once

#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"

namespace Quenby::Core {

/// The answer to a request.
struct HttpRet {
    HttpRet() = default;
    HttpRet(std::string address, WebResponse response);

    /// A status from 200 to 299 whose body arrived whole.
    bool isOk() const { return engineWebRequest.IsOk(); }
    /// The body; empty after a failure.
    const std::string& text() const { return downloadHandler; }

    /// 0 when no response arrived.
    int code = 0;
    /// The error text after a failure.
    std::string msg;
    std::string url;
    /// The body's bytes, after a request that did not fail.
    std::string downloadHandler;
    WebResponse engineWebRequest;
};

/// One request on an object of its own, which tries a second time after a failure, answers once and destroys itself.
/// Headers that are passed replace the defaults entirely.
class HttpClient : public Component {
public:
    enum class ReqType { Get, Post, Put, Head };
    using Answer = Callback<const HttpRet&>;
    using Headers = std::optional<WebHeaders>;

    static void Describe(Class<HttpClient, Component>& c) {}

    static void Get(std::string url, Answer callBack, Headers headers = {});
    static void Get(std::string url, int timeout, Answer callBack, Headers headers = {});
    static void Post(std::string url, std::string postData, Answer callBack, Headers headers = {});
    static void Post(std::string url, WebForm form, Answer callBack, Headers headers = {});
    static void Put(std::string url, std::string bodyData, Answer callBack, Headers headers = {});
    static void Head(std::string url, Answer callBack, Headers headers = {});

    static constexpr int kTimeout = 15;
    static constexpr int kPostTimeout = 30;

protected:
    void Start() override { Run(); }

private:
    static HttpClient& Create(ReqType type, std::string url, Answer callBack, Headers headers);
    void Run();
    Routine Request();
    WebQuery BuildQuery() const;
    void WarnOfFailure(const WebResponse& response) const;

    std::string m_url;
    Headers m_headers;
    Answer m_callBack;
    ReqType m_reqType = ReqType::Get;
    std::string m_postData;
    std::optional<WebForm> m_WWWForm;
    int _timeout = kTimeout;
    RoutineHandle _coroutine;
    int reRequest = 0;
};

}  // namespace Quenby::Core

namespace Quenby {

/// A plain GET without a second try. The caller adds it to a new object and starts its routine there.
class WWWRequest : public Component {
public:
    static void Describe(Class<WWWRequest, Component>& c) {}

    /// `onReadResult` gets the body, or empty text after a failure. An empty address does nothing.
    Routine IRequest(std::string url, Callback<const std::string&> onReadResult);
};

}  // namespace Quenby
