// A quit in the middle of an action keeps the action: the shipped chapters' actions that players saw undone, each cut
// short at several moments, against the same action left to end on its own.

#include <fmt/ranges.h>

#include <filesystem>
#include <set>

#include "app/Quit.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "drive/Script.h"
#include "engine/io/Files.h"
#include "engine/scene/UnderWay.h"
#include "engine/time/Time.h"
#include "game/hud/BagCompound.h"
#include "game/hud/BagItem.h"
#include "game/hud/Window_Main.h"
#include "game/scene/GameBase.h"
#include "game/story/Window_Chat.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

namespace fs = std::filesystem;

struct QuitCase {
    const char* name;
    /// Lines that bring a fresh profile to just before the action.
    std::vector<std::string> before;
    /// The line that plays it.
    std::string action;
    /// What the action saves at its end; the quit comes this long after it is first under way.
    std::string key;
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.action; }

const QuitCase kCases[] = {
    {"TapeOnTheCutWire", {"start", "steps 1 M1_1_Key M1_5_Knob"}, "steps 1 M1_4_Line M1_4_Line", "M1_4_Line"},
    {"CoinInTheTelescope", {"start", "steps 1 M1_1_Key M1_5_Coin"}, "steps 1 M1_5_Scope M1_5_Scope", "M1_5_Scope"},
    {"CassetteInTheRadio", {"start", "steps 1 M1_1_Key M1_4_Faders"}, "steps 1 M1_4_Play M1_4_Play", "M1_4_Play"},
    {"TunerInItsOpeningDelay", {"start", "steps 1 M1_1_Key M1_4_Knob"}, "steps 1 M1_4_Tuner M1_4_Tuner", "M1_4_Tuner"},
    {"InferenceShownOnThePhone", {"start", "steps 1 M1_1_Key M1_10_Knot"}, "steps 1 Get_1_51 Get_1_51", "Get_1_51"},
    {"ChapterEndAfterItsReward", {"start", "steps 1 M1_1_Key Get_R1001"}, "finish 1 any", "M1_EndAnim"},
    {"PlungerInTheTrough",
     {"finish 1 any", "finish 2 any", "steps 3 M3_2_Trunk M3_12_Valves"},
     "steps 3 M3_12_Drain M3_12_Drain",
     "M3_12_Drain"},
    {"FuseInItsBox",
     {"finish 1 any", "finish 2 any", "steps 3 M3_2_Trunk M3_13_Fuse"},
     "steps 3 M3_4_Fuse M3_4_Fuse",
     "M3_4_Fuse"},
    // Two paragraphs in two rooms with a walk between them, and then a mail, a phone chat and the key.
    {"OpeningCutOfChapterTwo", {"finish 1 any"}, "start", "M2_1_CutPlayed"},
    // A group that saves a moment after its last member, and then plays a chat and calls on the close-up.
    {"StatueAfterItsLastStone",
     {"finish 1 any", "steps 2 WatchChatC2_1_VeraAsks M2_8_Moth"},
     "steps 2 M2_8_Lantern M2_8_Lantern",
     "M2_8_Statue"},
    // A pull on a rod that turns there and back before the engine's operation begins.
    {"GeneratorStartedByItsRod",
     {"finish 1 any", "steps 2 WatchChatC2_1_VeraAsks M2_14_Petrol"},
     "steps 2 M2_14_Running M2_14_Running",
     "M2_14_Running"},
    // Clips and chats in turn, and only then the key.
    {"TrapSprungStepByStep",
     {"finish 1 any", "finish 2 any", "finish 3 any", "steps 4 WatchMailE4_1 M4_20_Pliers"},
     "steps 4 M4_20_Trap M4_20_Trap",
     "M4_20_Trap"},
};

/// From the frame in which the action is first under way: at once, during its first chat or animation, and later. A
/// moment that falls after the action has ended brings no quit.
constexpr float kMoments[] = {0, 0.3f, 1, 2.5f};

/// What the player holds and has gained, as a restart shows it.
struct Outcome {
    int chapter = 0;
    bool isDone = false;
    std::multiset<std::string> bag;
    std::size_t inferences = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "chapter " << outcome.chapter << (outcome.isDone ? ", done" : ", not done") << ", " << outcome.inferences
         << " inferences, bag:";
    for (const std::string& item : outcome.bag) *out << " " << item;
}

class QuitTest : public GameTest, public testing::WithParamInterface<QuitCase> {
protected:
    QuitTest() { m_Content = "content"; }

    void Run(const std::string& line) { Script(m_Pilot, m_Seed).Run(line); }

