/*
 * Carries out driver script lines one at a time. Run splits a line into words, picks the command
 * by its verb and the number of words after it, and hands the work to the pilot, a walkthrough or
 * a helper here. Points in scripts and in the printed tree count y from the top and are flipped on
 * the way in and out. Between lines the script keeps the next monkey seed and the views already
 * photographed.
 */
#include "drive/Script.h"

#include "core/save/GameDataManager.h"
#include "drive/Headless.h"
#include "drive/Moves.h"
#include "drive/Walkthrough.h"
#include "engine/io/Files.h"
#include "game/flow/MissionBase.h"
#include "game/scene/PopMgr.h"
#include "game/story/Window_Chat.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {
namespace {

/// Screenshots count y from the top; the screen counts it from the bottom.
Vec2 Flipped(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

// The range is checked before the flip. On a screen 1000 high, a y of 100 becomes 900.
Vec2 PointOf(const std::string& x, const std::string& y) {
    const Vec2 point(NumberOf(x), NumberOf(y));
    if (!Rect{Vec2(0), kScreenSize}.Contains(point)) Fail("{} {} is off the screen", x, y);
    return Flipped(point);
}

void PrintTree() {
    for (const Tappable& tappable : Player::Tappables()) {
        const Vec2 corner = Flipped({tappable.rect.min.x, tappable.rect.max.y});
        const Vec2 size = tappable.rect.Size();
        fmt::print("{} {:.0f} {:.0f} {:.0f} {:.0f}\n", tappable.path, corner.x, corner.y, size.x, size.y);
    }
}

/// The room, the close-up over it and whether that is solved; empty while dialogue hides them.
std::string NameOfView() {
    if (Pilot::IsAtEndPage()) return "end";
    if (Pilot::Room().empty() || Window_Chat::isOpen()) return {};
    const PopMgr& pops = PopMgr::Instance();
    // An open bag close-up wins. With none and the main background showing, this yields the empty
    // bag pointer, so the room's name stands alone; otherwise the last opened close-up counts.
    const Ref<PopBase> top = pops.OpenedBagPop || pops.ISInMainBg() ? pops.OpenedBagPop : pops.m_OpenedPops.back();
    if (!top) return Pilot::Room();
    const Ref<LockBase> lock = top->GetObject().GetInChildren<LockBase>(false);
    // The suffix makes a solved lock a new view, so the gallery takes it a second time.
    return Pilot::Room() + "-" + top->Name() + (lock && lock->m_LockOpend ? "-solved" : "");
}

}  // namespace

void Script::Run(const std::string& line) {
    const List<std::string> words = WordsOf(line);
    if (words.empty() || words[0].starts_with('#')) return;
    const std::string& verb = words[0];
    const int count = words.Count() - 1;

    if (verb == "tap" && count == 2) {
        m_Pilot.Tap(PointOf(words[1], words[2]));
    } else if (verb == "tap" && count == 1) {
        m_Pilot.Tap(words[1]);
    } else if (verb == "drag" && count == 4) {
        m_Pilot.Drag(PointOf(words[1], words[2]), PointOf(words[3], words[4]));
    } else if (verb == "type" && count >= 1) {
        // Taken from the line itself to keep the spaces inside the text. The search starts behind
        // the verb, or "type pe" would find its text within "type".
        m_Pilot.Type(line.substr(line.find(words[1], line.find(verb) + verb.size())));
    } else if (verb == "wait" && count == 1) {
        m_Pilot.Wait(NumberOf(words[1]));
    } else if (verb == "shot" && count == 1) {
        SaveScreenshot(words[1]);
    } else if (verb == "tree" && count == 0) {
        PrintTree();
    } else if (verb == "monkey" && count == 1) {
        Monkey(static_cast<int>(NumberOf(words[1])));
    } else if (verb == "finish" && count == 2) {
        Finish(static_cast<int>(NumberOf(words[1])), words[2]);
    } else if (verb == "start" && count == 0) {
        m_Pilot.StartGame();
        m_Pilot.Settle();
    } else if (verb == "steps" && count == 3) {
        Walkthrough::Load(Walkthrough::ShippedFolder(), static_cast<int>(NumberOf(words[1])))
            .Play(m_Pilot, Walkthrough::Puzzles::Solve, words[2], words[3]);
    } else if (verb == "go" && count == 2) {
        Walkthrough::Load(Walkthrough::ShippedFolder(), static_cast<int>(NumberOf(words[1]))).Visit(words[2], m_Pilot);
    } else if (verb == "do" && count >= 1) {
        MakeMove(m_Pilot, {words.begin() + 1, words.end()}, false);
    } else if (verb == "quit" && count == 0) {
        throw QuitRequest{};
    } else if (verb == "gallery" && count == 1) {
        StartGallery(words[1]);
    } else {
        Fail("there is no command \"{}\" with {} words after it", verb, count);
    }
}

void Script::Finish(int chapter, const std::string& ending) {
    if (ending != "sense" && ending != "sensibility" && ending != "any") {
        Fail("the ending is sense, sensibility or any, not \"{}\"", ending);
    }
    const bool wantsSense = ending == "sense";
    // With "any" the pilot leans towards sensibility too.
    m_Pilot.leaning = wantsSense ? Leaning::Sense : Leaning::Sensibility;
    Walkthrough::Load(Walkthrough::ShippedFolder(), chapter)
        .PlayToEnd(m_Pilot, ending == "any" ? Walkthrough::Puzzles::Skip : Walkthrough::Puzzles::Solve);

    // A tie counts as sensibility.
    const bool gotSense = GameDataManager::GetSumSensibility() < GameDataManager::GetSumSense();
    if (ending != "any" && gotSense != wantsSense) Fail("the choices already made led to the other ending");
    m_Pilot.LeaveEndPage();
}

// The seed goes up by one with each call, so two monkey lines in a script do not get the same one.
void Script::Monkey(int count) {
    if (!Pilot::Chapter()) m_Pilot.StartGame();
    // Everything but the cheats and the ways out of the chapter.
    m_Pilot.Monkey(count, m_MonkeySeed++, [](const Object& object) {
        const std::string path = object.Path();
        return !Pilot::IsAtEndPage() && path.find("Setting") == path.npos && path.find("Debug") == path.npos;
    });
}

void Script::StartGallery(const std::string& folder) {
    Files::MakeFolder(folder);
    // The callback stays with the pilot, so this script must live as long as the pilot may call
    // it. The folder is copied, as the caller's string need not outlast its line.
    m_Pilot.onView = [this, folder] {
        const std::string view = NameOfView();
        if (view.empty() || !m_ViewsSeen.insert(view).second) return;
        // The view is already in the set, so the first picture is 001. A second gallery goes on
        // counting and leaves out views seen before.
        SaveScreenshot(fmt::format("{}/{:03}-{}.png", folder, m_ViewsSeen.size(), view));
    };
}

}  // namespace Quenby
