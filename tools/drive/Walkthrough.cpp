/*
 * Reads walkthroughs into ways between rooms and steps with goals, and plays them through the
 * pilot. Playing takes the steps in the order they were read and passes over those with a goal
 * that already holds, so it can pick up from the middle of a chapter. For a step still to do, it
 * closes the close-ups, walks to the step's room, makes the moves and waits for a goal. A walk
 * asks for the route again after each way, from the room it has reached.
 */
#include "drive/Walkthrough.h"

#include <deque>
#include <set>
#include <sstream>

#include "app/Options.h"
#include "core/lib/StringUtil.h"
#include "drive/Moves.h"
#include "engine/io/Files.h"
#include "game/flow/MissionBase.h"
#include "game/hud/Window_Main.h"
#include "game/scene/GameBase.h"

namespace Quenby {
namespace {

/// The goal of a chapter's last step.
constexpr std::string_view kEnd = "end";

/// "M1_2" stands for "M1_2_StairwayPanel" too, but not for "M1_20".
bool IsRoom(const std::string& name, const std::string& wanted) {
    return name == wanted || name.starts_with(wanted + "_");
}

/// Whether two names in the walkthroughs, each whole or cut short, name the same room.
bool IsSameRoom(const std::string& one, const std::string& other) { return IsRoom(one, other) || IsRoom(other, one); }

std::vector<List<std::string>> MovesOf(std::string_view text) {
    std::vector<List<std::string>> moves;
    for (const std::string& move : Split(text, ";")) {
        // Empty pieces are dropped, so a trailing semicolon adds no move.
        if (List<std::string> words = WordsOf(move); !words.empty()) moves.push_back(std::move(words));
    }
    return moves;
}

bool Holds(const std::string& goal) {
    if (goal == kEnd) return Pilot::IsAtEndPage();
    // "+Lamp" asks the bag for "Lamp"; a goal without the plus is a key to ask DataMgr for.
    if (goal.starts_with('+')) return GameBase::Bag()->HasItem(goal.substr(1));
    return DataMgr::IsDo(goal);
}

}  // namespace

bool Walkthrough::Step::IsDone() const { return std::ranges::any_of(goals, Holds); }

std::string Walkthrough::ShippedFolder() { return Options::ProgramFolder() + "/walkthroughs"; }

Walkthrough Walkthrough::Load(const std::string& folder, int chapter) {
    Walkthrough walkthrough;
    walkthrough.m_Chapter = chapter;
    for (const Files::Entry& file : Files::ListFolder(folder)) {
        if (!file.name.starts_with(fmt::format("chapter{}", chapter)) || !file.name.ends_with(".txt")) continue;
        std::istringstream lines(Files::Read(file.path).value_or(""));
        // Room and line number start afresh with each file. Blank and comment lines are counted
        // too, so that a place points at the right line.
        std::string room;
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            walkthrough.ReadLine(line.substr(0, line.find('#')), fmt::format("{}:{}", file.name, ++number), room);
        }
    }
    if (walkthrough.m_Steps.empty()) Fail("there is no walkthrough of chapter {}", chapter);
    return walkthrough;
}

bool Walkthrough::IsFinished(const std::string& folder, int chapter) {
    try {
        const Walkthrough walkthrough = Load(folder, chapter);
        // Load fails on a walkthrough without steps, so there is a last one. A file with a line
        // that cannot be read counts as unfinished too.
        return std::ranges::count(walkthrough.m_Steps.back().goals, "end") > 0;
    } catch (const Error&) {
        return false;
    }
}

void Walkthrough::ReadLine(const std::string& line, const std::string& place, std::string& room) {
    const std::size_t colon = line.find(':');
    const Words head = WordsOf(line.substr(0, colon));
    if (head.empty()) return;
    if (head[0] == "in" && head.Count() == 2) {
        // Written to the caller's variable, so it holds for the steps below until the next "in".
        room = head[1];
    } else if (colon == line.npos) {
        Fail("{}: expected \"in ROOM\", \"way FROM TO [KEY]: MOVES\" or \"GOALS: MOVES\"", place);
    } else if (head[0] == "way") {
        if (head.Count() != 3 && head.Count() != 4) Fail("{}: expected \"way FROM TO [KEY]: MOVES\"", place);
        m_Ways.push_back({head[1], head[2], head.Count() == 4 ? head[3] : "", MovesOf(line.substr(colon + 1))});
    } else {
        // The whole head is the list of goals: "A +B: c d; e" gives two goals and two moves.
        m_Steps.push_back({place, room, head, MovesOf(line.substr(colon + 1))});
    }
}

