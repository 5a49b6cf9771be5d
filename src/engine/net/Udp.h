#pragma once

#include <string>

#include "engine/io/Dispatcher.h"

namespace Quenby {

/// One datagram for a server that answers with one.
struct UdpQuery {
    /// A name or an IPv4 address, with ":port" where it differs from `port`.
    std::string address;
    int port = 0;
    std::string bytes;
    /// Real seconds to wait for the answer.
    float timeout = 4;
};

struct UdpReply {
    std::string bytes;
    /// Why there is no answer; empty when there is one.
    std::string error;
};

/// Looks the name up, sends and waits on a worker; `done` runs on the main thread. Only that server's answer counts.
JobHandle ExchangeUdp(UdpQuery query, Callback<const UdpReply&> done);

}  // namespace Quenby
