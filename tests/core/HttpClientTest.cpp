/*
 * Sends real requests through the HTTP client and the plain getter to a loopback server, so that
 * what the server received can be compared with what the caller was told. A test starts a request,
 * steps the world until the answer has come, and then checks the text, the server's list of
 * requests and the log. The client's answers pass through one list in the fixture, which is
 * emptied after each of them.
 */
#include <chrono>

#include "core/lib/HttpClient.h"

#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using Core::HttpClient;
using Core::HttpRet;

class HttpClientTest : public WorldTest {
protected:
    /// The one answer to the request that was just made.
    HttpRet Await() {
        EXPECT_TRUE(StepUntil([this] { return !m_Answers.empty(); }));
        // Three more frames give a second callback for the same request the chance to show up in
        // the count below.
        Step(3);
        EXPECT_EQ(m_Answers.size(), 1u);
        EXPECT_FALSE(Object::FindActive("HttpClient"));
        // The exchange empties the list for the next request of the test, and at(0) throws instead
        // of reading past the end when no answer came.
        return std::exchange(m_Answers, {}).at(0);
    }

    std::vector<HttpRet> m_Answers;
    HttpClient::Answer m_Keep = Unowned([this](const HttpRet& answer) { m_Answers.push_back(answer); });
};

TEST_F(HttpClientTest, EachKindSendsItsDefaultHeadersUnlessTheCallerReplacesThem) {
    const LoopbackServer server(ServerReply{.body = "reply"});
    const std::string url = server.Url("/path");
    // Awaits the answer first, because only then is the request surely in the server's list. The
    // fields are method|content-type|accept|sign|body, and a header that was not sent leaves its
    // field empty.
    const auto sent = [&](std::string_view expectedText) {
        EXPECT_EQ(Await().text(), expectedText);
        const ServedRequest request = server.Requests().back();
        return fmt::format("{}|{}|{}|{}|{}", request.method, request.Header("content-type"), request.Header("accept"),
                           request.Header("sign"), request.body);
    };
    HttpClient::Get(url, m_Keep);
    EXPECT_EQ(sent("reply"), "GET|application/json;charset=utf-8|application/json||");
    HttpClient::Head(url, m_Keep);
    EXPECT_EQ(sent(""), "HEAD|application/json;charset=utf-8|application/json||");
    HttpClient::Put(url, "bytes", m_Keep);
    EXPECT_EQ(sent("reply"), "PUT|application/json;charset=utf-8|application/json||bytes");
    HttpClient::Post(url, "{}", m_Keep);
    EXPECT_EQ(sent("reply"), "POST|application/json|||{}");
    // The pairs keep their order, b before a, and are escaped byte by byte: the space becomes %20
    // and é its two UTF-8 bytes, %C3%A9.
    HttpClient::Post(url, WebForm{{"b", "1 &"}, {"a", "é"}}, m_Keep);
    EXPECT_EQ(sent("reply"), "POST|application/x-www-form-urlencoded|||b=1%20%26&a=%C3%A9");
    // Given headers replace the defaults as a whole: with only Sign there is no content type
    // either, and the empty set below sends none at all.
    HttpClient::Post(url, "{}", m_Keep, WebHeaders{{"Sign", "x"}});
    EXPECT_EQ(sent("reply"), "POST|||x|{}");
    HttpClient::Get(url, m_Keep, WebHeaders{});
    EXPECT_EQ(sent("reply"), "GET||||");
}

TEST_F(HttpClientTest, OneFailureIsMadeGoodSilently) {
    const LoopbackServer server([count = 0](const ServedRequest&) mutable {
        return ++count == 1 ? ServerReply{.status = 500} : ServerReply{.body = "second"};
    });
    HttpClient::Get(server.Url(), m_Keep);
    const HttpRet answer = Await();
    EXPECT_TRUE(answer.isOk());
    EXPECT_EQ(answer.text(), "second");
    EXPECT_EQ(CountLines("EngineWebRequest"), 0);
}

