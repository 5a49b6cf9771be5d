// The remote configuration and the version check, against a loopback server.

#include "core/lib/Tools.h"
#include "online/remoteconfig/CheckVersion.h"
#include "online/remoteconfig/RemoteConfig.h"
#include "services/ServicesTest.h"
#include "support/LoopbackServer.h"

namespace Quenby {
namespace {

// The two Other rows differ in version and update, so a check that took the last match would
// answer 9 instead of 2.25. The first two versions are exact binary fractions, which lets the test
// compare floats for equality.
constexpr const char* kVersions =
    R"({"data": [{"name": "GooglePlay", "update": true, "version": 1.5, "url": "https://example.org/new"},
                 {"name": "Other", "update": true, "version": 2.25, "forced": true, "title": "New", "expirationTime": 1900000000123},
                 {"name": "Other", "update": false, "version": 9}]})";

class RemoteConfigTest : public ServicesTest {
protected:
    /// Starts the services on `channel`, with the remote configuration at the server when `fetched`.
    void Begin(std::string_view channel, bool fetched) {
        // Doubled braces are fmt's escape for a literal brace. Both values go into the JSON
        // unescaped, so `channel` must hold no quotes or backslashes.
        Prepare(fmt::format(R"({{"BuildSet": {{"channelName": "{}"}}, "remoteConfig": {{"url": "{}"}}}})", channel,
                            fetched ? m_Server.Url("/config") : ""));
        RemoteConfig::Fetch();
        if (fetched) {
            // A failed ASSERT leaves only Begin, not the test that called it, so later
            // expectations still run and may fail as well.
            ASSERT_TRUE(StepUntil(RemoteConfig::isFetchComplete));
        }
    }

    // Returns all the answers received, so that callers can assert there was exactly one. The
    // vector is shared with the callback, so an answer arriving after the return still has
    // somewhere to go.
    std::vector<std::optional<VersionInfo>> Check(const std::string& url, float seconds = 5) {
        auto answers = std::make_shared<std::vector<std::optional<VersionInfo>>>();
        CheckVersion::Instance().StartCheck(
            Unowned([answers](const std::optional<VersionInfo>& info) { answers->push_back(info); }), url);
        StepUntil([&] { return !answers->empty(); }, seconds);
        // One more second after the first answer gives a second, unwanted one time to show up.
        Wait(1);
        return *answers;
    }

    LoopbackServer m_Server{[](const ServedRequest& request) -> ServerReply {
        if (request.path == "/config") {
            Value config;
            // The rows are stored as a string inside the JSON object, and the numbers below are
            // strings too, so the typed getters have to parse text.
            config.Set("Version", kVersions);
            config.Set("On", "Yes");
            config.Set("Two", "2");
            config.Set("Big", "9007199254740993");
            config.Set("Half", "0.5");
            return {.body = WriteJson(config)};
        }
        if (request.path == "/versions") return {.body = kVersions};
        if (request.path == "/garbage") return {.body = "<html>"};
        return {.status = 404};
    }};
};

TEST_F(RemoteConfigTest, ValuesAreEmptyUntilFetchedAndTypedOnceThey) {
    Begin("GooglePlay", false);
    EXPECT_EQ(RemoteConfig::GetString("On"), "");
    EXPECT_FALSE(RemoteConfig::GetBoolean("On"));
    // With nothing fetched, text and booleans fall back to empty and false, but a number has no
    // fallback and throws.
    EXPECT_THROW(RemoteConfig::LongValue("Big"), Error);

    NewWorld();
    Begin("GooglePlay", true);
    EXPECT_TRUE(RemoteConfig::GetBoolean("On"));
    EXPECT_FALSE(RemoteConfig::GetBoolean("Missing"));
    // A missing key reads as false, whereas a key that is present with text that is no boolean
    // throws.
    EXPECT_THROW(RemoteConfig::GetBoolean("Two"), Error);
    // This is 2^53 + 1, which a double cannot hold: parsing by way of one would give
    // 9007199254740992.
    EXPECT_EQ(RemoteConfig::LongValue("Big"), 9007199254740993);
    EXPECT_THROW(RemoteConfig::LongValue("Missing"), Error);
    EXPECT_DOUBLE_EQ(RemoteConfig::DoubleValue("Half"), 0.5);
}

TEST_F(RemoteConfigTest, TheVersionCheckAnswersTheChannelsFirstRowOrNothing) {
    Begin("Other", false);
    const auto found = Check(m_Server.Url("/versions"));
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(found[0]);
    EXPECT_EQ(found[0]->version, 2.25f);
    EXPECT_TRUE(found[0]->forced);
    EXPECT_EQ(found[0]->title, "New");
    EXPECT_EQ(found[0]->expirationTime, 1900000000123);

    // A page that is not JSON and a 404 must both still call back, once, with an empty answer.
    for (const char* path : {"/garbage", "/missing"}) {
        const auto none = Check(m_Server.Url(path));
        ASSERT_EQ(none.size(), 1u) << path;
        EXPECT_FALSE(none[0]) << path;
    }
    const auto unasked = Check("");
    ASSERT_EQ(unasked.size(), 1u);
    EXPECT_FALSE(unasked[0]);
    EXPECT_EQ(Check("http://127.0.0.1:9/versions").size(), 1u) << "a server that is down";
}

TEST_F(RemoteConfigTest, TheStoresUseTheRemoteConfigurationAndGiveUpAfterThirtySeconds) {
    Begin("GooglePlay", true);
    const auto remote = Check(m_Server.Url("/versions"));
    ASSERT_EQ(remote.size(), 1u);
    EXPECT_EQ(remote[0]->url, "https://example.org/new");

    NewWorld();
    Begin("GooglePlay", false);
    auto answers = std::make_shared<int>(0);
    CheckVersion::Instance().StartCheck(Unowned([answers](const std::optional<VersionInfo>& info) {
                                            EXPECT_FALSE(info);
                                            ++*answers;
                                        }),
                                        m_Server.Url("/versions"));
    // The two waits bracket the limit: no answer at 29.5 seconds, exactly one at 30.5.
    Wait(29.5f);
    EXPECT_EQ(*answers, 0);
    Wait(1);
    EXPECT_EQ(*answers, 1);

    NewWorld();
    Begin("Honor", false);
    *answers = 0;
    CheckVersion::Instance().StartCheck(Unowned([answers](const std::optional<VersionInfo>& info) {
                                            EXPECT_FALSE(info);
                                            ++*answers;
                                        }),
                                        m_Server.Url("/versions"));
    // No frame is stepped between the call and this line, so the answer must come from within
    // StartCheck itself.
    EXPECT_EQ(*answers, 1) << "at once";
    // The server outlives each NewWorld, so a /versions request that an earlier check had left
    // last in the list would fail here too.
    EXPECT_TRUE(m_Server.Requests().empty() || m_Server.Requests().back().path != "/versions");
}

}  // namespace
}  // namespace Quenby
