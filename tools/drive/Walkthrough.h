#pragma once

#include <string>
#include <vector>

#include "drive/Pilot.h"

namespace Quenby {

/// The moves that finish a chapter, from any point of it. They are text files, described in docs/testing.md.
class Walkthrough {
public:
    /// Whether puzzles are solved or skipped.
    enum class Puzzles { Solve, Skip };

    /// Reads "chapterN*.txt" in `folder`, in the order of their names.
    static Walkthrough Load(const std::string& folder, int chapter);
    /// Where the shipped chapters' walkthroughs lie.
    static std::string ShippedFolder();
    /// Whether chapter `chapter` has a walkthrough whose last step reaches the end page, as a finished chapter has.
    static bool IsFinished(const std::string& folder, int chapter);

    /// From the title or from anywhere in the chapter, plays to its end page.
    void PlayToEnd(Pilot& pilot, Puzzles puzzles) const;
    /// Plays only the steps from the one named `first` to the one named `last`; an empty name sets no limit.
    void Play(Pilot& pilot, Puzzles puzzles, const std::string& first, const std::string& last) const;
    /// Closes the close-ups and walks by the ways that are open to the room that `room` names, as before a step.
    void Visit(const std::string& room, Pilot& pilot) const;

    /// Called before each step that is still to do, once the close-ups are closed and all has come to rest.
    std::function<void()> beforeStep;

private:
    using Words = List<std::string>;

    /// A way from one room to another.
    struct Way {
        std::string from, to;
        /// A key that must be done before it is open, if any.
        std::string after;
        std::vector<Words> moves;
    };

    struct Step {
        /// "file:line".
        std::string place;
        std::string room;
        /// It is done when any of these holds.
        Words goals;
        std::vector<Words> moves;

        bool IsDone() const;
    };

    void ReadLine(const std::string& line, const std::string& place, std::string& room);
    void Perform(const Step& step, Pilot& pilot, Puzzles puzzles) const;
    void GoTo(const std::string& room, Pilot& pilot) const;
    const Way* FirstWayTowards(const std::string& room) const;

    int m_Chapter = 0;
    std::vector<Way> m_Ways;
    std::vector<Step> m_Steps;
};

}  // namespace Quenby
