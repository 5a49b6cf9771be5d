/*
 * Asks all configured NTP servers at once over UDP and passes each usable time to ServerTimeUtil.
 * GetTimeAsync sends the same request to each server; TakeReply has ParseReply check and convert
 * what comes back, and logs and drops bad replies. After the last reply of a round a new round is
 * scheduled, which returns at once if a time has been accepted by then.
 */
#include "online/time/NTPTimeClient.h"

#include <cmath>

#include "core/lib/DelayCallAction.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/net/Udp.h"
#include "host/TimeSources.h"
#include "online/time/GetServerTime.h"
#include "online/time/ServerTimeUtil.h"

namespace Quenby {
namespace {

constexpr int kPort = 123;
constexpr float kTimeoutSeconds = 4;

constexpr std::size_t kPacketSize = 48;
/// No leap warning, version 3, client mode.
constexpr char kRequestHeader = 0x1B;
// The mode is in the low three bits of the first byte: 0x1C gives 4, a server, while an echo of
// the request, 0x1B, gives 3 and is refused.
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr int kHighestStratum = 15;
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;

constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
/// The 32 bits of seconds run out in 2036, and begin again.
constexpr std::int64_t kEraSeconds = std::int64_t{1} << 32;
constexpr std::int64_t kFractionsPerSecond = std::int64_t{1} << 32;

std::int64_t BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::int64_t number = 0;
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise be negative
    // and set all the higher bits. The bytes 0, 0, 1, 2 give 258.
    for (const char byte : bytes.substr(offset, 4)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

void TakeReply(const std::string& server, const UdpReply& reply) {
    std::int64_t time = 0;
    try {
        if (!reply.error.empty()) Fail("{}", reply.error);
        time = NTPTimeClient::ParseReply(reply.bytes);
    } catch (const Error& error) {
        LogInfo("===NTPServer:[{}], {}", server, error.what());
        return;
    }
    Log::i(fmt::format("===NTPServer:[{0}], NTPTime:[{1}]", server, time));
    ServerTimeUtil::AddTime(server, time);
}

}  // namespace

void NTPTimeClient::GetTimeAsync() {
    if (GetServerTime::IsGetServerTime()) return;
    std::string request(kPacketSize, '\0');
    request[0] = kRequestHeader;

    const List<std::string> servers = TimeSources::NtpServers(Tools::IsChinese());
    // Shared by the callbacks, which run after this function has returned. With three servers, the
    // third reply starts the delay.
    const auto outstanding = std::make_shared<int>(servers.Count());
    for (const std::string& server : servers) {
        const auto onReply = [server, outstanding](const UdpReply& reply) {
            TakeReply(server, reply);
            if (--*outstanding == 0)
                DelayCallAction::Instance().DelayStart(ServerTimeUtil::kRetrySeconds, &GetTimeAsync);
        };
        ExchangeUdp({.address = server, .port = kPort, .bytes = request, .timeout = kTimeoutSeconds}, Unowned(onReply));
    }
}

std::int64_t NTPTimeClient::ParseReply(std::string_view reply) {
    // Must come first, since the fixed offsets below reach up to byte 47.
    if (reply.size() < kPacketSize) Fail("The reply has only {} bytes", reply.size());
    if ((reply[0] & kModeMask) != kServerMode) Fail("The reply is not a server's");
    const int stratum = static_cast<unsigned char>(reply[1]);
    // Stratum 0 marks a reply that carries no time, and 16 an unsynchronised server.
    if (stratum < 1 || stratum > kHighestStratum) Fail("The server is not synchronised (stratum {})", stratum);

    std::int64_t seconds = BigEndianAt(reply, kTransmitSeconds);
    const std::int64_t fraction = BigEndianAt(reply, kTransmitFraction);
    if (seconds == 0) Fail("The reply has no transmit time");
    // A count this small would lie before 1970, so it is read as the era that begins in 2036: 100
    // becomes unix time 2085978596.
    if (seconds < kSecondsFrom1900To1970) seconds += kEraSeconds;

    // 3913056000 s with a fraction of 3 * 2^30 gives 1704067200750 ms, which rounds to 1704067201
    // s.
    const std::int64_t milliseconds = (seconds - kSecondsFrom1900To1970) * 1000 + fraction * 1000 / kFractionsPerSecond;
    return std::llrint(static_cast<double>(milliseconds) / 1000);
}

}  // namespace Quenby
