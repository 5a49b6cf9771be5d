// The programs themselves, as a user starts them.

#include <chrono>

#include "app/Options.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "support/Process.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class ProgramTest : public testing::Test {
protected:
    static std::string Built(std::string_view name) { return Files::Join(Options::ProgramFolder(), name); }

    // Runs the driver from inside the test's folder, so that relative names such as end.png or
    // settings.json, and the profile's data folder, resolve there. Calls that keep the default
    // profile share one data folder within a test.
    CommandResult Drive(const std::string& script, const std::string& options = {}, const std::string& profile = "a") {
        Files::Write(m_Folder / "script", script);
        return RunCommand(fmt::format("cd {} && {} --data-dir {} {} script", m_Folder.Path(), Built("quenby-drive"),
                                      profile, options));
    }

    // One newline means one line of output, so any extra message fails the test just as a missing
    // name does.
    static void ExpectOneSentence(const CommandResult& result, std::string_view about) {
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_NE(result.output.find(about), std::string::npos) << result.output;
    }

    TempFolder m_Folder;
    const std::string m_TestContent = "--content " + Built("test-content");
};

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSo) {
    // The runtime folder is pointed at the test's own one so that no Wayland socket is found
    // through it. If the game hangs, timeout ends it with status 124, which fails the check for 1.
    ExpectOneSentence(RunCommand(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={0} "
                                             "timeout 20 {1} --data-dir {0}/a",
                                             m_Folder.Path(), Built("quenby"))),
                      "display");
}

TEST_F(ProgramTest, BadSettingsAndMissingContentAreNamed) {
    // Each text on the right must appear in the message: the key as the user wrote it, its path
    // for a nested value, or the range allowed, as for -5 outside 1 to 600.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"developerMode\": ", "not valid JSON"},
        {"{\"develperMode\": true}", "develperMode"},
        {"{\"host\": 3}", "host"},
        {R"({"cloud": {"transferTimeout": 1e308}})", "transferTimeout"},
        {R"({"compliance": {"requestSeconds": 1e23}})", "requestSeconds"},
        {R"({"compliance": {"requestSeconds": -5}})", "1 to 600"},
        {R"({"BuildSet": {"db": 0.5}})", "BuildSet.db"},
        {R"({"giftCode": {"amounts": [{"ID": 1, "BuyNum": -1}]}})", "giftCode.amounts[].BuyNum"}};
    for (const auto& [settings, about] : cases) {
        Files::Write(m_Folder / "settings.json", settings);
        ExpectOneSentence(Drive("", "--config settings.json"), about);
    }
    // 2 << 20 is 2,097,152 spaces; with the braces after them the text is still valid JSON, so
    // only its size can be the reason for refusal.
    std::string large(2 << 20, ' ');
    large += "{}";
    Files::Write(m_Folder / "settings.json", large);
    ExpectOneSentence(Drive("", "--config settings.json"), "larger than");
    // This device never ends, so reading has to stop at the limit instead of waiting for the end
    // of the file.
    ExpectOneSentence(Drive("", "--config /dev/zero"), "larger than");
    ExpectOneSentence(Drive("", "--content nowhere"), "nowhere/Linux/gamedatas is missing");
}

TEST_F(ProgramTest, TheDriverFailsOnWhatCannotBeTappedAndSaysWhere) {
    // The first tap leaves the hall, so the same name cannot be tapped again, and the error
    // carries the script's third line.
    ExpectOneSentence(Drive("start\ntap toWorkshop\ntap toWorkshop\n", m_TestContent), "script:3: tap toWorkshop");
}

// On the small test chapter: the hall's way to the workshop, the cloth taken there, and the dust rubbed off with it.
TEST_F(ProgramTest, EachLineOfAScriptDoesWhatItSays) {
    // The first tap hits the middle of toWorkshop, whose box is listed below as 552 848 88 88: 552
    // + 44 = 596 and 848 + 44 = 892. The drags rub to and fro over the dust.
    const std::string script =
        "gallery shots\nstart\ntree\n"
        "tap 596 892\ndo wait 1\ndo tap cloth\n"
        "tap 75 1076\nwait 0.5\ndrag 50 310 230 440\ndrag 230 310 50 440\ndrag 50 376 230 376\ndo wait 1\n"
        "tree\nshot end.png\ntype words\n";
    const CommandResult result = Drive(script, m_TestContent);
    // The last of the 15 lines fails on purpose, so the status is 1 although the lines before it
    // worked.
    EXPECT_EQ(result.status, 1);
    // The workshop's way back is listed only by the second tree, so its first mention divides the
    // hall's listing from the workshop's.
    const std::size_t second = result.output.find("M1_2_Workshop/toHall");
    ASSERT_NE(second, std::string::npos) << result.output;
    const std::string before = result.output.substr(0, second), after = result.output.substr(second);
    EXPECT_NE(before.find("Mission1/M1_1_Hall/toWorkshop 552 848 88 88\n"), std::string::npos) << before;
    for (const char* gone : {"/cloth ", "/dust "}) EXPECT_EQ(after.find(gone), std::string::npos) << after;
    EXPECT_NE(after.find("/bell 400 316 128 128\n"), std::string::npos) << after;
    EXPECT_NE(after.find("Bag/Six/Slots/BagSlot/Slot"), std::string::npos) << "the handle that was under the dust";
    EXPECT_NE(result.output.find("script:15: type words: Cannot type: no input field has the focus."),
              std::string::npos)
        << result.output;
    for (const char* picture : {"shots/001-M1_1_Hall.png", "shots/002-M1_2_Workshop.png", "end.png"}) {
        EXPECT_EQ(Bitmap::Decode(Files::Read(m_Folder / picture).value_or("")).height, 1136) << picture;
    }
}

TEST_F(ProgramTest, TheSameSeedAndScriptGiveTheSamePicture) {
    // Each run has a profile of its own; with a shared one, the second would start from what the
    // first had saved.
    for (const std::string run : {"one", "two"}) {
        const CommandResult result =
            Drive("start\nmonkey 60\nshot " + run + ".png\n", "--seed 9 " + m_TestContent, run);
        ASSERT_EQ(result.status, 0) << result.output;
    }
    // Compared inside EXPECT_TRUE so that a failure does not print two whole pictures as text.
    EXPECT_TRUE(Files::Read(m_Folder / "one.png").value() == Files::Read(m_Folder / "two.png").value());
}

// Start-up included, on the shipped chapters, while the monkey opens close-ups and sets off what it finds. The waits
// alone are 1200 s of game time.
TEST_F(ProgramTest, WithoutDrawingTheDriverRunsAHundredTimesFasterThanTheGame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers slow everything down";
#endif
    constexpr float kGameSeconds = 10 * 120;
    std::string script = "start\n";
    for (int i = 0; i < 10; ++i) script += "monkey 50\nwait 120\n";
    const auto begin = std::chrono::steady_clock::now();
    const CommandResult result = Drive(script, "--seed 4");
    const std::chrono::duration<float> real = std::chrono::steady_clock::now() - begin;
    // A script that broke off early would look very fast, so the time counts only after a clean
    // run.
    ASSERT_EQ(result.status, 0) << result.output;
    RecordProperty("speed", fmt::format("{:.0f}", kGameSeconds / real.count()));
    // 1200 s of game time must pass in under 12 s. Start-up and the monkey's own play add to the
    // real time but not to the 1200, so the ratio errs on the low side.
    EXPECT_LT(real.count() * 100, kGameSeconds) << "game time over real time is " << kGameSeconds / real.count();
}

}  // namespace
}  // namespace Quenby
