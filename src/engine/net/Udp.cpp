/*
 * Sends one datagram and waits for one answer on a worker thread. ExchangeUdp wraps the work as a
 * job, Connect resolves the address and ties the socket to it, and Exchange sends and then polls
 * until an answer, an error, the deadline or cancellation. Errors raised on the way become the
 * reply's text.
 */
#include "engine/net/Udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "engine/base/Error.h"
#include "engine/io/Descriptor.h"

namespace Quenby {
namespace {

constexpr int kCancelCheckMilliseconds = 20;
constexpr std::size_t kLargestDatagram = 65535;

[[noreturn]] void FailWithSystemError() { Fail("{}", std::generic_category().message(errno)); }

/// A connected socket hears only its peer.
Descriptor Connect(const UdpQuery& query) {
    // "host:9000" splits into its two parts; in plain "host" the colon is npos, so substr takes
    // everything and query.port applies.
    const std::size_t colon = query.address.find(':');
    const std::string host = query.address.substr(0, colon);
    const std::string port = colon == host.npos ? std::to_string(query.port) : query.address.substr(colon + 1);

    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), port.c_str(), &wanted, &found)) Fail("{}", gai_strerror(error));
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, &::freeaddrinfo);

    Descriptor socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket || ::connect(socket.Number(), found->ai_addr, found->ai_addrlen) != 0) FailWithSystemError();
    return socket;
}

std::string Exchange(const UdpQuery& query, const CancelFlag& cancelled) {
    using Clock = std::chrono::steady_clock;
    const Descriptor socket = Connect(query);
    // The name lookup blocks and cannot be interrupted, so the flag is checked before anything is
    // sent.
    if (cancelled) return {};
    if (::send(socket.Number(), query.bytes.data(), query.bytes.size(), 0) < 0) FailWithSystemError();

    std::string answer(kLargestDatagram, '\0');
    // Counted from the sending, so a slow lookup takes nothing from the timeout.
    const auto deadline = Clock::now() + std::chrono::duration<double>(query.timeout);
    while (!cancelled && Clock::now() < deadline) {
        // Sleeping at most 20 ms at a time bounds how late a cancellation is noticed. The result
        // of poll can be ignored, because recv does not block.
        pollfd watch{.fd = socket.Number(), .events = POLLIN};
        ::poll(&watch, 1, kCancelCheckMilliseconds);
        const ssize_t size = ::recv(socket.Number(), answer.data(), answer.size(), 0);
        // Zero is an empty datagram, which counts as an answer.
        if (size >= 0) return answer.substr(0, size);
        if (errno != EAGAIN && errno != EINTR) FailWithSystemError();
    }
    Fail("The server did not answer in time");
}

}  // namespace

JobHandle ExchangeUdp(UdpQuery query, Callback<const UdpReply&> done) {
    const auto work = [query = std::move(query)](const CancelFlag& cancelled) -> UdpReply {
        try {
            return {.bytes = Exchange(query, cancelled)};
        } catch (const Error& error) {
            return {.error = error.what()};
        }
    };
    return Dispatcher::Compute<UdpReply>(work, std::move(done), Dispatcher::Reach::Network);
}

}  // namespace Quenby
