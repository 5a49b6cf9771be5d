#include <filesystem>
#include <set>

#include "ChapterTest.h"
#include "drive/Walkthrough.h"
#include "engine/ui/Text.h"

namespace Quenby {
namespace {

// Until the next chapter stands, the shipped playthroughs leave this one out: this is their text check, for it alone.
class M3TextsTest : public ChapterTest {
protected:
    M3TextsTest() : ChapterTest(3) {}
};

TEST_F(M3TextsTest, EveryTextFitsInEveryLanguageOnTheWayToEitherEnding) {
    for (int language = 1; language <= 8; ++language) {
        std::set<std::string> overflowing;
        m_Pilot.onView = [&] {
            for (const Ref<Text>& text : Object::SceneRoot().GetAllInChildren<Text>(false)) {
                if (!text->Enabled() || !text->Overflows()) continue;
                const std::string label = text->Label();
                // The phone's lists show only the beginning of a message.
                const bool preview = label.find("/Window_Phone/") != std::string::npos &&
                                     (text->Name() == "Last" || text->Name() == "Beginning" || text->Name() == "About");
                if (preview) continue;
                overflowing.insert(label + ": " + text->GetText());
            }
        };
        m_World.reset();
        std::filesystem::remove_all(m_Folder / "files");
        BeginIn("M3_1_Tramcar1", {});
        DataMgr::SetLanguage(language);
        Play();
        m_Pilot.leaning = language % 2 ? Leaning::Sense : Leaning::Sensibility;
        Walkthrough::Load(Walkthrough::ShippedFolder(), 3).PlayToEnd(m_Pilot, Walkthrough::Puzzles::Solve);
        m_Pilot.onView = {};
        for (const std::string& text : overflowing) ADD_FAILURE() << "In language " << language << ": " << text;
    }
    EXPECT_EQ(CountLines("glyph"), 0);
}

}  // namespace
}  // namespace Quenby
