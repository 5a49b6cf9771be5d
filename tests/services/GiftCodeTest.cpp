// Gift codes, typed into their window on the title, against a loopback gift endpoint.

#include <mutex>

#include "core/lib/HttpClient.h"
#include "core/lib/Tools.h"
#include "core/save/DataMgr.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "host/Settings.h"
#include "online/giftcode/GiftExchangeService.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace Quenby {
namespace {

// Wraps the JSON the way the endpoint does. This is plain Base64, not encryption.
ServerReply Sealed(std::string_view json) { return {.body = Crypto::ToBase64(json)}; }

// Points the game at the loopback server before Boot, and keeps one reply that a test can exchange
// between requests.
class GiftCodeTest : public GameTest {
protected:
    GiftCodeTest() {
        m_Settings = ParseJson(fmt::format(R"({{"giftCode": {{"url": "{}"}}}})", m_Server.Url("/api/gift.php")));
    }

    // The server's handler reads the reply under the same lock, so a request gets either the old
    // reply or the new one, not a mixture.
    void SetReply(ServerReply reply) {
        const std::lock_guard lock(m_Mutex);
        m_Reply = std::move(reply);
    }

    void OpenGiftWindow() {
        m_Pilot.WaitForTitle();
        // The corner has to be tapped four times before the Gift button is used.
        for (int tap = 0; tap < 4; ++tap) m_Pilot.Tap("GiftCorner");
        m_Pilot.Tap("Window_Start/Gift");
        Wait(1.5f);
    }

    /// Types the code, confirms it, and waits for the answer to be shown.
    void Redeem(std::string_view code) {
        m_Pilot.Tap("Window_GiftKey/Field");
        // The field holds at most 20 characters, so 30 backspaces empty it whatever the last code
        // was.
        for (int i = 0; i < 30; ++i) m_Pilot.Key(Key::Backspace);
        m_Pilot.Type(code);
        m_Pilot.Tap("Window_GiftKey/Confirm");
        // The exchange has answered once its request, and the one retry of a failed request, are over.
        StepUntil([] { return !Object::FindActiveOfType<Core::HttpClient>(); }, 30);
        Wait(1);
    }

    // The lookup goes through the UI root because the tip must be found while it is inactive too;
    // tests hide it and then ask whether it shows.
    static Object& FloatingTip() { return *UIRoot::Instance().GetObject().Find("Floating"); }
    static std::string Floating() { return FloatingTip().Find("Words")->Get<Text>()->GetText(); }
    static bool FloatingShows() { return FloatingTip().ActiveInHierarchy(); }

    std::mutex m_Mutex;
    ServerReply m_Reply;
    // The server is declared after the lock and the reply that its handler uses, so it is created
    // after them and destroyed before them. The handler answers any path alike, which is why a
    // test has to check the path itself.
    LoopbackServer m_Server{[this](const ServedRequest&) {
        const std::lock_guard lock(m_Mutex);
        return m_Reply;
    }};
};

TEST_F(GiftCodeTest, ACodeGivesItsGoldAndAnythingElseShowsTheFailureText) {
    Boot();
    OpenGiftWindow();
    // Credits are compared with this starting amount, so the balance of a new game does not
    // matter.
    const int gold = DataMgr::Gold();

    // The number in a reply is the id of a row in the amount table and not an amount: id 2 credits
    // 10 gold.
    SetReply(Sealed(R"({"propType": "golds", "num": 2})"));
    Redeem("SPRING24");
    const ServedRequest asked = m_Server.Requests().back();
    EXPECT_EQ(asked.path, "/api/gift.php");
    EXPECT_EQ(asked.parameters.at("gameid"), "spring24") << "codes go in lower case";
    EXPECT_EQ(asked.parameters.at("exchange"), "yes");
    EXPECT_EQ(DataMgr::Gold(), gold + 10);
    EXPECT_TRUE(WindowManager::Instance().FindWindow<Window_CW>(WindowName::Window_CW)->IsShown());
    // The reward window is closed before the code field is used again.
    m_Pilot.PressButton("Window_CW.Btn_CWYes");

    // Several rows carry a valid amount, so a reader that skipped the status, the HTTP code or the
    // missing end of the body would credit gold. The row with status -1 names id 3, and the cut
    // body holds a complete gold gift.
    const struct {
        const char* name;
        ServerReply reply;
    } failures[] = {
        {"no gift", Sealed(R"({"status": "-1", "num": 3})")},
        {"an amount that the table lacks", Sealed(R"({"num": 9})")},
        {"no amount", Sealed(R"({"propType": "golds"})")},
        {"not Base64", {.body = "{\"num\": 2}%%"}},
        {"not an object", Sealed("[2]")},
        {"a server error", {.status = 500, .body = Crypto::ToBase64(R"({"num": 2})")}},
        {"half a body", {.body = Crypto::ToBase64(R"({"num": 2, "propType": "golds"})"), .cutShort = true}},
    };
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        SetReply(reply);
        // Hidden before each attempt, so that a tip left from the previous row cannot pass for a
        // new one.
        FloatingTip().SetActive(false);
        Redeem("again");
        EXPECT_TRUE(FloatingShows());
        EXPECT_EQ(Floating(), "This gift code is not valid, or has been used.");
        EXPECT_EQ(DataMgr::Gold(), gold + 10) << "nothing is credited";
    }

