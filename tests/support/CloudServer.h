#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace Quenby {

/// The far side of cloud storage on one loopback port: the time endpoint ("/time_json.php"), the key service
/// ("/cos/tmpkey"), and a bucket store that takes signature-version-4 requests at "/<bucket>/<key>".
///
/// It checks everything that it is sent: a key request must carry a credential that decrypts under the shared key to
/// the prefix, a time near its own and an access path; the credentials that it grants are good for that path, for
/// those rights and until they expire. A store request must be signed with granted credentials, over the very bytes
/// sent. Whatever fails a check is refused as a real store would refuse it, and noted in Refusals().
class CloudServer {
public:
    struct Options {
        std::string key = "0123456789abcdef";
        std::string prefix = "quenby0:";
        std::string bucket = "quenby-shared";
        std::string region = "ap-chengdu";
        /// Of the credentials, by the server's time.
        int validSeconds = 1800;
    };
    /// Takes a request before the server looks at it: a reply puts an end to it there.
    using Sabotage = std::function<std::optional<ServerReply>(const ServedRequest&)>;

    CloudServer() : CloudServer(Options{}) {}
    explicit CloudServer(Options options);
    ~CloudServer();

    /// Settings that point the mainland storage, and unless told otherwise its time endpoint, here.
    std::string Settings(bool withTime = true) const;
    std::string Url(std::string_view path = {}) const;

    /// Unix seconds, as the time endpoint tells them and the key service checks them.
    void SetTime(std::int64_t unixSeconds);
    /// Every credential granted so far expires at once.
    void ExpireCredentials();
    void SetSabotage(Sabotage sabotage);

    /// By "bucket/key".
    std::map<std::string, std::string> Objects() const;
    void PutObject(const std::string& bucketAndKey, std::string bytes);
    /// Why requests were refused, oldest first.
    std::vector<std::string> Refusals() const;
    int CredentialsGranted() const;
    /// The secret keys and tokens granted so far.
    std::vector<std::string> Secrets() const;
    std::vector<ServedRequest> Requests() const;

private:
    struct State;
    std::shared_ptr<State> m_State;
    std::unique_ptr<LoopbackServer> m_Server;
};

}  // namespace Quenby
