// The shipped chapters, played by pointer. QUENBY_SWEEP=1 widens the samples to every save and more seeds.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "core/audio/SoundManager.h"
#include "core/config/ConfigTables.h"
#include "core/lib/Extension.h"
#include "core/save/GameDataManager.h"
#include "drive/Headless.h"
#include "drive/Reach.h"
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

/// The room's part of the screen, in screen points (y up, as the screenshot's rows are). The bars and the bag around
/// it are left out: they show what was said and selected, not what was done.
constexpr Rect kRoomArea{{0, 200}, {640, 1060}};

/// The share of a rectangle's pixels that two screenshots draw differently by more than `visible` in a channel.
float ShareChanged(const Bitmap& before, const Bitmap& after, const Rect& area = kRoomArea, int visible = 48) {
    if (before.width != after.width || before.height != after.height) return 1;
    const int left = std::clamp(int(area.min.x), 0, before.width), right = std::clamp(int(area.max.x), 0, before.width);
    const int bottom = std::clamp(int(area.min.y), 0, before.height),
              top = std::clamp(int(area.max.y), 0, before.height);
    if (left >= right || bottom >= top) return 0;
    int changed = 0;
    for (int row = bottom; row < top; ++row) {
        for (int x = left; x < right; ++x) {
            const Pixel &a = before.pixels[std::size_t(row * before.width + x)],
                        &b = after.pixels[std::size_t(row * after.width + x)];
            changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > visible;
        }
    }
    return float(changed) / float((right - left) * (top - bottom));
}

/// Where a lock is drawn on screen: around all of its pictures that show, within the room's part of the screen.
Rect DrawnArea(LockBase& lock) {
    Rect area{kRoomArea.max, kRoomArea.min};
    for (const Ref<Graphic>& graphic : lock.GetObject().GetAllInChildren<Graphic>(false)) {
        if (!graphic->Enabled()) continue;
        const Rect drawn = ScreenRectOf(graphic->GetObject());
        area = {glm::min(area.min, drawn.min), glm::max(area.max, drawn.max)};
    }
    return {glm::max(area.min, kRoomArea.min), glm::min(area.max, kRoomArea.max)};
}

/// The outermost close-up around a lock, which the room's button opens.
Ref<PopBase> CloseUpOf(LockBase& lock) {
    Ref<PopBase> pop;
    for (Ref<Object> object = lock.GetObject(); object; object = object->Parent()) {
        if (const Ref<PopBase> around = object->TryGet<PopBase>()) pop = around;
    }
    return pop;
}

/// The buttons that open the close-up, shown or not.
List<Ref<Button>> OpenersOf(const Ref<PopBase>& closeUp) {
    List<Ref<Button>> openers;
    for (const Ref<Button>& button : Object::SceneRoot().GetAllInChildren<Button>()) {
        for (const BoundCall& call : button->onClick.BoundCalls()) {
            if (call.method && call.method->name == "Btn_Open" && call.target.Target() == closeUp.Get())
                openers.push_back(button);
        }
    }
    return openers;
}

/// A button that opens the close-up and can be tapped now.
Ref<Object> OpenerOf(const Ref<PopBase>& closeUp) {
    for (const Ref<Button>& button : OpenersOf(closeUp)) {
        if (button->CanBePressed() && Player::CanTap(button->GetObject())) return button->GetObject();
    }
    return {};
}

std::size_t OpenCloseUps() {
    const PopMgr& pops = PopMgr::Instance();
    return pops.m_OpenedPops.size() + (pops.OpenedBagPop ? 1 : 0);
}

/// Why none of its buttons opens it now, for a message.
std::string WhyNotOpened(const Ref<PopBase>& closeUp) {
    std::string why;
    for (const Ref<Button>& button : OpenersOf(closeUp)) {
        Object& object = button->GetObject();
        why += fmt::format("{}{}: {}", why.empty() ? "" : "; ", object.Path(),
                           !button->CanBePressed() ? "it cannot be pressed" : ExplainUnreachable(object));
    }
    return why.empty() ? "nothing opens it" : why;
}

