/*
 * Runs an httplib server on its own thread and lets a replaceable handler decide each reply. The
 * constructor binds a port, starts the thread and returns once the server is running; from then on
 * State::Serve records each request, asks the handler, waits out the delay and fills in the
 * response. One mutex guards the handler, the recorded requests and the ending flag between the
 * server's threads and the test's. The destructor wakes delayed replies before it stops the server
 * and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "engine/base/Error.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

// Bound to, named in the certificate and put into Url: the three must agree, or an HTTPS client
// that checks the address refuses the connection.
constexpr const char* kHost = "127.0.0.1";
constexpr long kDay = 24 * 60 * 60;

/// A server with a fresh self-signed certificate for kHost, which is also written to `certificateFile`.
std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& certificateFile) {
    // A new key for each server. The server context takes its own references to key and
    // certificate, so both owners may let go on return.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), &X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from a day ago until a day ahead, so a small difference in clocks does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate, name);
    // Clients match an IP address against this extension rather than the common name.
    X509_EXTENSION* address =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", kHost).c_str());
    X509_add_ext(certificate, address, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(address);
    // Must come after every change to the certificate, since the signature covers its contents.
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), &BIO_free);
    if (!file || !PEM_write_bio_X509(file.get(), certificate)) Fail("Cannot write {}", certificateFile);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

ServedRequest Convert(const httplib::Request& request) {
    ServedRequest served{.method = request.method, .path = request.path, .target = request.target};
    // Of parameters with the same name the first is kept, while of repeated headers the last one
    // visited wins.
    served.parameters.insert(request.params.begin(), request.params.end());
    for (const auto& [name, value] : request.headers) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        served.headers[lower] = value;
    }
    served.body = request.body;
    return served;
}

void Answer(const ServerReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.cutShort) {
        response.body = reply.body;
        return;
    }
    // Announces the full size but delivers half, then returns false to break off: of 10 bytes, 5
    // arrive. The body is captured by copy because this runs after Answer has returned.
    response.set_content_provider(reply.body.size(), "text/plain",
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

std::string ServedRequest::Header(const std::string& name) const {
    // The match is exact, so "Content-Type" finds nothing where "content-type" does.
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the handler runs, and the handler runs under the lock. It must therefore
        // not call SetHandler or Requests on this server, which would wait for the same mutex
        // forever.
        const ServerReply reply = handler(requests.emplace_back(Convert(request)));
        // Waiting releases the lock, so other requests are served during a long delay. With no
        // delay it goes straight on.
        ending.wait_for(lock, std::chrono::duration<double>(reply.delay), [this] { return isEnding; });
        Answer(reply, response);
    }

    Scheme scheme = Scheme::Http;
    TempFolder folder;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ending;
    bool isEnding = false;
    Handler handler;
    std::vector<ServedRequest> requests;
};

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : m_State(std::make_unique<State>()) {
    // Clients hang up on it on purpose.
    std::signal(SIGPIPE, SIG_IGN);
    State& state = *m_State;
    state.scheme = scheme;
    state.handler = std::move(handler);
    state.server = scheme == Scheme::Https ? MakeSecureServer(CertificateFile()) : std::make_unique<httplib::Server>();

    const httplib::Server::Handler serve = std::bind_front(&State::Serve, &state);
    state.server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // A connection kept open would hold up the destructor.
    state.server->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);
    state.port = state.server->bind_to_any_port(kHost);
    if (state.port <= 0) Fail("The loopback server found no free port");
    // The port is already bound, so the thread only has to accept. Waiting until it runs matters
    // because stop() acts only on a running server.
    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::LoopbackServer(ServerReply reply, Scheme scheme)
    : LoopbackServer([reply = std::move(reply)](const ServedRequest&) { return reply; }, scheme) {}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex so that a reply about to wait cannot miss the wake-up; otherwise
        // join could last as long as its delay.
        const std::lock_guard lock(m_State->mutex);
        m_State->isEnding = true;
    }
    m_State->ending.notify_all();
    m_State->server->stop();
    m_State->thread.join();
}

// Applies from the next request on; a reply already waiting out its delay stays as it was.
void LoopbackServer::SetHandler(Handler handler) {
    const std::lock_guard lock(m_State->mutex);
    m_State->handler = std::move(handler);
}

int LoopbackServer::Port() const { return m_State->port; }

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("{}://{}:{}{}", m_State->scheme == Scheme::Https ? "https" : "http", kHost, Port(), path);
}

std::string LoopbackServer::CertificateFile() const { return m_State->folder / "certificate.pem"; }

std::vector<ServedRequest> LoopbackServer::Requests() const {
    // Returns a copy, since server threads may add to the list at any time.
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

}  // namespace Quenby