    /// The profile just before the action, kept aside.
    void Prepare() {
        Boot();
        m_Pilot.WaitForTitle();
        for (const std::string& line : GetParam().before) Run(line);
        m_World.reset();
        fs::copy(m_Folder / "files", m_Kept.Path(), fs::copy_options::recursive);
    }

    void Restore() {
        m_World.reset();
        fs::remove_all(m_Folder / "files");
        fs::copy(m_Kept.Path(), m_Folder / "files", fs::copy_options::recursive);
        // An action that the chapter's opening plays is played from the title.
        if (GetParam().action != "start") return Play();
        Boot();
        m_Pilot.WaitForTitle();
    }

    /// Restarts and reads what the action left.
    Outcome Restart() {
        m_World.reset();
        Play();
        Outcome outcome{
            DataMgr::NowChapter(), false, {}, static_cast<std::size_t>(GameDataManager::GetArcInference().Count())};
        // A chapter end leaves its key in the chapter before.
        outcome.isDone = GetParam().key == "M1_EndAnim" ? DataMgr::NowChapter() == 2 : DataMgr::IsDo(GetParam().key);
        for (const auto& slot : GameBase::Bag()->GetObject().GetAllInChildren<BagItem>()) {
            if (slot->m_Info) outcome.bag.insert(slot->m_Info->m_ItemName);
        }
        return outcome;
    }

    TempFolder m_Kept;
};

TEST_P(QuitTest, KeepsTheActionUnderWayAsIfItHadEnded) {
    const QuitCase& c = GetParam();
    Prepare();

    Restore();
    Run(c.action);
    const Outcome expected = Restart();
    ASSERT_TRUE(expected.isDone) << "the action, left alone, did not save " << c.key;

    int settled = 0;
    for (const float moment : kMoments) {
        SCOPED_TRACE(fmt::format("a quit {} s into {}", moment, c.action));
        Restore();
        std::optional<double> began;
        m_AfterFrame = [&] {
            const bool isUnderWay = UnderWay::IsListed(c.key);
            if (!began && isUnderWay) began = Time::RealNow();
            if (isUnderWay && Time::RealNow() >= *began + moment) throw QuitRequest{};
        };
        bool quit = false;
        try {
            Run(c.action);
        } catch (const QuitRequest&) {
            quit = true;
        }
        m_AfterFrame = {};
        if (quit) {
            const List<std::string> keys = Quit::Settle();
            EXPECT_TRUE(keys.Contains(c.key)) << "settled: " << fmt::format("{}", fmt::join(keys, " "));
            settled += keys.Contains(c.key);
        }
        EXPECT_EQ(Restart(), expected);
        // Its walkthrough step finds nothing left to do, and the quit's dialogue has been read again.
        if (c.action.starts_with("steps")) Run(c.action);
        EXPECT_EQ(DataMgr::GetString("UnreadChats"), "");
    }
    EXPECT_GT(settled, 0) << "no quit came while the action was under way";
}