TEST_F(HttpClientTest, ASecondFailureIsAnsweredAndLoggedWithoutTheQuery) {
    const std::pair<ServerReply, int> cases[] = {
        {{.status = 404, .body = "page"}, 404}, {{.body = "cut in two", .cutShort = true}, 200}, {{.delay = 600}, 0}};
    for (const auto& [reply, code] : cases) {
        const LoopbackServer server(reply);
        // The delayed case passes 1 instead of 15, so that waiting out both of its attempts stays
        // short.
        HttpClient::Get(server.Url("/gift?code=SECRET"), code == 0 ? 1 : 15, m_Keep);
        const HttpRet answer = Await();
        EXPECT_FALSE(answer.isOk()) << code;
        EXPECT_EQ(answer.code, code);
        EXPECT_EQ(answer.text(), "");
        EXPECT_NE(answer.msg, "");
        EXPECT_EQ(server.Requests().size(), 2u);
        // The logged address ends before the question mark, which keeps the code in the query out
        // of the log.
        EXPECT_EQ(CountLines(fmt::format("IGet]==[{}] errorCode:{} error:", server.Url("/gift"), code)), 1);
    }
    EXPECT_EQ(CountLines("SECRET"), 0);
}

TEST_F(HttpClientTest, ThePlainGetTriesOnceAndGivesEmptyTextForAFailure) {
    const LoopbackServer server([](const ServedRequest& request) {
        return ServerReply{.status = request.path == "/days" ? 200 : 503, .body = "list"};
    });
    WWWRequest& getter = Object::Create("Holidays").Add<WWWRequest>();
    List<std::string> texts;
    // Three addresses give two texts and two requests: the empty one sends nothing and calls
    // nobody, while the 503 gives an empty text and one warning.
    for (const std::string& url : {server.Url("/days"), std::string(), server.Url("/down")}) {
        const RoutineHandle run =
            getter.StartRoutine(getter.IRequest(url, Unowned([&](const std::string& text) { texts.push_back(text); })));
        ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }));
    }
    EXPECT_EQ(texts, (List<std::string>{"list", ""}));
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(CountLines("Version update request warning : www "), 1);
}

TEST_F(HttpClientTest, AServerIsTrustedOnlyByItsCertificate) {
    const LoopbackServer server(ServerReply{.body = "secure"}, LoopbackServer::Scheme::Https);
    HttpClient::Get(server.Url(), m_Keep);
    const HttpRet refused = Await();
    EXPECT_FALSE(refused.isOk());
    EXPECT_EQ(refused.code, 0);
    EXPECT_EQ(refused.text(), "");
    EXPECT_TRUE(server.Requests().empty()) << "nothing is sent before the certificate is checked";
    EXPECT_EQ(CountLines("IGet]==["), 1);

    // The same server answers once its own certificate file is set, which has to happen before the
    // request starts.
    WebRequest::SetTrustedCertificates(server.CertificateFile());
    HttpClient::Post(server.Url(), "{}", m_Keep);
    EXPECT_EQ(Await().text(), "secure");
}

TEST_F(HttpClientTest, ThePlainGetGivesUpAfterFifteenSecondsWithoutHoldingUpAFrame) {
    using Clock = std::chrono::steady_clock;
    const LoopbackServer server(ServerReply{.delay = 600});
    WWWRequest& getter = Object::Create("Holidays").Add<WWWRequest>();
    // Being optional, it tells an empty text that arrived from a callback that did not run.
    std::optional<std::string> text;
    const RoutineHandle run =
        getter.StartRoutine(getter.IRequest(server.Url("/days"), Unowned([&](const std::string& t) { text = t; })));

    const Clock::time_point start = Clock::now();
    Clock::duration longestFrame{};
    // The bound of 30 s lets the checks below fail, rather than the test hang, if the routine does
    // not end.
    while (run.IsRunning() && Clock::now() - start < std::chrono::seconds(30)) {
        const Clock::time_point frame = Clock::now();
        Step();
        longestFrame = std::max(longestFrame, Clock::now() - frame);
        // This wait lies outside the measured span, so idling between frames does not count as a
        // long frame.
        WebRequest::WaitForActivity(kFrame);
    }
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(text, "");
    EXPECT_GT(waited, 14.5);
    EXPECT_LT(waited, 18);
    // A frame that waited for the server would take the whole 15 s.
    EXPECT_LT(longestFrame, std::chrono::seconds(1));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(CountLines("Version update request warning : www "), 1);
}

}  // namespace
}  // namespace Quenby
