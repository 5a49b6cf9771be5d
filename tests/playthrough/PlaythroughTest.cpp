// The shipped chapters, played by pointer. QUENBY_SWEEP=1 widens the samples to every save and more seeds.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "core/config/ConfigTables.h"
#include "core/lib/Extension.h"
#include "core/save/GameDataManager.h"
#include "drive/Script.h"
#include "drive/Walkthrough.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Journal.h"
#include "engine/io/Json.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/PhoneLink.h"
#include "game/flow/Window_Notice.h"
#include "game/hud/BagItem.h"
#include "game/hud/Window_Main.h"
#include "game/scene/GameBase.h"
#include "game/ui/Window_CW.h"
#include "phone/hints/TipManager.h"
#include "phone/hints/Window_Tips.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

namespace fs = std::filesystem;

constexpr int kChapters = 4;
/// Chapters whose walkthroughs reach their end page. The playthroughs cover these; the whole game waits for all.
constexpr std::array kFinishedChapters{1, 2, 3, 4};
constexpr int kLanguages = 8;

bool IsFullSweep() { return std::getenv("QUENBY_SWEEP") != nullptr; }

/// The phone's lists show only the beginning of a message, a mail or a clue.
bool IsPreview(const Text& text) {
    return text.Label().find("/Window_Phone/") != std::string::npos &&
           (text.Name() == "Last" || text.Name() == "Beginning" || text.Name() == "About");
}

std::multiset<std::string> BagContents() {
    std::multiset<std::string> names;
    for (const auto& slot : GameBase::Bag()->GetObject().GetAllInChildren<BagItem>()) {
        if (slot->m_Info) names.insert(slot->m_Info->m_ItemName);
    }
    return names;
}

/// Whether `whole` has all that `part` has: each member with a value that holds the part's, each list item.
bool Holds(const Value& whole, const Value& part) {
    if (part.IsObject()) {
        return whole.IsObject() && std::ranges::all_of(part.AsObject(), [&](const auto& member) {
                   const Value* there = whole.Find(member.first);
                   return there && Holds(*there, member.second);
               });
    }
    if (part.IsArray()) {
        return whole.IsArray() && std::ranges::all_of(part.AsArray(), [&](const Value& item) {
                   return std::ranges::find(whole.AsArray(), item) != whole.AsArray().end();
               });
    }
    return whole == part;
}

class ShippedGame : public GameTest {
protected:
    ShippedGame() { m_Content = "content"; }

    void Run(const std::string& line) { Script(m_Pilot, m_Seed).Run(line); }

    void Wipe() {
        m_World.reset();
        fs::remove_all(m_Folder / "files");
    }
};

class Playthrough : public ShippedGame, public testing::WithParamInterface<int> {
protected:
    /// Watches every frame and every file step until it goes, also when a failure leaves the test early: what it
    /// watches with lives on the test's stack.
    class Watch {
    public:
        Watch(Playthrough& test, std::function<void(std::string_view, const std::string&)> onStep,
              std::function<void()> afterFrame)
            : m_Test(test) {
            WorldDisk().beforeStep = std::move(onStep);
            m_Test.m_AfterFrame = std::move(afterFrame);
        }
        ~Watch() {
            m_Test.m_AfterFrame = {};
            WorldDisk().beforeStep = {};
        }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        Playthrough& m_Test;
    };

    void Begin() {
        Wipe();
        BeginAtChapter(GetParam());
    }

    void Finish(std::string_view ending) {
        Run(fmt::format("finish {} {}", GetParam(), ending));
        EXPECT_EQ(DataMgr::NowChapter(), GetParam() + 1);
    }

    void PlayToEnd(Walkthrough::Puzzles puzzles) {
        Walkthrough::Load(Walkthrough::ShippedFolder(), GetParam()).PlayToEnd(m_Pilot, puzzles);
    }
};

TEST_P(Playthrough, ReachesBothEndingsAndCanBeSkippedThrough) {
    for (m_Seed = 1; m_Seed <= (IsFullSweep() ? 30 : 3); ++m_Seed) {
        SCOPED_TRACE(fmt::format("seed {}", m_Seed));
        Begin();
        Finish(std::array{"any", "sense", "sensibility"}[m_Seed % 3]);
    }
}

TEST_P(Playthrough, CanBeFinishedAfterAMonkeyAndARestart) {
    for (m_Seed = 1; m_Seed <= (IsFullSweep() ? 12 : 2); ++m_Seed) {
        SCOPED_TRACE(fmt::format("seed {}", m_Seed));
        // The monkey would not get far by itself, so it is let loose at some point of a playthrough.
        struct LetLoose {};
        Begin();
        int saves = 0;
        {
            const Watch watch(
                *this,
                [&](std::string_view step, const std::string& path) {
                    saves += step == "rename" && path.ends_with(fmt::format("/Mission{}", GetParam()));
                },
                [&] {
                    if (saves > static_cast<int>(m_Seed * 47 % 130)) throw LetLoose{};
                });
            try {
                PlayToEnd(Walkthrough::Puzzles::Solve);
            } catch (const LetLoose&) {
            }
        }

        Play();
        Run("monkey 300");
        Boot();
        Finish("any");
    }
}