INSTANTIATE_TEST_SUITE_P(Shipped, QuitTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

struct OpenCloseUp {
    const char* name;
    /// To a save whose room, as a restart opens it, holds the close-up.
    std::vector<std::string> before;
    std::string open;
};

void PrintTo(const OpenCloseUp& c, std::ostream* out) { *out << c.name; }

const OpenCloseUp kCloseUps[] = {
    {"Plain", {"finish 1 any", "finish 2 any", "finish 3 any", "steps 4 WatchMailE4_1 M4_16_Figure"}, "do tap flower"},
    {"Lock", {"start", "steps 1 M1_1_Key M1_1_Photo"}, "do tap radioDoor"},
    {"BagItem", {"start", "steps 1 M1_1_Key M1_1_Photo"}, "do select M1_Photo"},
    {"SavedPieces",
     {"finish 1 any", "finish 2 any", "finish 3 any", "steps 4 WatchMailE4_1 M4_16_Figure"},
     "do tap globes"},
};

class CloseUpQuitTest : public GameTest, public testing::WithParamInterface<OpenCloseUp> {
protected:
    CloseUpQuitTest() { m_Content = "content"; }
};

// What a close-up saves as it goes must find all that it uses still there, however late in the end it goes.
TEST_P(CloseUpQuitTest, EndsTheRunCleanlyAndStartsAgain) {
    Boot();
    m_Pilot.WaitForTitle();
    for (const std::string& line : GetParam().before) Script(m_Pilot, m_Seed).Run(line);
    m_World.reset();
    Play();
    Script(m_Pilot, m_Seed).Run(GetParam().open);
    Quit::Settle();
    m_World.reset();
    Play();
    EXPECT_TRUE(Pilot::Chapter());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CloseUpQuitTest, testing::ValuesIn(kCloseUps),
                         [](const testing::TestParamInfo<OpenCloseUp>& info) { return std::string(info.param.name); });

class QuitInAPhoneChatTest : public GameTest {
protected:
    QuitInAPhoneChatTest() { m_Content = "content"; }

    std::string Chats() const { return Files::Read(m_Folder / "files/quenby/data/Mission1PhoneChats").value_or(""); }
};

// The stairway's first visit delivers a phone chat, whose lines come one by one until the player's turn. A quit while
// they come leaves the chats archive as it stands when they have all come, each line once.
TEST_F(QuitInAPhoneChatTest, LetsTheLinesComeToThePlayersTurn) {
    constexpr const char* kChat = "P1_1";
    const std::string kAction = "steps 1 M1_2_YardDoor M1_2_YardDoor";
    Boot();
    m_Pilot.WaitForTitle();
    for (const char* line : {"start", "steps 1 M1_1_Key M1_3_Match"}) Script(m_Pilot, m_Seed).Run(line);
    m_World.reset();
    TempFolder kept;
    fs::copy(m_Folder / "files", kept.Path(), fs::copy_options::recursive);
    const auto restore = [&] {
        m_World.reset();
        fs::remove_all(m_Folder / "files");
        fs::copy(kept.Path(), m_Folder / "files", fs::copy_options::recursive);
        Play();
    };

    // Left alone: the archive at the player's turn.
    restore();
    std::string atTheTurn;
    bool wasListed = false;
    m_AfterFrame = [&] {
        const bool isListed = UnderWay::IsListed(kChat);
        if (wasListed && !isListed && atTheTurn.empty()) atTheTurn = Chats();
        wasListed |= isListed;
    };
    Script(m_Pilot, m_Seed).Run(kAction);
    ASSERT_FALSE(atTheTurn.empty()) << kChat << " was never under way";

    int quits = 0;
    for (const float moment : {0.f, 0.5f, 1.5f}) {
        SCOPED_TRACE(fmt::format("a quit {} s into the lines", moment));
        restore();
        std::optional<double> began;
        bool hasEnded = false;
        // Only while the first lines come: after the player's turn the next ones are another matter.
        m_AfterFrame = [&] {
            const bool isListed = UnderWay::IsListed(kChat);
            if (!began && isListed) began = Time::RealNow();
            hasEnded |= began && !isListed;
            if (!hasEnded && isListed && Time::RealNow() >= *began + moment) throw QuitRequest{};
        };
        bool quit = false;
        try {
            Script(m_Pilot, m_Seed).Run(kAction);
        } catch (const QuitRequest&) {
            quit = true;
        }
        m_AfterFrame = {};
        if (!quit) continue;
        ++quits;
        EXPECT_TRUE(Quit::Settle().Contains(kChat));
        EXPECT_EQ(Chats(), atTheTurn);
        // The player answers where the lines stopped, and the chapter plays on from there.
        m_World.reset();
        Play();
        Script(m_Pilot, m_Seed).Run(kAction);
        EXPECT_TRUE(DataMgr::IsDo("M1_2_YardDoor"));
    }
    EXPECT_GT(quits, 1) << "the lines were through before the quits came";
}

/// A moment inside the test chapter's chest lid: a chat before, a lid that turns, a chat after, the key used up and a
/// box given. `chat` is the paragraph that shows then, if any; `unread` is how the dialogue noted for the next start
/// begins: what the quit tapped through, from the line on screen.
struct LidMoment {
    const char* name;
    const char* chat;
    const char* unread;
};

void PrintTo(const LidMoment& moment, std::ostream* out) { *out << moment.name; }

const LidMoment kLidMoments[] = {
    {"InTheChatBefore", "Test_Before", "Test_Before:"},
    {"WhileTheLidTurns", nullptr, "Test_After:0"},
    {"InTheChatAfter", "Test_After", "Test_After:"},
};

class QuitInTheLidTest : public GameTest, public testing::WithParamInterface<LidMoment> {
protected:
    static bool Holds(const std::string& item) { return GameBase::Bag()->HasItem(item); }

    static bool IsNow(const LidMoment& moment) {
        if (!UnderWay::IsListed("Test_ChestOpened")) return false;
        if (moment.chat) return UnderWay::IsListed(std::string("WatchChat") + moment.chat);
        const float angle = Player::Find("lid").Angle();
        return !Window_Chat::isOpen() && angle > 1 && angle < 39;
    }
};

TEST_P(QuitInTheLidTest, OpensTheChestOnceAndShowsTheRestOfItsChatAtTheNextStart) {
    const LidMoment& moment = GetParam();
    Play();
    m_Pilot.TapAndSettle("toWorkshop");
    m_Pilot.TapAndSettle("key");
    m_Pilot.TapAndSettle("chest");
    m_AfterFrame = [&] {
        if (IsNow(moment)) throw QuitRequest{};
    };
    EXPECT_THROW(m_Pilot.Use("Test_Key", "lid"), QuitRequest);
    m_AfterFrame = {};

    const List<std::string> settled = Quit::Settle();
    EXPECT_TRUE(settled.Contains("Test_ChestOpened")) << fmt::format("{}", fmt::join(settled, " "));
    const std::string unread = DataMgr::GetString("UnreadChats");
    EXPECT_TRUE(unread.starts_with(moment.unread)) << unread;

    m_World.reset();
    Play();
    EXPECT_TRUE(DataMgr::IsDo("Test_ChestOpened"));
    EXPECT_TRUE(DataMgr::IsDo("WatchChatTest_Before"));
    EXPECT_TRUE(DataMgr::IsDo("WatchChatTest_After"));
    EXPECT_EQ(DataMgr::GetString("UnreadChats"), "") << "the chat cut short was not shown again";
    EXPECT_FALSE(Holds("Test_Key"));
    int boxes = 0;
    while (GameBase::Bag()->DeleteItem("Test_Box")) ++boxes;
    EXPECT_EQ(boxes, 1);

    m_Pilot.TapAndSettle("chest");
    EXPECT_NEAR(Player::Find("lid").Angle(), 40, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(TestChapter, QuitInTheLidTest, testing::ValuesIn(kLidMoments),
                         [](const testing::TestParamInfo<LidMoment>& info) { return std::string(info.param.name); });

/// The test chapter's hammer, made of a handle and a head: the parts gather, the result is offered, the player takes
/// it.
class QuitInACombinationTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    static int CountOf(const std::string& item) {
        int count = 0;
        for (const auto& slot : GameBase::Bag()->GetObject().GetAllInChildren<BagItem>()) {
            count += slot->m_Info && slot->m_Info->m_ItemName == item;
        }
        return count;
    }

    static bool IsOffered() {
        const auto cards = GameBase::Bag()->GetObject().GetAllInChildren<BagCompoundGetItem>();
        return std::ranges::any_of(cards, [](const auto& card) { return card->IsOffering(); });
    }

    static bool IsGathering() {
        const auto panels = GameBase::Bag()->GetObject().GetAllInChildren<BagCompound>();
        return !IsOffered() && std::ranges::any_of(panels, [](const auto& panel) { return panel->IsCombining(); });
    }

    void GatherTheParts() {
        m_Pilot.TapAndSettle("toWorkshop");
        m_Pilot.TapAndSettle("key");
        m_Pilot.TapAndSettle("chest");
        m_Pilot.Use("Test_Key", "lid");
        m_Pilot.ReturnToRoom();
        m_Pilot.TapAndSettle("cloth");
        m_Pilot.Rub("Test_Cloth", "dust");
        m_Pilot.Select("Test_Box");
        m_Pilot.TapAndSettle("inside");
        m_Pilot.ReturnToRoom();
    }
};

// Quit while the parts gather, and while the result waits to be taken: either way the hammer is in the bag, once.
TEST_P(QuitInACombinationTest, GivesTheResultOnceAndTakesTheParts) {
    const bool isOffered = GetParam();
    Play();
    GatherTheParts();
    ASSERT_EQ(CountOf("Test_Handle") + CountOf("Test_Head"), 2);
    m_AfterFrame = [&] {
        if (isOffered ? IsOffered() : IsGathering()) throw QuitRequest{};
    };
    EXPECT_THROW(m_Pilot.Combine("Test_Handle", {"Test_Head"}), QuitRequest);
    m_AfterFrame = {};
    EXPECT_TRUE(Quit::Settle().Contains("Test_Hammer"));

    m_World.reset();
    Play();
    EXPECT_EQ(CountOf("Test_Hammer"), 1);
    EXPECT_EQ(CountOf("Test_Handle"), 0);
    EXPECT_EQ(CountOf("Test_Head"), 0);
}

INSTANTIATE_TEST_SUITE_P(TestChapter, QuitInACombinationTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WhileTheResultWaits" : "WhileThePartsGather";
                         });

}  // namespace
}  // namespace Quenby
