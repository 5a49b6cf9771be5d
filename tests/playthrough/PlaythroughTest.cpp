// The shipped chapters, played by pointer. QUENBY_SWEEP=1 widens the samples to every save and more seeds.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include "core/audio/SoundManager.h"
#include "core/config/ConfigTables.h"
#include "core/lib/Extension.h"
#include "core/save/GameDataManager.h"
#include "drive/Headless.h"
#include "drive/Script.h"
#include "drive/Walkthrough.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Journal.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/PhoneLink.h"
#include "game/flow/Window_Notice.h"
#include "game/hud/BagItem.h"
#include "game/hud/Window_Main.h"
#include "game/scene/GameBase.h"
#include "game/scene/PopMgr.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "game/ui/Window_CW.h"
#include "phone/hints/TipManager.h"
#include "phone/hints/Window_Tips.h"
#include "puzzles/locks/LockBase.h"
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

/// The plain items in the bag, in its order.
std::vector<std::string> PlainItemsInBag() {
    std::vector<std::string> names;
    for (const auto& slot : GameBase::Bag()->GetObject().GetAllInChildren<BagItem>()) {
        if (slot->m_Info && slot->m_Info->m_ItemType == ItemType::Normal) names.push_back(slot->m_Info->m_ItemName);
    }
    return names;
}

/// "ITEM PATH" for every item that a chapter's walkthrough uses on something.
std::set<std::string> UsesInWalkthrough(int chapter) {
    std::set<std::string> uses;
    const std::regex use(R"(\b(?:use|rub) (\S+) ([^\s;]+))");
    for (const auto& entry : fs::directory_iterator(Walkthrough::ShippedFolder())) {
        if (!entry.path().filename().string().starts_with(fmt::format("chapter{}", chapter))) continue;
        const std::string text = Files::Read(entry.path().string()).value_or("");
        for (std::sregex_iterator found(text.begin(), text.end(), use), end; found != end; ++found)
            uses.insert((*found)[1].str() + " " + (*found)[2].str());
    }
    return uses;
}

/// The share of the room's pixels that two screenshots draw visibly differently. The bars and the bag around the room
/// are left out: they show what was said and selected, not what was done.
float ShareOfRoomChanged(const Bitmap& before, const Bitmap& after) {
    constexpr int kTop = 76, kHeight = 860, kVisible = 48;
    if (before.width != after.width || before.height != after.height) return 1;
    int changed = 0;
    for (int row = before.height - kTop - kHeight; row < before.height - kTop; ++row) {
        for (int x = 0; x < before.width; ++x) {
            const Pixel &a = before.pixels[std::size_t(row * before.width + x)],
                        &b = after.pixels[std::size_t(row * after.width + x)];
            changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kVisible;
        }
    }
    return float(changed) / float(kHeight * before.width);
}

/// A button that opens the close-up and can be tapped now.
Ref<Object> OpenerOf(const Ref<PopBase>& closeUp) {
    for (const Ref<Button>& button : Object::SceneRoot().GetAllInChildren<Button>(false)) {
        if (!button->CanBePressed() || !Player::CanTap(button->GetObject())) continue;
        for (const BoundCall& call : button->onClick.BoundCalls()) {
            if (call.method && call.method->name == "Btn_Open" && call.target.Target() == closeUp.Get())
                return button->GetObject();
        }
    }
    return {};
}

