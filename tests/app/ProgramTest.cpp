// The programs themselves, as a user starts them.

#include "app/Options.h"
#include "engine/io/Files.h"
#include "support/Process.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class ProgramTest : public testing::Test {
protected:
    static std::string Built(std::string_view name) { return Files::Join(Options::ProgramFolder(), name); }

    CommandResult Drive(const std::string& script, const std::string& options = {}, const std::string& profile = "a") {
        Files::Write(m_Folder / "script", script);
        return RunCommand(fmt::format("cd {} && {} --data-dir {} {} script", m_Folder.Path(), Built("quenby-drive"),
                                      profile, options));
    }

    static void ExpectOneSentence(const CommandResult& result, std::string_view about) {
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_NE(result.output.find(about), std::string::npos) << result.output;
    }

    TempFolder m_Folder;
    const std::string m_TestContent = "--content " + Built("test-content");
};

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSo) {
    ExpectOneSentence(RunCommand(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={0} "
                                             "timeout 20 {1} --data-dir {0}/a",
                                             m_Folder.Path(), Built("quenby"))),
                      "display");
}

TEST_F(ProgramTest, BadSettingsAndMissingContentAreNamed) {
    const std::pair<const char*, const char*> cases[] = {{"{\"developerMode\": ", "not valid JSON"},
                                                         {"{\"develperMode\": true}", "develperMode"},
                                                         {"{\"host\": 3}", "host"}};
    for (const auto& [settings, about] : cases) {
        Files::Write(m_Folder / "settings.json", settings);
        ExpectOneSentence(Drive("", "--config settings.json"), about);
    }
    ExpectOneSentence(Drive("", "--content nowhere"), "nowhere/Linux/gamedatas is missing");
}

TEST_F(ProgramTest, TheDriverFailsOnWhatCannotBeTappedAndSaysWhere) {
    ExpectOneSentence(Drive("start\ntap toWorkshop\ntap toWorkshop\n", m_TestContent), "script:3: tap toWorkshop");
}

TEST_F(ProgramTest, TheSameSeedAndScriptGiveTheSamePicture) {
    for (const std::string run : {"one", "two"}) {
        const CommandResult result =
            Drive("start\nmonkey 60\nshot " + run + ".png\n", "--seed 9 " + m_TestContent, run);
        ASSERT_EQ(result.status, 0) << result.output;
    }
    EXPECT_TRUE(Files::Read(m_Folder / "one.png").value() == Files::Read(m_Folder / "two.png").value());
}

}  // namespace
}  // namespace Quenby