    SetReply(Sealed(R"({"propType": "item", "num": 2})"));
    FloatingTip().SetActive(false);
    Redeem("item");
    EXPECT_FALSE(FloatingShows()) << "another kind of gift shows nothing";
    EXPECT_EQ(DataMgr::Gold(), gold + 10);
}

TEST_F(GiftCodeTest, AnEmptyCodeFailsAtOnceWithoutARequest) {
    Boot();
    OpenGiftWindow();
    // Nothing was typed. Two steps are enough for the tip, since no answer has to be awaited.
    m_Pilot.Tap("Window_GiftKey/Confirm");
    Step(2);
    EXPECT_TRUE(FloatingShows());
    EXPECT_TRUE(m_Server.Requests().empty());
}

TEST_F(GiftCodeTest, TheFieldTakesTwentyCharacters) {
    Boot();
    OpenGiftWindow();
    m_Pilot.Tap("Window_GiftKey/Field");
    // Of the 26 letters the first 20 stay, up to "t"; the rest are refused and do not push out
    // earlier ones.
    m_Pilot.Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(Player::Find("Window_GiftKey/Field").Get<InputField>()->GetText(), "abcdefghijklmnopqrst");
}

TEST(GiftInfo, ReadsTheAmountTable) {
    // A plain TEST has no fixture, so the world that the settings are laid over is made here.
    World world(1);
    Settings::Overlay(ParseJson(R"({"giftCode": {"amounts": [{"ID": 1, "BuyNum": 5}, {"ID": 2, "BuyNum": 10},
                                                           {"ID": 2, "BuyNum": 12}, {"ID": 3, "BuyNum": 12}]}})"));
    // The two directions settle duplicates differently. Id 2 has the amounts 10 and 12 and gives
    // the later one; amount 12 belongs to ids 2 and 3 and gives the id of the earlier row.
    EXPECT_EQ(GiftAmounts::BuyNum(2), 12) << "the last row of an id";
    EXPECT_EQ(GiftAmounts::IdOf(12), 2) << "the first row of an amount";
    EXPECT_EQ((GiftInfo{.value = "5"}.ProductId()), 1);
    // Amount 5 is in the table, but a gift of another kind has no product id, whatever its amount.
    EXPECT_EQ((GiftInfo{.value = "5", .propType = "item"}.ProductId()), -1);
    // The number may come as text. Id 3 is looked up while reading, so the value is already the
    // amount 12.
    EXPECT_EQ(GiftExchangeService::Read(Crypto::ToBase64(R"({"num": "3"})"))->value, "12");
}

}  // namespace
}  // namespace Quenby