TEST_P(Playthrough, CanBeFinishedAfterAKillAtAnySave) {
    const TempFolder copies;
    int taken = 0;
    bool hasSaved = false;
    Begin();
    {
        const Watch watch(
            *this,
            [&](std::string_view, const std::string& path) {
                hasSaved |= path.find("/files/quenby/data/") != path.npos;
            },
            [&] {
                if (!std::exchange(hasSaved, false)) return;
                fs::copy(m_Folder / "files", copies / std::to_string(taken++), fs::copy_options::recursive);
            });
        PlayToEnd(Walkthrough::Puzzles::Solve);
    }
    const std::multiset<std::string> bagAtTheEnd = BagContents();

    const int stride = IsFullSweep() ? 1 : taken / 6;
    for (int copy = stride / 2; copy < taken; copy += stride) {
        SCOPED_TRACE(fmt::format("killed at save {} of {}", copy, taken));
        Wipe();
        fs::copy(copies / std::to_string(copy), m_Folder / "files", fs::copy_options::recursive);
        Boot();
        try {
            PlayToEnd(Walkthrough::Puzzles::Skip);
            EXPECT_EQ(BagContents(), bagAtTheEnd) << "an item was lost or doubled";
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
    fmt::print("{} saves, every {} tried\n", taken, stride);
}

TEST_P(Playthrough, SaysSoKeepsTheCopyAndCanBeFinishedWhenAnArchiveIsDamaged) {
    // The ways that a disk or a hand can leave a file. Being unreadable is played through the disk's read step,
    // since the tests may run as a user who can read anything.
    using Damage = std::function<void(const std::string& path)>;
    const std::pair<const char*, Damage> ways[] = {
        {"cut short", [](const std::string& path) { Files::Write(path, Files::Read(path)->substr(0, 7)); }},
        {"one byte changed",
         [](const std::string& path) {
             std::string bytes = *Files::Read(path);
             bytes[bytes.size() / 2] ^= 0x5a;
             Files::Write(path, bytes);
         }},
        {"emptied", [](const std::string& path) { Files::Write(path, ""); }},
        {"a folder in its place",
         [](const std::string& path) {
             Files::Remove(path);
             Files::MakeFolder(path + "/inside");
         }},
        {"unreadable", {}},
    };

    // The middle of the chapter.
    struct Middle {};
    Begin();
    {
        int saves = 0;
        const Watch watch(
            *this,
            [&](std::string_view step, const std::string& path) {
                saves += step == "rename" && path.ends_with(fmt::format("/Mission{}", GetParam()));
            },
            [&] {
                if (saves > 25) throw Middle{};
            });
        try {
            PlayToEnd(Walkthrough::Puzzles::Skip);
        } catch (const Middle&) {
        }
    }
    m_World.reset();
    const TempFolder sound;
    fs::copy(m_Folder.Path(), sound.Path(), fs::copy_options::recursive);
    std::vector<std::string> archives;
    for (const Files::Entry& entry : Files::ListFolder(sound / "files/quenby/data")) archives.push_back(entry.name);
    ASSERT_GE(archives.size(), 5u);

    int tried = 0;
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        for (std::size_t archive = 0; archive < archives.size(); ++archive) {
            if (!IsFullSweep() && archive != (way + 2 * GetParam()) % archives.size()) continue;
            const std::string& name = archives[archive];
            SCOPED_TRACE(fmt::format("{}, {}", name, ways[way].first));
            ++tried;
            // The folder "files" itself stays the one that was played in: the game keeps earlier saves only for it.
            for (const std::string& folder : {std::string(m_Folder.Path()), m_Folder / "files"}) {
                for (const Files::Entry& entry : Files::ListFolder(folder)) {
                    if (entry.path != m_Folder / "files") fs::remove_all(entry.path);
                }
            }
            for (const Files::Entry& entry : Files::ListFolder(sound.Path())) {
                if (entry.name != "files") fs::copy(entry.path, m_Folder / entry.name, fs::copy_options::recursive);
            }
            fs::copy(sound / "files", m_Folder / "files", fs::copy_options::recursive);
            const std::string path = m_Folder / ("files/quenby/data/" + name);
            const std::string before = *Files::Read(path);
            if (ways[way].second) {
                ways[way].second(path);
                m_MakeHost = {};
            } else {
                m_MakeHost = [path]() -> std::shared_ptr<Host> {
                    WorldDisk().beforeStep = [path, isRead = false](std::string_view step,
                                                                    const std::string& at) mutable {
                        if (step == "read" && at == path && !std::exchange(isRead, true)) {
                            throw DiskError(EACCES, fmt::format("Cannot open {}: Permission denied", at));
                        }
                    };
                    return nullptr;
                };
            }

            bool isTold = false;
            m_AfterFrame = [&] {
                const Ref<Window_CW> box = Object::FindActiveOfType<Window_CW>();
                if (isTold || !box || box->m_CWContent->GetText() != ToLanguage("Save_DamagedNothingLost")) return;
                isTold = true;
                EXPECT_FALSE(box->m_CWContent->Overflows());
                // What the game has done since may add to it; nothing of it may be missing.
                EXPECT_TRUE(Holds(ParseJson(Crypto::FromBase64(Journal::Read(path).value_or(""))),
                                  ParseJson(Crypto::FromBase64(before))))
                    << "the game went back further than the damage";
            };
            try {
                Boot();
                m_Pilot.StartGame();
                m_Pilot.Settle();
                EXPECT_TRUE(isTold);
                const std::string copy = m_Folder / ("damaged/" + name + ".1");
                EXPECT_TRUE(Files::IsFile(copy) || Files::IsFolder(copy));
                m_AfterFrame = {};
                Finish("any");
            } catch (const Error& error) {
                ADD_FAILURE() << error.what();
            }
            m_AfterFrame = {};
            m_MakeHost = {};
        }
    }
    fmt::print("{} archives, {} cases\n", archives.size(), tried);
}

TEST_P(Playthrough, EveryTextFitsInEveryLanguage) {
    for (int language = 1; language <= kLanguages; ++language) {
        std::set<std::string> overflowing;
        m_Pilot.onView = [&] {
            for (const Ref<Text>& text : Object::SceneRoot().GetAllInChildren<Text>(false)) {
                if (!text->Enabled() || IsPreview(*text) || !text->Overflows()) continue;
                overflowing.insert(text->Label() + ": " + text->GetText());
            }
        };
        Begin();
        DataMgr::SetLanguage(language);
        Finish(language % 2 ? "sense" : "sensibility");
        for (const std::string& text : overflowing) ADD_FAILURE() << "In language " << language << ": " << text;
    }
    m_Pilot.onView = {};
    EXPECT_EQ(CountLines("glyph"), 0);
}

TEST_P(Playthrough, EveryHintFitsInEveryLanguage) {
    Begin();
    Run("start");
    m_Pilot.Tap("HintButton");
    m_Pilot.Wait(1);
    // Every hint of the chapter and every item hint, each in the box that shows it, whether or not it is due yet.
    Text& hintBox = *Window_Tips::GetWindow()->m_ClueText;
    Text* itemHintBox = nullptr;
    for (const Ref<Text>& text : Object::SceneRoot().GetAllInChildren<Text>()) {
        if (text->GetObject().Path().ends_with("/ItemHint/Card/Hint")) itemHintBox = text.Get();
    }
    ASSERT_TRUE(itemHintBox);
    List<std::pair<Text*, std::string>> texts;
    const List<TipsInfo> hints = TipManager::Instance().GetNowMissionAllTipsInfo(GetParam()).value_or(List<TipsInfo>());
    for (const TipsInfo& hint : hints) texts.push_back({&hintBox, hint.ID});
    const std::string chapterMark = fmt::format("M{}_", GetParam());
    for (const Config_BagInfo& item : GameDataManager::GetState().m_ConfigBagData->bagItem) {
        if (item.Name.starts_with(chapterMark)) texts.push_back({itemHintBox, item.ID});
    }

    for (int language = 1; language <= kLanguages; ++language) {
        DataMgr::SetLanguage(language);
        for (const auto& [box, id] : texts) {
            const std::string text =
                box == &hintBox ? TipManager::Instance().GetTipWord(id) : HintHooks::Get().GetItemTipWord(id);
            box->SetText(text);
            EXPECT_FALSE(text.empty()) << id << " in language " << language;
            EXPECT_FALSE(box->Overflows()) << "In language " << language << ": " << text;
        }
    }
    EXPECT_EQ(CountLines("glyph"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Playthrough, testing::ValuesIn(kFinishedChapters),
                         [](const auto& info) { return fmt::format("Chapter{}", info.param); });

TEST_F(ShippedGame, PlaysFromAFreshProfileToTheNoticePageAndEveryChapterCanBeReviewed) {
    if (kFinishedChapters.size() < kChapters) GTEST_SKIP() << "some chapters are unfinished";
    Boot();
    for (int chapter = 1; chapter <= kChapters; ++chapter) Run(fmt::format("finish {} sense", chapter));
    EXPECT_TRUE(Object::FindActiveOfType<Window_Notice>());

    m_Pilot.PressButton("Window_Notice.Btn_BackToStart");
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        SCOPED_TRACE(fmt::format("replaying chapter {}", chapter));
        m_Pilot.WaitForTitle();
        m_Pilot.PressButton("Window_Start.Btn_ReviewWindow");
        m_Pilot.Wait(3);
        m_Pilot.Tap(fmt::format("Window_Review/Card{}/Picture", chapter - 1));
        m_Pilot.Wait(1);
        m_Pilot.PressButton("Window_Review.Btn_ReStartGame");
        m_Pilot.PressButton("Window_CW.Btn_CWYes");
        m_Pilot.WaitUntil([&] { return Pilot::Chapter() && DataMgr::NowChapter() == chapter; }, 20,
                          "the chapter to open for a replay");
        EXPECT_TRUE(DataMgr::IsReView());
        GameManager::Instance().BackToStart();
    }
}

}  // namespace
}  // namespace Quenby