void Walkthrough::PlayToEnd(Pilot& pilot, Puzzles puzzles) const {
    Play(pilot, puzzles, {}, {});
    if (!Pilot::IsAtEndPage()) Fail("the walkthrough of chapter {} stops short of the end page", m_Chapter);
}

void Walkthrough::Play(Pilot& pilot, Puzzles puzzles, const std::string& first, const std::string& last) const {
    if (!Pilot::Chapter()) pilot.StartGame();
    if (!Pilot::Chapter() || static_cast<int>(Pilot::Chapter()->m_MissionName) != m_Chapter) {
        Fail("the save stands in chapter {}, not in chapter {}", DataMgr::NowChapter(), m_Chapter);
    }
    pilot.Settle();

    bool hasBegun = first.empty();
    for (const Step& step : m_Steps) {
        // Once begun it stays so. A step is named by its first goal alone.
        hasBegun |= step.goals[0] == first;
        if (!hasBegun) continue;
        if (Pilot::IsAtEndPage()) return;
        try {
            if (!step.IsDone()) Perform(step, pilot, puzzles);
        } catch (const Error& error) {
            // Only Error is caught, so a quit request passes through untouched.
            Fail("{}: {} (in {}): {}", step.place, step.goals[0], Pilot::Room(), error.what());
        }
        // Checked after the step, so the last one is played too. An empty name matches no goal.
        if (step.goals[0] == last) return;
    }
    if (!hasBegun) Fail("there is no step {}", first);
}

void Walkthrough::Perform(const Step& step, Pilot& pilot, Puzzles puzzles) const {
    pilot.ReturnToRoom();
    if (beforeStep) beforeStep();
    if (!step.room.empty()) GoTo(step.room, pilot);
    for (const Words& move : step.moves) {
        // Entering the room, or the tutorial, may already have done what is left.
        if (step.IsDone()) return;
        // Only a step's own moves may skip puzzles; those of a way never do.
        MakeMove(pilot, move, puzzles == Puzzles::Skip);
    }
    pilot.SettleUntil([&] { return step.IsDone(); }, "the step to count as done");
}

void Walkthrough::Visit(const std::string& room, Pilot& pilot) const {
    pilot.ReturnToRoom();
    GoTo(room, pilot);
}

void Walkthrough::GoTo(const std::string& room, Pilot& pilot) const {
    while (!IsRoom(Pilot::Room(), room)) {
        const Way* way = FirstWayTowards(room);
        if (!way) Fail("no open way leads to {}", room);
        for (const Words& move : way->moves) MakeMove(pilot, move, false);
        pilot.SettleUntil([&] { return IsRoom(Pilot::Room(), way->to); }, "the room " + way->to);
        pilot.ReturnToRoom();
    }
}

const Walkthrough::Way* Walkthrough::FirstWayTowards(const std::string& room) const {
    // Breadth first, backwards from the goal, so that the way found is the first of a shortest route.
    std::deque<std::string> frontier{room};
    std::set<std::string> seen{room};
    // To get from A to C by the ways A to B and B to C, the search goes from C back to B, then
    // finds that the way from A to B starts in the current room, and returns it.
    for (; !frontier.empty(); frontier.pop_front()) {
        for (const Way& way : m_Ways) {
            // A way whose key is not done yet is left out, so no route runs through it.
            if (!IsSameRoom(way.to, frontier.front()) || (!way.after.empty() && !DataMgr::IsDo(way.after))) continue;
            if (IsRoom(Pilot::Room(), way.from)) return &way;
            // Each name enters the queue once, which ends the search where rooms form a loop.
            if (seen.insert(way.from).second) frontier.push_back(way.from);
        }
    }
    return nullptr;
}

}  // namespace Quenby
