/*
 * Turns a line of a walkthrough into calls on the pilot. WordsOf splits the line, and MakeMove
 * picks a branch by the verb and the number of words after it, so a known verb with the wrong
 * count fails like an unknown one.
 */
#include "drive/Moves.h"

#include <charconv>
#include <sstream>

#include "drive/solve/Pieces.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {
namespace {

using Words = List<std::string>;

// A `first` past the end gives an empty list.
Words From(const Words& words, int first) { return {words.begin() + std::min(first, words.Count()), words.end()}; }

// Several objects may match the path; of those that carry a lock, the last one found is taken.
LockBase& LockAt(Pilot& pilot, const std::string& path) {
    Ref<LockBase> found;
    const auto isOnScreen = [&] {
        for (const Ref<Object>& match : Player::FindAll(path)) {
            if (const Ref<LockBase> lock = match->Get<LockBase>()) found = lock;
        }
        return found != nullptr;
    };
    pilot.SettleUntil(isOnScreen, "the puzzle " + path + " to show");
    return *found;
}

}  // namespace

Words WordsOf(std::string_view line) {
    Words words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

float NumberOf(const std::string& word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing stops at the first character that does not fit, so "1.5s" gives 1.5 with `end` at
    // the "s" and is refused. "inf" and "nan" do parse, and need the last test.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        Fail("\"{}\" is not a number", word);
    }
    return number;
}

// `words` must hold at least the verb.
void MakeMove(Pilot& pilot, const Words& words, bool skipsPuzzles) {
    const std::string& verb = words[0];
    const int count = words.Count() - 1;
    if (verb == "tap" && count >= 1) {
        for (const std::string& path : From(words, 1)) pilot.TapAndSettle(path);
    } else if (verb == "use" && count == 2) {
        pilot.Use(words[1], words[2]);
    } else if (verb == "select" && count == 1) {
        pilot.Select(words[1]);
    } else if (verb == "rub" && count == 2) {
        pilot.Rub(words[1], words[2]);
    } else if (verb == "combine" && count >= 2) {
        pilot.Combine(words[1], From(words, 2));
    } else if (verb == "drag" && count == 2) {
        const Vec2 from = Player::PointOn(pilot.Reach(words[1]));
        pilot.Drag(from, Player::Find(words[2]).ScreenCenter());
        pilot.Settle();
    } else if (verb == "solve" && count == 1) {
        LockBase& lock = LockAt(pilot, words[1]);
        // A lock that takes no input is passed over without an error.
        if (lock.AcceptsInput()) skipsPuzzles ? pilot.Skip(lock) : pilot.Solve(lock);
    } else if (verb == "arrange" && count == 1) {
        ArrangePieces(pilot, pilot.Reach(words[1]));
        pilot.Settle();
    } else if (verb == "reason" && count >= 1) {
        PhonePilot::Reason(pilot, From(words, 1));
        pilot.Settle();
    } else if (verb == "mail" && count == 0) {
        PhonePilot::ReadMail(pilot);
        pilot.Settle();
    } else if (verb == "close" && count == 0) {
        pilot.CloseTop();
    } else if (verb == "wait" && count == 1) {
        pilot.Wait(NumberOf(words[1]));
        pilot.Settle();
    } else if ((verb == "if" || verb == "unless") && count >= 2) {
        // "if Door_Open tap door" goes on as "tap door" when Door_Open is done, and otherwise does
        // nothing. The rest may be another condition.
        if (DataMgr::IsDo(words[1]) == (verb == "if")) MakeMove(pilot, From(words, 2), skipsPuzzles);
    } else {
        Fail("there is no move \"{}\" with {} words after it", verb, count);
    }
}

}  // namespace Quenby
