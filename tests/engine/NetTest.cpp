#include <netinet/in.h>
#include <sys/socket.h>

#include <sstream>

#include "engine/io/Crypto.h"
#include "engine/io/Descriptor.h"
#include "engine/net/Udp.h"
#include "engine/net/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class NetTest : public WorldTest {
protected:
    WebResponse Fetch(WebQuery query) {
        const WebRequest request(std::move(query));
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        return request.Response();
    }
};

TEST_F(NetTest, EveryMethodArrivesAndLargeBodiesTravelWhole) {
    const LoopbackServer server([](const ServedRequest& request) {
        return ServerReply{.body = request.body, .headers = {{"X-Method", request.method}}};
    });
    const std::string bytes = Crypto::RandomBytes(2'000'000);
    using enum WebMethod;
    for (const auto& [method, name] :
         {std::pair{Get, "GET"}, {Post, "POST"}, {Put, "PUT"}, {Head, "HEAD"}, {Delete, "DELETE"}}) {
        const std::string body = method == Post || method == Put ? bytes : "";
        const WebResponse response = Fetch({.method = method, .url = server.Url("/x"), .body = body});
        EXPECT_TRUE(response.IsOk()) << name << ": " << response.error;
        EXPECT_EQ(response.Header("x-METHOD"), name);
        EXPECT_TRUE(response.body == body) << name;
    }
    EXPECT_EQ(WebRequest::InFlight(), 0);
}

TEST_F(NetTest, CertificatesAreChecked) {
    const LoopbackServer server(ServerReply{.body = "hello"}, LoopbackServer::Scheme::Https);
    EXPECT_TRUE(Fetch({.url = server.Url()}).isNetworkError);

    WebRequest::SetTrustedCertificates(server.CertificateFile());
    EXPECT_TRUE(Fetch({.url = fmt::format("https://localhost:{}", server.Port())}).isNetworkError) << "another name";
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Fetch({.url = server.Url()}).body, "hello");
}

TEST_F(NetTest, OtherSchemesAndForgedHeadersAreRefused) {
    const LoopbackServer server(ServerReply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    for (const WebQuery& query : {WebQuery{.url = "file:///etc/passwd"}, WebQuery{}, WebQuery{.url = server.Url()},
                                  WebQuery{.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}}) {
        const WebResponse response = Fetch(query);
        EXPECT_TRUE(response.isNetworkError) << query.url;
        EXPECT_EQ(response.body, "");
    }
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(UrlForLog("https://me:secret@host/a@b?code=1#x"), "https://host/a@b");
}

TEST_F(NetTest, ASilentServerHoldsUpNeitherAFrameNorTheEnd) {
    const LoopbackServer server(ServerReply{.delay = 600});
    WebRequest::Send({.url = server.Url(), .timeout = 600}, [](const WebResponse&) { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
    Step(100);
    EXPECT_EQ(WebRequest::InFlight(), 1);
    NewWorld();
}

/// Signature version 4, worked out from the request as it arrived.
std::string ExpectedSignature(const ServedRequest& request, const WebSigning& keys) {
    using namespace Crypto;
    const std::string authorization = request.Header("authorization");
    const std::size_t start = authorization.find('=', authorization.find("SignedHeaders")) + 1;
    const std::string names = authorization.substr(start, authorization.find(',', start) - start);
    std::string headers;
    std::istringstream list(names);
    for (std::string name; std::getline(list, name, ';');) headers += name + ":" + request.Header(name) + "\n";

    const std::string canonical = fmt::format("{}\n{}\n\n{}\n{}\n{}", request.method, request.target, headers, names,
                                              ToHex(Sha256(request.body)));
    const std::string time = request.Header("x-amz-date");
    const std::string day = time.substr(0, 8);
    std::string key = "AWS4" + keys.secretKey;
    for (const std::string& piece : {day, keys.region, keys.service, std::string("aws4_request")})
        key = HmacSha256(key, piece);
    return ToHex(HmacSha256(key, fmt::format("AWS4-HMAC-SHA256\n{}\n{}/{}/{}/aws4_request\n{}", time, day, keys.region,
                                             keys.service, ToHex(Sha256(canonical)))));
}

TEST_F(NetTest, SignedRequestsVerify) {
    const LoopbackServer server(ServerReply{});
    const WebSigning keys{.region = "north-1", .accessKey = "id", .secretKey = "se:cret", .sessionToken = "token"};
    const std::string url = server.Url("/bucket/a%20b.zip");
    Fetch({.method = WebMethod::Put, .url = url, .body = std::string("PK\0\1", 4), .signing = keys});
    Fetch({.url = url, .signing = keys});
    Fetch({.method = WebMethod::Head, .url = url, .signing = keys});
    ASSERT_EQ(server.Requests().size(), 3u);
    for (const ServedRequest& request : server.Requests()) {
        const std::string authorization = request.Header("authorization");
        EXPECT_TRUE(authorization.ends_with("Signature=" + ExpectedSignature(request, keys))) << authorization;
        EXPECT_NE(authorization.find("x-amz-security-token"), authorization.npos);
    }
}

TEST_F(NetTest, ADatagramIsAnsweredTimesOutOrIsCancelled) {
    const Descriptor server(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const peer = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server.Number(), peer, size), 0);
    getsockname(server.Number(), peer, &size);
    const int port = ntohs(address.sin_port);

    std::vector<UdpReply> replies;
    const Callback<const UdpReply&> keep = Unowned([&](const UdpReply& reply) { replies.push_back(reply); });
    ExchangeUdp({.address = fmt::format("localhost:{}", port), .port = 123, .bytes = "ping", .timeout = 20}, keep);
    char received[8] = {};
    ASSERT_TRUE(StepUntil([&] { return recvfrom(server.Number(), received, sizeof received, 0, peer, &size) > 0; }));
    EXPECT_STREQ(received, "ping");
    sendto(server.Number(), "pong", 4, 0, peer, size);
    ASSERT_TRUE(StepUntil([&] { return !replies.empty(); }));
    EXPECT_EQ(replies[0].bytes, "pong");

    ExchangeUdp({.address = "127.0.0.1", .port = port, .bytes = "ping", .timeout = 0.05f}, keep);
    ExchangeUdp({.address = "127.0.0.1", .port = port, .bytes = "ping", .timeout = 600}, keep).Cancel();
    ASSERT_TRUE(StepUntil([] { return Dispatcher::JobsInFlight() == 0; }));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_NE(replies[1].error, "");
}

}  // namespace
}  // namespace Quenby
