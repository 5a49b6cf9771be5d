/*
 * Checks how a trusted time is won from HTTP and SNTP sources, and how it runs on once accepted.
 * The peers are a loopback HTTP server, a port that stays silent, a real chronyd process and a
 * small SNTP server on its own thread. A test puts their addresses into the settings, starts the
 * services and steps the world until answers arrive. The SNTP peers run in real time while the
 * world's clock moves by steps, so tests that wait for them use StepPatientlyUntil. The reply
 * parsers and the rule of agreement are also called directly, without a network.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/lib/Tools.h"
#include "engine/io/Descriptor.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"
#include "host/desktop/DesktopHost.h"
#include "online/time/GetServerTime.h"
#include "online/time/HttpTimeClient.h"
#include "online/time/NTPTimeClient.h"
#include "online/time/ServerTimeUtil.h"
#include "services/ServicesTest.h"
#include "support/LoopbackServer.h"

namespace Quenby {
namespace {

// Fits a signed 32-bit integer, whose limit is 2147483647. The parsers return int, and the table
// of cases stores this constant in an int within braces, which compiles only because it fits.
constexpr std::int64_t kNoon = 1'900'000'000;

/// A UDP port of this machine that takes datagrams and never answers.
class SilentPort {
public:
    // The port in `address` is left at 0, which asks the system for any free one; getsockname then
    // reads back which it was.
    SilentPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(m_Socket.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(m_Socket.Number(), reinterpret_cast<sockaddr*>(&address), &size);
        m_Port = ntohs(address.sin_port);
    }
    int Port() const { return m_Port; }
    // Lets SntpServer receive and send on the same bound socket.
    int Number() const { return m_Socket.Number(); }

private:
    Descriptor m_Socket{::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    int m_Port = 0;
};

/// A real time server on a loopback port. With -x it leaves the system's clock alone.
class Chronyd {
public:
    Chronyd() {
        const std::string config = m_Home / "chrony.conf";
        // "local stratum 8" makes chronyd answer as a synchronised server although it has no
        // source above it, and 8 lies within the strata 1 to 15 that the client accepts. The
        // command port is switched off, so several instances do not compete for it.
        Files::Write(config, fmt::format("port {}\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                                         "cmdport 0\nbindcmdaddress /\npidfile {}\n",
                                         m_Port, m_Home / "pid"));
        // -d keeps chronyd in the foreground, so the spawned process is the server itself and the
        // destructor can stop it. -t 120 ends it after two minutes even if the destructor is never
        // reached. The list must end in a null pointer.
        const char* arguments[] = {"/usr/sbin/chronyd", "-x",   "-U", "-d", "-4", "-L", "2", "-t", "120", "-f",
                                   config.c_str(),      nullptr};
        EXPECT_EQ(::posix_spawn(&m_Process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    }
    ~Chronyd() {
        // Process id 0 must not reach kill, which would take it as the caller's whole process
        // group. Waiting afterwards reaps the child, so no zombie is left.
        if (m_Process > 0 && ::kill(m_Process, SIGKILL) == 0) ::waitpid(m_Process, nullptr, 0);
    }
    std::string Address() const { return fmt::format("127.0.0.1:{}", m_Port); }

private:
    TempFolder m_Home;
    // The temporary SilentPort finds a free port and closes its socket at the end of this
    // initialiser, which leaves the number for chronyd to bind.
    int m_Port = SilentPort().Port();
    pid_t m_Process = 0;
};

// Builds a 48-byte SNTP packet that is zero except for the header byte, the stratum and the
// transmit time. That time fills the last eight bytes: seconds since 1900, then the fraction in
// units of 2^-32, both in network byte order.
std::string NtpReply(char header, char stratum, std::uint32_t seconds, std::uint32_t fraction = 0) {
    std::string reply(48, '\0');
    reply[0] = header;
    reply[1] = stratum;
    const std::uint32_t transmit[] = {htonl(seconds), htonl(fraction)};
    std::memcpy(reply.data() + 40, transmit, sizeof transmit);
    return reply;
}

/// An SNTP server on a loopback port that answers every request with the true time, from its own port or, when it
/// `answersFromElsewhere`, from another one, as someone would who forges replies.
class SntpServer {
public:
    explicit SntpServer(bool answersFromElsewhere) : m_AnswersFromElsewhere(answersFromElsewhere) {}
    // Serve looks at the flag at least about every 20 ms, so the join is short. Without it,
    // destroying a running std::thread would end the program.
    ~SntpServer() {
        m_Stopped = true;
        m_Thread.join();
    }
    std::string Address() const { return fmt::format("127.0.0.1:{}", m_Port.Port()); }
    int Answered() const { return m_Answered; }

private:
    void Serve() {
        while (!m_Stopped) {
            pollfd watch{.fd = m_Port.Number(), .events = POLLIN};
            // A timeout and an error both go back to the loop's condition, which is how the thread
            // notices that it should stop.
            if (::poll(&watch, 1, 20) <= 0) continue;
            sockaddr_in asker{};
            socklen_t size = sizeof asker;
            char request[48];
            if (::recvfrom(m_Port.Number(), request, sizeof request, 0, reinterpret_cast<sockaddr*>(&asker), &size) < 0)
                continue;
            // 2208988800 is the number of seconds from 1900, where NTP counts from, to 1970, where
            // Unix time begins.
            const std::string reply = NtpReply(0x1C, 2, static_cast<std::uint32_t>(std::time(nullptr) + 2'208'988'800));
            const int from = m_AnswersFromElsewhere ? m_Elsewhere.Number() : m_Port.Number();
            ::sendto(from, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&asker), size);
            // Counted after the send, so a count of 1 means that a reply has already gone out.
            ++m_Answered;
        }
    }

    SilentPort m_Port, m_Elsewhere;
    const bool m_AnswersFromElsewhere;
    std::atomic<bool> m_Stopped = false;
    std::atomic<int> m_Answered = 0;
    // Must stay the last member: the thread starts running Serve as soon as it is initialised, and
    // the sockets, the flags and the counter have to exist by then.
    std::thread m_Thread{[this] { Serve(); }};
};

class TrustedTime : public ServicesTest {
protected:
    /// Steps no faster than a server that runs in real time can follow.
    bool StepPatientlyUntil(const std::function<bool()>& condition) {
        // Gives up after 5000 frames, which at 4 ms of sleep each is at least 20 seconds of real
        // time.
        for (int frame = 0; frame < 5000 && !condition(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return condition();
    }
};

TEST_F(TrustedTime, ReadsEveryHttpReplyFormat) {
    using Client = HttpTimeClient;
    // A result of 0 means that the reply was refused. Milliseconds are cut to seconds, so
    // 1900000000123 gives 1900000000, and a fraction such as .25 is dropped. 12345 is a number but
    // is refused as a time, and 2147483648 is one more than an int can hold.
    const struct {
        int (*parse)(std::string_view);
        const char* body;
        int seconds;
    } cases[] = {
        {Client::Taobao_Parse, R"({"data": {"t": "1900000000123"}})", kNoon},
        {Client::Taobao_Parse, R"({"data": 1900000000})", 0},
        {Client::QQVideo_Parse, "<root><s>o</s><t>1900000000</t><t>1</t></root>", kNoon},
        {Client::QQVideo_Parse, "<other><t>1900000000</t></other>", 0},
        {Client::QQVideo_Parse, "1900000000", 0},
        {Client::Suning_Parse, R"({"currentTime": 1900000000123})", kNoon},
        {Client::Quenby_Parse, R"({"time": 1900000000})", kNoon},
        {Client::Quenby_Parse, "[1900000000]", 0},
        {Client::Quenby_Parse, "<html>", 0},
        {Client::Akamai_Parse, "1900000000.25\n", kNoon},
        {Client::Google_Parse, "12345", 0},
        {Client::Google_Parse, "2147483648", 0},
    };
    for (const auto& test : cases) EXPECT_EQ(test.parse(test.body), test.seconds) << test.body;
}

TEST_F(TrustedTime, TwoSourcesMustAgreeWithinAHundredSeconds) {
    Start();
    // The same source saying the same thing twice is still one source. Next, b is 500 seconds away
    // from it.
    ServerTimeUtil::AddTime("a", kNoon + 500);
    ServerTimeUtil::AddTime("a", kNoon + 500);
    ServerTimeUtil::AddTime("b", kNoon);
    // Now a and b are exactly 100 seconds apart, which is not yet agreement.
    ServerTimeUtil::AddTime("a", kNoon + 100);
    EXPECT_FALSE(Tools::IsGetServerTime());

    // The distance falls to 99 seconds, so the time is accepted. It is a's latest value, not b's
    // and not a mean.
    ServerTimeUtil::AddTime("b", kNoon + 1);
    EXPECT_TRUE(Tools::IsGetServerTime());
    EXPECT_EQ(Tools::GetNowTimeStamp(), kNoon + 100) << "the source heard of first gives the time";
    // Once a time has been accepted, a further report does not move it.
    ServerTimeUtil::AddTime("a", kNoon);
    EXPECT_EQ(Tools::GetNowTimeStamp(), kNoon + 100);
}

TEST_F(TrustedTime, RunsOnFromAcceptanceAndIgnoresTheDeviceClock) {
    Start();
    // Time passes before the acceptance, so a clock that counted from the start instead would be
    // about 40 seconds ahead.
    Wait(40.7f);
    GetServerTime::SetGetTime(kNoon);
    Time::SetDeviceTimeSource([] { return 5.0; });
    Wait(0.5f);
    // Half a second after acceptance still reads as kNoon, and 10.5 seconds as kNoon + 10: parts
    // of a second are dropped.
    EXPECT_EQ(Tools::GetNowTimeStamp(), kNoon);
    Wait(10);
    EXPECT_EQ(Tools::GetNowTimeStamp(), kNoon + 10);
}

TEST_F(TrustedTime, AsksTheHttpSourcesInTheLanguagesOrderOnceThereIsANetwork) {
    // The times are chosen so that only two agree: /nested gives kNoon and /mainland kNoon + 99,
    // while /xml, /current and /plain are 1000, 2000 and 3000 seconds off. Other paths answer
    // 12345, which counts as no time. The search must therefore go on until /mainland, the last in
    // both orders.
    LoopbackServer server([](const ServedRequest& request) -> ServerReply {
        if (request.path == "/nested") return {.body = R"({"data": {"t": "1900000000000"}})"};
        if (request.path == "/xml") return {.body = "<root><t>1900001000</t></root>"};
        if (request.path == "/current") return {.body = R"({"currentTime": 1900002000000})"};
        if (request.path == "/mainland") return {.body = R"({"time": 1900000099})"};
        if (request.path == "/plain") return {.body = "1900003000"};
        return {.body = "12345"};
    });
    const std::string settings = fmt::format(
        R"({{"time": {{"http": {{"nestedJson": "{0}/nested", "xml": "{0}/xml", "currentTimeJson": "{0}/current",
        "mainland": "{0}/mainland", "international": "{0}/abroad", "plainText": "{0}/plain",
        "plainTextOverseas": "{0}/overseas"}}}}}})",
        server.Url());
    const std::pair<SystemLanguage, std::string> cases[] = {
        {SystemLanguage::ChineseTraditional, "/nested/xml/current/mainland"},
        {SystemLanguage::German, "/overseas/plain/abroad/nested/xml/current/mainland"}};

    for (const auto& [language, order] : cases) {
        NewWorld();
        // The server and its list of requests live through both rounds, so each round looks only
        // at what was added after this point.
        const std::size_t before = server.Requests().size();
        // Prepare is used instead of Start because the language and the missing network must be
        // set before the services start.
        FakeHost& host = Prepare(settings);
        host.language = language;
        host.reachable = false;
        StartServicesAfterScene();
        Wait(3);
        EXPECT_EQ(server.Requests().size(), before);

        host.reachable = true;
        ASSERT_TRUE(StepUntil(Tools::IsGetServerTime));
        // /nested was heard before /mainland, so its time is the one kept.
        EXPECT_EQ(GetServerTime::NTPServerTime(), kNoon);
        // The extra seconds would show any request made after the time was already accepted.
        Wait(3);
        std::string asked;
        const auto requests = server.Requests();
        for (std::size_t i = before; i < requests.size(); ++i) asked += requests[i].path;
        EXPECT_EQ(asked, order);
    }
}

TEST_F(TrustedTime, OneConfiguredSourceIsNeverTrustedAndNoStandInHelpsIt) {
    // The server tells the device's own time, so the answer is plausible and is turned down merely
    // for being alone.
    LoopbackServer server(ServerReply{.body = fmt::format("{:.0f}", Time::DeviceTime())});
    Prepare(fmt::format(R"({{"time": {{"http": {{"plainText": "{}"}}}}}})", server.Url("/")),
            std::make_shared<DesktopHost>(DesktopHost::Options{}));
    StartServicesAfterScene();
    // At one request a second the fourth comes three seconds after the first, which is what the
    // next check on the time measures.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() >= 4; }));
    EXPECT_GE(Time::Now(), 3) << "it is asked once a second, not flooded";
    EXPECT_FALSE(Tools::IsGetServerTime());
}

TEST_F(TrustedTime, RefusesSntpRepliesThatNoSynchronisedServerSent) {
    constexpr std::uint32_t kNtpNoon = kNoon + 2'208'988'800;
    // The low three bits are the mode: 0x1C ends in 100, mode 4, a server's reply, and 0x1B in
    // 011, mode 3, a client's request.
    constexpr char kServer = 0x1C, kClient = 0x1B;
    EXPECT_EQ(NTPTimeClient::ParseReply(NtpReply(kServer, 1, kNtpNoon)), kNoon);
    // The fraction 0x80000000 is exactly one half. kNoon is even and stays, while kNoon + 1 is odd
    // and goes up to kNoon + 2.
    EXPECT_EQ(NTPTimeClient::ParseReply(NtpReply(kServer, 15, kNtpNoon, 0x8000'0000)), kNoon) << "a half goes to even";
    EXPECT_EQ(NTPTimeClient::ParseReply(NtpReply(kServer, 2, kNtpNoon + 1, 0x8000'0000)), kNoon + 2);
    // NTP seconds wrap at 2^32, so a small count belongs to the next era: 4294967296 + 10 -
    // 2208988800 = 2085978506.
    EXPECT_EQ(NTPTimeClient::ParseReply(NtpReply(kServer, 2, 10)), 2'085'978'506) << "after the rollover of 2036";

    // In order: no bytes, all zeros, one byte short, a client's mode, stratum 0, stratum 16, and a
    // transmit time of zero.
    for (const std::string& reply : {std::string(), std::string(48, '\0'), NtpReply(kServer, 2, kNtpNoon).substr(0, 47),
                                     NtpReply(kClient, 2, kNtpNoon), NtpReply(kServer, 0, kNtpNoon),
                                     NtpReply(kServer, 16, kNtpNoon), NtpReply(kServer, 2, 0)}) {
        EXPECT_THROW(NTPTimeClient::ParseReply(reply), Error);
    }
}

TEST_F(TrustedTime, TakesTheTimeFromRealSntpServersButNotFromOneAlone) {
    const Chronyd first, second;
    Start(fmt::format(R"({{"developerMode": true, "time": {{"ntpServers": ["{}"]}}}})", first.Address()));
    // Two answers from the one server have been logged by now, so the missing trust is not for
    // want of replies.
    ASSERT_TRUE(StepPatientlyUntil([this] { return CountLines("NTPTime:[") >= 2; }));
    EXPECT_FALSE(Tools::IsGetServerTime());

    NewWorld();
    // The device clock is set to 2001, so a result near the real time can only have come from the
    // servers.
    Time::SetDeviceTimeSource([] { return 1e9; });
    Start(fmt::format(R"({{"time": {{"ntpServers": ["{}", "{}"]}}}})", first.Address(), second.Address()));
    ASSERT_TRUE(StepPatientlyUntil(Tools::IsGetServerTime));
    EXPECT_NEAR(Tools::GetNowTimeStamp(), std::time(nullptr), 30);
}

TEST_F(TrustedTime, AnSntpReplyCountsOnlyFromTheServerAsked) {
    const SntpServer honest(false), forger(true);
    Start(fmt::format(R"({{"developerMode": true, "time": {{"ntpServers": ["{}", "{}"]}}}})", honest.Address(),
                      forger.Address()));
    // Waiting for the timeout line makes sure that the client has finished with the forger before
    // anything is judged.
    ASSERT_TRUE(StepPatientlyUntil([&] { return CountLines("], The server did not answer in time") >= 1; }));
    // The forger did send its reply, so the timeout came from the reply being ignored, not from
    // silence.
    EXPECT_GE(forger.Answered(), 1);
    EXPECT_EQ(CountLines(fmt::format("===NTPServer:[{}], NTPTime:[", honest.Address())), 1);
    EXPECT_EQ(CountLines(fmt::format("===NTPServer:[{}], The server did not answer", forger.Address())), 1);
    EXPECT_FALSE(Tools::IsGetServerTime()) << "the forged reply agreed with the honest one";
}

TEST_F(TrustedTime, ExitDoesNotWaitForSilentServers) {
    const SilentPort ntp;
    LoopbackServer http(ServerReply{.delay = 600});
    Start(fmt::format(R"({{"time": {{"ntpServers": ["127.0.0.1:{}"], "http": {{"plainText": "{}"}}}}}})", ntp.Port(),
                      http.Url("/")));
    // Leaving has to be tested with a request under way, so the HTTP server must have been reached
    // first.
    ASSERT_TRUE(StepUntil([&] { return !http.Requests().empty(); }));

    const auto begun = std::chrono::steady_clock::now();
    m_World.reset();
    // The limit lies below the SNTP timeout, so sitting out even one such wait would fail.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(3)) << "the SNTP timeout is 4 s";
}

TEST_F(TrustedTime, AnEasternZoneIsFixedAtTheFirstStartInWholeHours) {
    // Offsets are cut towards zero to whole hours: -3.5 h becomes -3 h and 5.5 h becomes 5 h. The
    // western result is not kept, but the eastern one is: the third start, at -1 h, still reports
    // the 18000 seconds of the second.
    for (const auto& [zone, offset] : {std::pair{-12'600, -10'800}, {19'800, 18'000}, {-3600, 18'000}}) {
        NewWorld();
        Prepare().utcOffset = zone;
        StartServicesAfterScene();
        Step();
        EXPECT_EQ(GetServerTime::UTC_Offset(), offset);
    }
}

}  // namespace
}  // namespace Quenby
