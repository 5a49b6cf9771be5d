// The real window, on an X server of its own, worked by xdotool.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/AllClasses.h"
#include "app/CloseButton.h"
#include "app/MainLoop.h"
#include "app/Options.h"
#include "drive/Player.h"
#include "engine/assets/Bundle.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "host/desktop/DesktopWindow.h"
#include "support/Process.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using namespace std::chrono_literals;

/// Asks twice a second, for as long as a busy machine could need.
bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 240; ++tries, std::this_thread::sleep_for(500ms)) {
        if (condition()) return true;
    }
    return false;
}

class WindowTest : public WorldTest {
protected:
    void SetUp() override {
        const auto display = [this] { return Files::Read(m_Folder / "display").value_or(""); };
        ASSERT_TRUE(Eventually([&] { return display().ends_with('\n'); })) << "Xvfb did not start";
        setenv("DISPLAY", (":" + display().substr(0, display().size() - 1)).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    static bool Resize(glm::ivec2 size) {
        return RunCommand(fmt::format("xdotool search --name ^Quenby windowmove 0 0 windowsize {} {}", size.x, size.y))
                   .status == 0;
    }

    static void Click(glm::ivec2 windowSize, Vec2 screenPoint) {
        const Vec2 place = Letterbox::Fit(windowSize.x, windowSize.y).ToSurface(screenPoint);
        RunCommand(fmt::format("xdotool mousemove {:.0f} {:.0f} sleep 0.1 click 1", place.x, windowSize.y - place.y));
    }

    /// The close button of the game's window.
    static bool Close() {
        const CommandResult found = RunCommand("xdotool search --name ^Quenby");
        return found.status == 0 && PressCloseButton(std::stoul(found.output));
    }

    BackgroundProcess m_Server{"Xvfb -displayfd 1 -noreset -screen 0 1400x1200x24 >" + m_Folder / "display"};
};

TEST_F(WindowTest, AClickOnTheCorridorsKeyReachesItAndNothingElseAtTwoWindowSizes) {
    RegisterAllClasses();
    for (const char* bundle : {"textures", "prefabs"}) {
        OpenBundles::Add(Bundle::OpenFile(Options::ProgramFolder() + "/test-content/Linux/" + bundle));
    }
    DesktopWindow window("Quenby");
    const auto runFor = [&](
                            float seconds, const std::function<bool()>& isOver = [] { return false; }) {
        const double end = Time::RealNow() + seconds;
        RunMainLoop(window, [&] { return isOver() || Time::RealNow() > end; });
    };

    for (const glm::ivec2 size : {glm::ivec2(400, 1100), glm::ivec2(1300, 700)}) {
        Object& room = FindResource<Template>("Corridor")->Instantiate();
        Object& key = Player::Find("key");
        ASSERT_TRUE(Resize(size));
        runFor(1);
        Click(size, key.ScreenCenter());
        runFor(30, [&] { return !key.ActiveSelf(); });
        for (const Ref<Object>& layer : room.Children()) EXPECT_EQ(layer->ActiveSelf(), layer != &key) << layer->Name();
        room.DestroyNow();
    }
}

/// The shipped game in a process of its own, known by what it saves.
class GameWindowTest : public WindowTest {
protected:
    static constexpr glm::ivec2 kSize{540, 960};

    std::string Command(std::string_view program, std::string_view profile) const {
        return fmt::format("{}/{} --data-dir {}", Options::ProgramFolder(), program, m_Folder / profile);
    }

    bool HasSaved(std::string_view key, const std::string& archiveName = "Mission1") const {
        const auto archive = Files::Read(m_Folder / ("game/files/quenby/data/" + archiveName));
        return archive && Crypto::FromBase64(*archive).find(fmt::format("\"{}\"", key)) != std::string::npos;
    }

    /// Keeps clicking there, as someone would who reads nothing, until the key is saved.
    bool ClickUntilSaved(const std::vector<Vec2>& screenPoints, std::string_view key) {
        return Eventually([&] {
            for (const Vec2 point : screenPoints) Click(kSize, point);
            return HasSaved(key);
        });
    }
};

TEST_F(GameWindowTest, StartsOfflineRefusesASecondGameAndClosesCleanly) {
    BackgroundProcess game(Command("quenby", "game"));
    ASSERT_TRUE(Eventually([] { return Resize(kSize); }));
    EXPECT_TRUE(ClickUntilSaved({{320, 400}}, "First_M1"));

    // As a desktop menu would start it, where nobody sees standard error: the refusal shows in an alert too, which
    // holds the second game until its OK is clicked. The alert is centred on the screen, right of the game.
    const std::string output = m_Folder / "second.txt", status = m_Folder / "second.status";
    BackgroundProcess second(
        fmt::format("sh -c '{} >{} 2>&1; echo $? >{}'", Command("quenby", "game"), output, status));
    ASSERT_TRUE(
        Eventually([&] { return Files::Read(output).value_or("").find(m_Folder / "game") != std::string::npos; }));
    std::this_thread::sleep_for(2s);
    EXPECT_FALSE(Files::IsFile(status)) << "it did not wait for the alert";
    EXPECT_TRUE(Eventually([&] {
        RunCommand("xdotool mousemove 700 475 click 1");
        return Files::IsFile(status);
    }));
    EXPECT_EQ(Files::Read(status), "1\n");
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_EQ(Files::Read(m_Folder / "game/logs/game.log").value().find("error: "), std::string::npos);
}

TEST_F(GameWindowTest, TheTutorialLeadsFromTheFirstMailToTheKey) {
    constexpr Vec2 kDialogue{320, 400}, kPhoneButton{104, 162}, kMailTab{389, 168}, kMail{320, 873};
    constexpr Vec2 kPutPhoneAway{320, 72}, kKey{422, 430};
    BackgroundProcess game(Command("quenby", "game"));
    ASSERT_TRUE(Eventually([] { return Resize(kSize); }));
    ASSERT_TRUE(ClickUntilSaved({kDialogue}, "M1_1_MainPanel"));

    Click(kSize, kKey);
    ASSERT_TRUE(ClickUntilSaved({kPhoneButton, kMailTab, kMail}, "WatchMailE1_1"));
    EXPECT_FALSE(HasSaved("M1_1_Key")) << "the spotlight let a click through";
    ASSERT_TRUE(ClickUntilSaved({kPutPhoneAway, kKey}, "M1_1_Key"));
    EXPECT_TRUE(HasSaved("Guide1", "KD_Setting"));
    EXPECT_EQ(game.Stop(), 0);
}

TEST_F(GameWindowTest, ClosingTheWindowInTheMiddleOfAnActionKeepsItAndEndsAtOnce) {
    // Through the classroom and back to the hall, the tutorial done and the stairway not yet seen: its first visit
    // plays the loudspeaker, a clip and a chat, and saves M1_2_Enter only after them.
    const auto drive = [this](std::string_view script) {
        const CommandResult run =
            RunCommand(fmt::format("printf '{}' | {} -", script, Command("quenby-drive", "game")));
        EXPECT_EQ(run.status, 0) << run.output;
        return run.status;
    };
    ASSERT_EQ(drive("start\\nsteps 1 M1_1_Key M1_3_Match\\n"), 0);
    ASSERT_EQ(drive("start\\nwait 3\\ntap Out\\nwait 2\\n"), 0);
    ASSERT_FALSE(HasSaved("M1_2_Enter"));

    constexpr Vec2 kTitle{320, 67}, kToStairs{320, 250};
    // What the game logs as a room opens, and as a dialogue box takes the bottom of the screen from the banner.
    constexpr std::string_view kInTheHall = "进入了 : M1_1_MainPanel", kDialogueOpens = "隐藏 底部横条广告";
    const auto log = [this] { return Files::Read(m_Folder / "game/logs/game.log").value_or(""); };
    BackgroundProcess game(Command("quenby", "game"));
    ASSERT_TRUE(Eventually([] { return Resize(kSize); }));
    ASSERT_TRUE(Eventually([&] {
        if (log().find(kInTheHall) != std::string::npos) return true;
        Click(kSize, kTitle);
        return false;
    }));
    const std::size_t inTheHall = log().size();
    ASSERT_TRUE(Eventually([&] {
        if (log().find(kDialogueOpens, inTheHall) != std::string::npos) return true;
        Click(kSize, kToStairs);
        return false;
    }));
    ASSERT_FALSE(HasSaved("M1_2_Enter")) << "the first visit was over before the window closed";

    ASSERT_TRUE(Close());
    const auto closed = std::chrono::steady_clock::now();
    const std::optional<int> status = game.WaitFor(std::chrono::seconds(2));
    ASSERT_TRUE(status) << "still running two seconds after the window closed";
    EXPECT_EQ(*status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(2));
    EXPECT_TRUE(HasSaved("M1_2_Enter"));
    EXPECT_NE(log().find("Settled before quitting: M1_2_Enter"), std::string::npos);

    // The next start shows the loudspeaker's words that the close cut short, and then the visit is as if played.
    EXPECT_TRUE(HasSaved("UnreadChats"));
    ASSERT_EQ(drive("start\\nwait 2\\n"), 0);
    const auto archive = Files::Read(m_Folder / "game/files/quenby/data/Mission1");
    ASSERT_TRUE(archive);
    EXPECT_NE(Crypto::FromBase64(*archive).find(R"("UnreadChats":{"Value":""})"), std::string::npos);
    EXPECT_TRUE(HasSaved("M1_2_Enter"));
}

}  // namespace
}  // namespace Quenby