/// How a close-up is opened again: through its own button, or through the close-up that holds that button.
enum class Reopening { Opened, HiddenOnceDone, Refused };
Reopening OpenAgain(Pilot& pilot, const Ref<PopBase>& closeUp) {
    // Its precondition says when there is nothing left in it to see: then it no longer opens.
    if (!closeUp->HasAnythingLeft()) return Reopening::HiddenOnceDone;
    if (const Ref<Object> opener = OpenerOf(closeUp)) {
        pilot.Tap(*opener);
        pilot.Settle();
        return Reopening::Opened;
    }
    const List<Ref<Button>> openers = OpenersOf(closeUp);
    for (const Ref<Button>& button : openers) {
        const Ref<PopBase> holder = button->GetObject().GetInParent<PopBase>();
        if (!holder || holder == closeUp || !OpenerOf(holder)) continue;
        pilot.Tap(*OpenerOf(holder));
        pilot.Settle();
        if (const Ref<Object> opener = OpenerOf(closeUp)) {
            pilot.Tap(*opener);
            pilot.Settle();
            return Reopening::Opened;
        }
    }
    // There is nothing more to open when the content takes every way in away once it is done (the drawer gone with
    // what was in it, the door that now stands open), or when the close-up came of something done, not of a button
    // of its own (a film put in a camera).
    const bool allHidden = std::ranges::none_of(openers, [](const Ref<Button>& button) {
        return button->GetObject().ActiveInHierarchy() && button->Enabled() &&
               !ExplainUnreachable(button->GetObject()).starts_with("it has no enabled graphic");
    });
    return allHidden ? Reopening::HiddenOnceDone : Reopening::Refused;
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

// A puzzle once solved looks solved: its close-up, opened again, differs visibly where the puzzle is drawn from how it
// looked when it was first opened. And a restart shows what was done: the room, and a solved close-up opened again,
// look after it as they did before. Every picture is taken at rest, with looping clips at their first frame, so that
// the same scene gives the same picture whenever it is taken. The sample restarts before every tenth step and after
// every third solve; the sweep does so everywhere.
TEST_P(Playthrough, ASolvedPuzzleLooksSolvedAndARestartShowsWhatWasDone) {
    // Less than this of the room changed is the same room: a hint's glow or a blink may fall in one picture only.
    constexpr float kMostChanged = 0.015f;
    // Less than this of the puzzle's own area changed is a puzzle that looks as it did. A change of a tenth of the
    // range in a channel shows plainly over a lid or a dial face, though not in a single pixel.
    constexpr float kLeastChangedBySolving = 0.02f;
    constexpr int kSeenChange = 24;
    // Long enough for the name of a room that was just entered to have gone.
    constexpr float kRoomNameTime = 5;
    const TempFolder copies;
    std::vector<std::string> findings;
    struct Restart {
        std::string copy, room, closeUp;  // the copy's folder, the room, and the close-up to open again, if any
    };
    std::vector<Restart> restarts;
    std::map<std::string, std::pair<Bitmap, Rect>> unsolved;  // by close-up, as first seen, and the puzzle's area
    int steps = 0, solves = 0, reopened = 0, hidden = 0;

    const auto shotAtRest = [&](const std::string& what, const Object* root) {
        if (!m_Pilot.WaitForRest(root))
            fmt::print("{} does not come to rest ({}); taken as it stands\n", what, Pilot::WhatMoves(root));
        const Pilot::LoopsHeld held;
        return Screenshot();
    };
    // The close-up on top. One lifted into the layer over the room's is on top of those left in it; one that a
    // dialogue or a film has put out of sight for now is not what is seen.
    const auto topCloseUp = [] {
        const PopMgr& pops = PopMgr::Instance();
        Ref<PopBase> top = pops.OpenedBagPop;
        if (!top && !pops.m_OpenedPops.empty()) top = pops.m_OpenedPops.back();
        return top && top->GetObject().ActiveInHierarchy() ? top : Ref<PopBase>();
    };
    const auto keepCopy = [&](std::string room, std::string closeUp, const Bitmap& shot) {
        const std::string copy = copies / std::to_string(restarts.size());
        fs::copy(m_Folder / "files", copy, fs::copy_options::recursive);
        shot.SavePng(copy + ".png");
        restarts.push_back({copy, std::move(room), std::move(closeUp)});
    };

    m_Pilot.beforeSolve = [&](LockBase& lock) {
        const Ref<PopBase> pop = CloseUpOf(lock);
        if (!pop || topCloseUp() != pop || unsolved.contains(pop->Name())) return;
        Bitmap shot = shotAtRest(pop->Name(), &pop->GetObject());
        unsolved.emplace(pop->Name(), std::pair{std::move(shot), DrawnArea(lock)});
    };
    m_Pilot.afterSolve = [&](LockBase& lock) {
        const Ref<PopBase> pop = CloseUpOf(lock);
        if (!pop || !unsolved.contains(pop->Name())) return;
        const std::string name = pop->Name();
        // One that stays open is left open again for the walkthrough's next moves.
        const bool staysOpen = topCloseUp() == pop;
        if (staysOpen) m_Pilot.CloseTop();
        m_Pilot.Settle();
        const std::size_t depth = OpenCloseUps();
        switch (OpenAgain(m_Pilot, pop)) {
            case Reopening::Opened: break;
            case Reopening::HiddenOnceDone: ++hidden; return;
            case Reopening::Refused:
                return findings.push_back(
                    fmt::format("{} cannot be opened again once solved: {}", name, WhyNotOpened(pop)));
        }
        if (topCloseUp() != pop) {
            return findings.push_back(fmt::format("{} does not open again once solved: {} opens", name,
                                                  topCloseUp() ? topCloseUp()->Name() : "nothing"));
        }
        ++reopened;
        const Bitmap again = shotAtRest(name, &pop->GetObject());
        const auto& [first, area] = unsolved.at(name);
        if (const float share = ShareChanged(first, again, area, kSeenChange); share < kLeastChangedBySolving) {
            findings.push_back(
                fmt::format("{} looks as it did unsolved: {:.1f}% of its puzzle changed: {}", name, share * 100,
                            KeepShots(fmt::format("chapter{}-{}-solved", GetParam(), name), first, again)));
        }
        if (solves++ % (IsFullSweep() ? 1 : 3) == 0) keepCopy(Pilot::Room(), name, again);
        while (!staysOpen && OpenCloseUps() > depth && m_Pilot.CloseTop()) {
        }
    };
    Walkthrough walkthrough = Walkthrough::Load(Walkthrough::ShippedFolder(), GetParam());
    walkthrough.beforeStep = [&] {
        if (steps++ % (IsFullSweep() ? 1 : 10) != 0 || Pilot::IsAtEndPage()) return;
        m_Pilot.Wait(kRoomNameTime);
        keepCopy(Pilot::Room(), "", shotAtRest(Pilot::Room(), nullptr));
    };
    Begin();
    walkthrough.PlayToEnd(m_Pilot, Walkthrough::Puzzles::Solve);
    m_Pilot.beforeSolve = {};
    m_Pilot.afterSolve = {};

    for (const auto& [copy, room, closeUp] : restarts) {
        SCOPED_TRACE(copy);
        Wipe();
        fs::copy(copy, m_Folder / "files", fs::copy_options::recursive);
        Boot();
        m_Pilot.StartGame();
        m_Pilot.Settle();
        m_Pilot.Wait(kRoomNameTime);
        const std::string what = closeUp.empty() ? room : closeUp;
        const std::string name =
            fmt::format("chapter{}-{}-restart{}", GetParam(), what, fs::path(copy).filename().string());
        if (Pilot::Room() != room) {
            findings.push_back(fmt::format("a restart in {} opens {}", room, Pilot::Room()));
            continue;
        }
        Ref<PopBase> pop;
        if (!closeUp.empty()) {
            for (const Ref<PopBase>& each : Object::SceneRoot().GetAllInChildren<PopBase>()) {
                if (each->Name() == closeUp) pop = each;
            }
            if (!pop || OpenAgain(m_Pilot, pop) != Reopening::Opened || topCloseUp() != pop) {
                findings.push_back(fmt::format("{} cannot be opened again after a restart", closeUp));
                continue;
            }
        }
        const Bitmap before = Bitmap::Decode(Files::Read(copy + ".png").value_or("")),
                     after = shotAtRest(what, pop ? &pop->GetObject() : nullptr);
        if (const float share = ShareChanged(before, after); share > kMostChanged) {
            findings.push_back(fmt::format("{} after a restart differs in {:.1f}% of its pixels: {}", what, share * 100,
                                           KeepShots(name, before, after)));
        }
    }
    for (const std::string& finding : findings) ADD_FAILURE() << finding;
    EXPECT_GT(reopened, 0);
    fmt::print("{} solved close-ups opened again, {} gone once solved, {} restarts compared\n", reopened, hidden,
               restarts.size());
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
