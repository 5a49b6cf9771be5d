#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quenby {

/// A request as the server received it.
struct ServedRequest {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    /// Path and query as they were sent.
    std::string target;
    /// Those of the query and of a form, decoded.
    std::map<std::string, std::string> parameters;
    /// Names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    /// By its name in lower case; empty when there is none.
    std::string Header(const std::string& name) const;
};

/// What the server answers, and how badly.
struct ServerReply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    /// Real seconds before it answers. The end of the server cuts the wait short, so a large value is a silent server.
    float delay = 0;
    /// Announces the whole body, sends half of it and hangs up.
    bool cutShort = false;
};

/// A real HTTP or HTTPS server on a free port of this machine, for as long as it lives.
class LoopbackServer {
public:
    /// Runs on the server's threads, one call at a time: it must leave the world alone.
    using Handler = std::function<ServerReply(const ServedRequest&)>;
    enum class Scheme { Http, Https };

    explicit LoopbackServer(Handler handler, Scheme scheme = Scheme::Http);
    /// Gives the same reply to everything.
    explicit LoopbackServer(ServerReply reply, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    void SetHandler(Handler handler);
    int Port() const;
    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(std::string_view path = {}) const;
    /// The PEM file of an HTTPS server's self-signed certificate, for WebRequest::SetTrustedCertificates.
    std::string CertificateFile() const;
    /// All that it has received, oldest first.
    std::vector<ServedRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quenby
