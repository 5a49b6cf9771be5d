// A quit in the middle of an action keeps the action: the shipped chapters' actions that players saw undone, each cut
// short at several moments, against the same action left to end on its own.

#include <fmt/ranges.h>

#include <filesystem>
#include <set>

#include "app/Quit.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "drive/Script.h"
#include "engine/scene/UnderWay.h"
#include "engine/time/Time.h"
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
        Play();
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

}  // namespace
}  // namespace Quenby
