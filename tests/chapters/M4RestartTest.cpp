#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "ChapterTest.h"
#include "drive/Walkthrough.h"
#include "engine/scene/Object.h"

namespace Quenby {
namespace {

/// The goal of each step of the chapter's walkthrough, in the order played.
Strings StepGoals(int chapter) {
    Strings goals;
    const std::regex step(R"(^([^#\s][^:\s]*)[^:]*: )");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Walkthrough::ShippedFolder())) {
        if (entry.path().filename().string().starts_with(fmt::format("chapter{}", chapter))) files.push_back(entry);
    }
    std::ranges::sort(files);
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, step) && match[1] != "way") goals.push_back(match[1]);
        }
    }
    return goals;
}

/// Which objects of the chapter are shown, by path. Dialogue and the HUD are no part of it.
std::map<std::string, bool> Shown(const Object& chapter) {
    std::map<std::string, bool> shown;
    const auto walk = [&](const auto& self, const Object& object) -> void {
        shown[object.Path()] = object.ActiveSelf();
        for (int child = 0; child < object.ChildCount(); ++child) self(self, object.Child(child));
    };
    walk(walk, chapter);
    return shown;
}

class M4RestartTest : public ChapterTest {
protected:
    M4RestartTest() : ChapterTest(4) {}
};

// Progress is the saved keys and nothing else, so a restart after any step must show every room and close-up as
// that step left it: a thing taken stays gone, a thing opened stays open, and a puzzle solved stays solved.
TEST_F(M4RestartTest, AfterEveryStepARestartShowsTheChapterAsPlayHadLeftIt) {
    // What play shows for a while only: the ending's rain, saved nowhere on purpose, and the stone chest's grinding.
    // The hanging sign shows whichever face was turned last, which is never saved; and the loaf put in the oven has
    // baked by the time the mill is next entered, which a restart is.
    const Strings fleeting{"M4_1_VillageEnt/rain", "M4_1_VillageEnt/tramRelit", "M4_5_Graveyard/grind",
                           "HutSign/Board/front", "HutSign/Board/back"};
    const std::map<std::string, std::string> changedOnEntry{{"M4_12_Bake", "Oven/baking"}};
    BeginIn("M4_1_VillageEnt", {});
    const Walkthrough walkthrough = Walkthrough::Load(Walkthrough::ShippedFolder(), 4);
    for (const std::string& goal : StepGoals(4)) {
        if (goal == "end") break;
        walkthrough.Play(m_Pilot, Walkthrough::Puzzles::Solve, goal, goal);
        m_Pilot.ReturnToRoom();
        m_Pilot.Settle();
        const std::map<std::string, bool> before = Shown(Pilot::Chapter()->GetObject());
        Play();
        const std::map<std::string, bool> after = Shown(Pilot::Chapter()->GetObject());
        for (const auto& [path, active] : before) {
            if (std::ranges::any_of(fleeting, [&](const std::string& end) { return path.ends_with(end); })) continue;
            if (changedOnEntry.contains(goal) && path.ends_with(changedOnEntry.at(goal))) continue;
            const auto again = after.find(path);
            if (again == after.end()) continue;
            EXPECT_EQ(again->second, active)
                << "after " << goal << ": " << path << " was " << (active ? "shown" : "hidden");
        }
    }
}

}  // namespace
}  // namespace Quenby