/// Where the pictures of a mismatch are left to be looked at: $QUENBY_TEST_SHOTS, if it is set.
std::string KeepShots(const std::string& name, const Bitmap& before, const Bitmap& after) {
    const char* folder = std::getenv("QUENBY_TEST_SHOTS");
    if (!folder || !*folder) return "set QUENBY_TEST_SHOTS to keep the pictures";
    Files::MakeFolder(folder);
    const std::string stem = fmt::format("{}/{}", folder, name);
    before.SavePng(stem + "-before.png");
    after.SavePng(stem + "-after.png");
    return stem + "-{before,after}.png";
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

// Wherever the walkthrough uses an item, the other items in the bag are tried there first: each must be answered by a
// line (the top band or a dialogue) and a sound, as a player trying things would hear. The sample tries two.
TEST_P(Playthrough, AWrongItemIsAnsweredWithALineAndASoundWhereverAnItemIsUsed) {
    const std::set<std::string> uses = UsesInWalkthrough(GetParam());
    std::set<std::string> silent;
    int tried = 0;
    m_Pilot.beforeUse = [&](const std::string& item, std::string_view path) {
        std::vector<std::string> others;
        for (const std::string& other : PlainItemsInBag()) {
            if (other != item && !uses.contains(fmt::format("{} {}", other, path))) others.push_back(other);
        }
        if (!IsFullSweep() && others.size() > 2) others.resize(2);
        for (const std::string& other : others) {
            m_Pilot.Select(other);
            const int tips = UIRoot::Instance().TopsShown(), sounds = SoundManager::Instance().EffectsPlayed();
            m_Pilot.Tap(m_Pilot.Reach(path));
            m_Pilot.Wait(0.5f);
            const bool isSaid = UIRoot::Instance().TopsShown() > tips || Window_Chat::isOpen();
            const bool isHeard = SoundManager::Instance().EffectsPlayed() > sounds;
            m_Pilot.Settle();
            ++tried;
            if (!isSaid || !isHeard)
                silent.insert(fmt::format("{} on {}: {}", other, path,
                                          isSaid    ? "no sound"
                                          : isHeard ? "no line"
                                                    : "nothing"));
        }
    };
    Begin();
    PlayToEnd(Walkthrough::Puzzles::Solve);
    m_Pilot.beforeUse = {};
    for (const std::string& finding : silent) ADD_FAILURE() << finding;
    fmt::print("{} wrong items tried\n", tried);
}

// A solved puzzle's close-up, closed and opened again, looks as it did once it had come to rest; and a restart before
// a step of the walkthrough draws the room as it was drawn before it. The sample restarts before every tenth step.
TEST_P(Playthrough, AReopenedCloseUpAndARestartShowWhatWasDone) {
    constexpr float kMostChanged = 0.015f;
    const TempFolder copies;
    std::vector<std::string> mismatches, reopenings;
    std::vector<std::pair<std::string, std::string>> restarts;  // the copy's folder, and the room
    // Long enough for the name of a room that was just entered to have gone, and for tweens to end.
    constexpr float kRest = 5;
    int steps = 0, reopened = 0;

    // The close-up on top, drawn ten times a second, so that the last picture of a solved puzzle's close-up is kept
    // also when it closes by itself as it opens.
    const auto topCloseUp = [] {
        // A close-up lifted into the layer over the room's is on top of those left in it.
        const PopMgr& pops = PopMgr::Instance();
        Ref<PopBase> top = pops.OpenedBagPop;
        if (!top && !pops.m_OpenedPops.empty()) top = pops.m_OpenedPops.back();
        // One that a dialogue or a film has put out of sight for now is not what is seen.
        return top && top->GetObject().ActiveInHierarchy() ? top : Ref<PopBase>();
    };
    Bitmap lastSeen;
    std::string lastSeenName;
    int frames = 0;
    m_AfterFrame = [&] {
        constexpr int kEvery = 6;
        if (++frames % kEvery != 0 || !Pilot::Chapter()) return;
        if (const Ref<PopBase> top = topCloseUp()) {
            lastSeen = Screenshot();
            lastSeenName = top->Name();
        }
    };
    m_Pilot.afterSolve = [&](LockBase& lock) {
        // The close-up that shows the lock: the outermost one around it.
        Ref<PopBase> pop;
        for (Ref<Object> object = lock.GetObject(); object; object = object->Parent()) {
            if (const Ref<PopBase> around = object->TryGet<PopBase>()) pop = around;
        }
        if (!pop || pop->Name() != lastSeenName) return;
        const std::string name = pop->Name();
        const bool closedItself = topCloseUp() != pop;
        // One that stays open is looked at once all in it has come to rest; one that closed, as it was last seen.
        if (!closedItself) m_Pilot.Wait(kRest);
        const Bitmap solved = closedItself ? lastSeen : Screenshot();
        if (!closedItself) m_Pilot.CloseTop();
        m_Pilot.Settle();
        m_Pilot.Wait(1);
        const Ref<Object> opener = OpenerOf(pop);
        if (!opener || !Player::CanTap(*opener)) return;
        m_Pilot.Tap(*opener);
        m_Pilot.Settle();
        m_Pilot.Wait(kRest);
        if (topCloseUp() != pop) return reopenings.push_back(fmt::format("{} does not open again once solved", name));
        ++reopened;
        const Bitmap again = Screenshot();
        if (const float share = ShareOfRoomChanged(solved, again); share > kMostChanged) {
            reopenings.push_back(
                fmt::format("{} opened again differs in {:.0f}% of its pixels: {}", name, share * 100,
                            KeepShots(fmt::format("chapter{}-{}-reopened", GetParam(), name), solved, again)));
        }
        if (closedItself) m_Pilot.CloseTop();
    };
    Walkthrough walkthrough = Walkthrough::Load(Walkthrough::ShippedFolder(), GetParam());
    walkthrough.beforeStep = [&] {
        if (steps++ % (IsFullSweep() ? 1 : 10) != 0 || Pilot::IsAtEndPage()) return;
        const std::string copy = copies / std::to_string(restarts.size());
        fs::copy(m_Folder / "files", copy, fs::copy_options::recursive);
        m_Pilot.Wait(kRest);
        Screenshot().SavePng(copy + ".png");
        restarts.emplace_back(copy, Pilot::Room());
    };
    Begin();
    walkthrough.PlayToEnd(m_Pilot, Walkthrough::Puzzles::Solve);
    m_AfterFrame = {};
    m_Pilot.afterSolve = {};

    for (const auto& [copy, room] : restarts) {
        SCOPED_TRACE(copy);
        Wipe();
        fs::copy(copy, m_Folder / "files", fs::copy_options::recursive);
        Boot();
        m_Pilot.StartGame();
        m_Pilot.Settle();
        m_Pilot.Wait(kRest);
        const Bitmap before = Bitmap::Decode(Files::Read(copy + ".png").value_or("")), after = Screenshot();
        const std::string name =
            fmt::format("chapter{}-{}-restart{}", GetParam(), room, fs::path(copy).filename().string());
        if (Pilot::Room() != room) {
            mismatches.push_back(fmt::format("a restart in {} opens {}", room, Pilot::Room()));
        } else if (const float share = ShareOfRoomChanged(before, after); share > kMostChanged) {
            mismatches.push_back(fmt::format("{} after a restart differs in {:.0f}% of its pixels: {}", room,
                                             share * 100, KeepShots(name, before, after)));
        }
    }
    for (const std::string& mismatch : mismatches) ADD_FAILURE() << mismatch;
    // A close-up that closes by itself as it opens is last seen before it has come to rest, so what the sample finds
    // there is for a person to look at; the full sweep holds every chapter to it.
    EXPECT_GT(reopened, 0);
    for (const std::string& reopening : reopenings) {
        if (IsFullSweep()) ADD_FAILURE() << reopening;
        fmt::print("{}\n", reopening);
    }
    fmt::print("{} close-ups opened again, {} restarts compared\n", reopened, restarts.size());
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
