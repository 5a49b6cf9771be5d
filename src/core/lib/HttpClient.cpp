#include "core/lib/HttpClient.h"

namespace Quenby::Core {

HttpRet::HttpRet(std::string address, WebResponse response)
    : code(response.code), msg(response.error), url(std::move(address)), engineWebRequest(std::move(response)) {
    if (!engineWebRequest.Failed()) downloadHandler = engineWebRequest.body;
}

void HttpClient::Get(std::string url, Answer callBack, Headers headers) {
    Get(std::move(url), kTimeout, std::move(callBack), std::move(headers));
}

void HttpClient::Get(std::string url, int timeout, Answer callBack, Headers headers) {
    Create(ReqType::Get, std::move(url), std::move(callBack), std::move(headers))._timeout = timeout;
}

void HttpClient::Post(std::string url, std::string postData, Answer callBack, Headers headers) {
    Create(ReqType::Post, std::move(url), std::move(callBack), std::move(headers)).m_postData = std::move(postData);
}

void HttpClient::Post(std::string url, WebForm form, Answer callBack, Headers headers) {
    Create(ReqType::Post, std::move(url), std::move(callBack), std::move(headers)).m_WWWForm = std::move(form);
}

void HttpClient::Put(std::string url, std::string bodyData, Answer callBack, Headers headers) {
    Create(ReqType::Put, std::move(url), std::move(callBack), std::move(headers)).m_postData = std::move(bodyData);
}

void HttpClient::Head(std::string url, Answer callBack, Headers headers) {
    Create(ReqType::Head, std::move(url), std::move(callBack), std::move(headers));
}

HttpClient& HttpClient::Create(ReqType type, std::string url, Answer callBack, Headers headers) {
    HttpClient& client = Object::Create("HttpClient").Add<HttpClient>();
    client.m_reqType = type;
    client.m_url = std::move(url);
    client.m_callBack = std::move(callBack);
    client.m_headers = std::move(headers);
    return client;
}

void HttpClient::Run() {
    _coroutine.Stop();
    _coroutine = StartRoutine(Request());
}

Routine HttpClient::Request() {
    const WebRequest request(BuildQuery());
    const Until ended([&request] { return request.IsDone(); });
    co_await ended;

    if (request.Response().Failed()) {
        if (++reRequest == 1) {
            Run();
            co_return;
        }
        WarnOfFailure(request.Response());
    }
    GetObject().Destroy();
    m_callBack(HttpRet(m_url, request.Response()));
}

WebQuery HttpClient::BuildQuery() const {
    constexpr const char* kContentType = "Content-Type";
    constexpr const char* kFormType = "application/x-www-form-urlencoded";

    WebQuery query{.url = m_url, .body = m_postData, .timeout = static_cast<float>(_timeout)};
    WebHeaders defaults{{kContentType, "application/json;charset=utf-8"}, {"Accept", "application/json"}};
    switch (m_reqType) {
        case ReqType::Get: query.method = WebMethod::Get; break;
        case ReqType::Put: query.method = WebMethod::Put; break;
        case ReqType::Head: query.method = WebMethod::Head; break;
        case ReqType::Post:
            query.method = WebMethod::Post;
            query.timeout = kPostTimeout;
            if (m_WWWForm) query.body = EncodeForm(*m_WWWForm);
            defaults = {{kContentType, m_WWWForm ? kFormType : "application/json"}};
            break;
    }
    query.headers = m_headers.value_or(defaults);
    return query;
}

void HttpClient::WarnOfFailure(const WebResponse& response) const {
    // The query stays out of the log: gift codes travel there.
    const std::string url = UrlForLog(m_url);
    const int code = response.code;
    const std::string& error = response.error;
    switch (m_reqType) {
        case ReqType::Get:
            return LogWarning("===[EngineWebRequest IGet]==[{}] errorCode:{} error:{}", url, code, error);
        case ReqType::Post:
            return LogWarning("===[EngineWebRequest IPost]=[{}] errorCode:{} error:{}", url, code, error);
        case ReqType::Put:
            return LogWarning("===[EngineWebRequest IPut]==[{}] errorCode:{} error:{}", url, code, error);
        case ReqType::Head:
            return LogWarning("===[EngineWebRequest IHead]==[{}] errorCode:{}  msg:{}", url, code, error);
    }
}

}  // namespace Quenby::Core

namespace Quenby {

Routine WWWRequest::IRequest(std::string url, Callback<const std::string&> onReadResult) {
    if (url.empty()) co_return;
    const WebQuery query{.url = url, .timeout = Core::HttpClient::kTimeout};
    const WebRequest request(query);
    const Until ended([&request] { return request.IsDone(); });
    co_await ended;

    const Core::HttpRet answer(url, request.Response());
    onReadResult(answer.text());
    if (!answer.msg.empty()) LogWarning("Version update request warning : www {}", answer.msg);
}

}  // namespace Quenby
