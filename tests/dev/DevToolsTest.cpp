/*
 * Plays the game through its interface to test the developer tools: the hidden cheat menu, the
 * panel with its log and backups, and the test scenes. A test changes the settings before Boot or
 * Play, taps controls by path or by position, and then checks the game state, the saves or the
 * log. A second Play in the same test starts on the saves the first one left, which shows what was
 * really stored. One test leaves the playing to the driver program and picks up its saves.
 */
#include "app/Options.h"
#include "core/save/GameDataManager.h"
#include "dev/panel/DevGUIRenderer.h"
#include "dev/panel/LogViewer.h"
#include "dev/scenes/TestScripts.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Json.h"
#include "engine/scene/Serialize.h"
#include "engine/ui/Text.h"
#include "game/hud/Window_Main.h"
#include "host/desktop/DesktopHost.h"
#include "online/cloud/CosZipUtil.h"
#include "phone/hints/TipManager.h"
#include "support/CloudServer.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace Quenby {
namespace {

using Develope::DevGUIRenderer;

// The fixture for all tests here. Ordinary controls are tapped by path through Tap, and those of
// the panel and the log by position through TapGui.
class DevToolsTest : public GameTest {
protected:
    DevToolsTest() { m_Content = "content"; }

    /// The pilot follows the tutorial, which ends in the classroom with the first clue found.
    void PlayTheTutorial() {
        Play();
        m_Pilot.ReturnToRoom();
    }

    /// The immediate-mode controls have no objects to find; y is from the top.
    void TapGui(float x, float y) {
        // The pilot counts y from the bottom, hence the subtraction. The pointer is moved there
        // two steps before the tap, so that the controls have seen it, and three more steps let
        // the tap take effect before the caller looks.
        m_Pilot.Move({x, kScreenSize.y - y});
        m_Pilot.Step(2);
        m_Pilot.Tap(Vec2(x, kScreenSize.y - y));
        m_Pilot.Step(3);
    }
    // Rows are 60 apart and the first one lies at 125, so row 3 is tapped at 305.
    void TapPanelRow(int row) { TapGui(100, 125 + 60 * row); }
    void OpenPanelRow(int row) {
        TapGui(236, 38);
        TapPanelRow(row);
    }

    // Waits a second after the tap, so that a window it opens or closes is ready for the next
    // call. Where the tap ends the game or has to settle, the tests call m_Pilot directly.
    void Tap(std::string_view path) {
        m_Pilot.Tap(path);
        m_Pilot.Wait(1);
    }
    static std::string TextAt(std::string_view path) { return Player::Find(path).Get<Text>()->GetText(); }

    void RevealMenu() {
        for (int tap = 0; tap < 20; ++tap) {
            // The check comes before each tap, so the last one proves that 19 taps are not enough.
            ASSERT_TRUE(Player::FindAll("Cheats").empty());
            m_Pilot.Tap("Debug/Reveal");
        }
        ASSERT_TRUE(LogViewer::Find()->IsShown());
        // Revealing the menu also opens the log, which lies over the buttons. It has to be closed
        // before the cheats can be tapped.
        TapGui(570, 38);
        ASSERT_FALSE(LogViewer::Find()->IsShown());
    }
};

TEST_F(DevToolsTest, TheHiddenMenuGivesClearsAndCompletes) {
    PlayTheTutorial();
    RevealMenu();
    Tap("cheatGold");
    Tap("cheatGold");
    EXPECT_EQ(DataMgr::Gold(), 20);

    Tap("cheatGetItem");
    // The label is read before the tap. The item's name is the part after the last space, and the
    // bag is asked for that name below.
    const std::string item = Player::Find("Window_GetBagItem/Rows").Child(0).GetInChildren<Text>()->GetText();
    m_Pilot.Tap(Player::Find("Window_GetBagItem/Rows").Child(0));
    Tap("CloseList");
    EXPECT_TRUE(GameBase::Bag()->HasItem(item.substr(item.rfind(' ') + 1))) << item;

    // Searches the archive as written JSON, so the test need not know how the clues are arranged
    // in it.
    const auto holdsClue = [](std::string_view id) {
        return WriteJson(ToValue(*GameDataManager::GetState().m_ArchiveClueData)).find(id) != std::string::npos;
    };
    ASSERT_FALSE(holdsClue("1_2"));
    Tap("cheatGetClue");
    // The tutorial has already brought the first clue, so the second row is taken, "1_2".
    m_Pilot.Tap(Player::Find("Window_GetClue/Rows").Child(1));
    m_Pilot.Settle();
    Tap("CloseList");
    EXPECT_TRUE(holdsClue("1_2"));
    Tap("cheatClueData");
    EXPECT_FALSE(holdsClue("1_2"));

    // Makes sure that there is a mail to clear, as the check after the tap would otherwise prove
    // nothing.
    ASSERT_TRUE(GameDataManager::HasMailByName("E1_1"));
    Tap("cheatPhoneData");
    EXPECT_FALSE(GameDataManager::HasMailByName("E1_1"));

    TipManager::Instance().AddUnLock("3_101", 3);
    Tap("cheatHints");
    EXPECT_TRUE(TipManager::Instance().IsUnLock("1_201"));
    EXPECT_TRUE(TipManager::Instance().IsUnLock("3_101")) << "another chapter's hints stay open";

    Tap("cheatLastChapter");
    EXPECT_EQ(DataMgr::NowChapter(), 4);
    // Goes back to chapter 1 after the jump to 4, so that it is this chapter that gets completed.
    DataMgr::SetNowChapter(1);
    Tap("cheatComplete");
    m_Pilot.Settle();
    EXPECT_TRUE(Pilot::IsAtEndPage());

    // Starts again from the saves, so the hints checked next come from the files and not from
    // memory.
    Play();
    EXPECT_TRUE(TipManager::Instance().IsUnLock("1_201") && TipManager::Instance().IsUnLock("3_101"))
        << "the opened hints are saved";
}

/// The driver plays the shipped game in a process of its own; this test then starts on the saves it left.
TEST_F(DevToolsTest, TheDriverRevealsTheMenuOnTheTwentiethTapAndItsCheatsAreSaved) {
    const TempFolder played;
    // Writes a script that starts the game, taps the given number of times and goes on with the
    // rest, then runs the driver on it. Both runs use the same profile in the temporary folder;
    // the "cd" makes the relative names point there.
    const auto drive = [&](int taps, const std::string& then) {
        std::string script = "start\n";
        for (int tap = 0; tap < taps; ++tap) script += "tap Debug/Reveal\n";
        Files::Write(played.Path() + "/script", script + then);
        return RunCommand(
            fmt::format("cd {} && {}/quenby-drive --data-dir profile script", played.Path(), Options::ProgramFolder()));
    };
    const CommandResult early = drive(19, "tap cheatGold\n");
    // After 19 taps the button exists but is still inactive, so the driver stops with an error.
    EXPECT_EQ(early.status, 1);
    EXPECT_NE(early.output.find("\"cheatGold\" matches only inactive objects"), std::string::npos) << early.output;

    // The log covers everything until its own button closes it; the first row of the item list is the chalk.
    const CommandResult done = drive(
        20,
        "tap 570 38\nwait 0.5\ntap cheatGold\ntap cheatGold\ntap cheatGetItem\ntap 320 267\nwait 2\ntap CloseList\n");
    ASSERT_EQ(done.status, 0) << done.output;
    // The trailing "/." copies what is in the folder and not the folder itself, so the saves land
    // directly in this test's files. This has to happen before Play, which reads them.
    ASSERT_EQ(RunCommand(fmt::format("mkdir -p {1}/files && cp -r {0}/profile/files/. {1}/files/", played.Path(),
                                     m_Folder.Path()))
                  .status,
              0);
    Play();
    EXPECT_EQ(DataMgr::Gold(), 20);
    EXPECT_TRUE(GameBase::Bag()->HasItem("M1_Chalk"));
}

TEST_F(DevToolsTest, ThePanelAndTheTestScenesAreThereOnlyInDeveloperModeAndPagesGoByPath) {
    m_Settings.Set("testScene", "Sdk");
    Boot();
    m_Pilot.WaitForTitle();
    // Outside developer mode the setting is ignored apart from a line in the log, and a tap where
    // the panel's button would be opens nothing.
    EXPECT_TRUE(Player::FindAll("SdkScene").empty());
    EXPECT_EQ(CountLines("opens only with \"developerMode\" on"), 1);
    TapGui(236, 38);
    EXPECT_FALSE(DevGUIRenderer::IsOpen());
    m_Settings.Set("testScene", "");

    m_Settings.Set("developerMode", true);
    Boot();
    // The label shows whole seconds. The extra half second keeps the check away from the moment
    // when 75 turns to 76.
    m_Pilot.Wait(75.5f);
    Develope::Dev2UITester::StartTest();
    const auto* thisRun = dynamic_cast<Develope::DevLabel*>(DevGUIRenderer::root().FindChild("本次游戏时长"));
    EXPECT_EQ(thisRun->Text(), "本次游戏时长:75秒");

    // Goes down three pages: row 6 of the root, then twice row 1. Row 0 of such a page is its
    // return button, so three taps on it lead back to the root.
    OpenPanelRow(6);
    TapPanelRow(1);
    TapPanelRow(1);
    EXPECT_TRUE(DevGUIRenderer::m_CurrentContainer()->FindChild("a"));
    for (int level = 0; level < 3; ++level) TapPanelRow(0);
    EXPECT_EQ(DevGUIRenderer::m_CurrentContainer(), &DevGUIRenderer::root());

    LogInfo("a line to find");
    TapPanelRow(3);
    EXPECT_TRUE(LogViewer::Find()->IsShown());
    // The line just written stands at the front of the list.
    EXPECT_EQ(LogViewer::Find()->Lines().front().text, "a line to find");

    using namespace Develope;
    const auto names = [](const IDevGUIContainer& page) {
        std::string joined;
        for (const DevItem& item : page.GetContents()) joined += item->NameID + " ";
        return joined;
    };
    DevViewMaker::AddContent("A/B", std::make_shared<DevButtonDelegate>("x", Action()));
    // Empty parts of a path are skipped, so "/A//C/" means "A/C" and reuses the page "A" that
    // "A/B" made. An empty path means the root.
    DevViewMaker::AddContent("/A//C/", std::make_shared<DevButtonDelegate>("y", Action()));
    DevViewMaker::AddContent("", std::make_shared<DevLabel>("L", TextSource()));
    // "L" is a label and cannot hold anything. The error is logged and the button goes to the root
    // instead, as the names below show.
    DevViewMaker::AddContent("L", std::make_shared<DevButtonDelegate>("z", Action()));
    EXPECT_TRUE(TakeError("<color=red>L</color> type==DevLabel , 不是 IDevGUIContainer 类型"));
    EXPECT_TRUE(names(DevGUIRenderer::root()).ends_with(" 你好 A L z ")) << names(DevGUIRenderer::root());
    const auto* a = dynamic_cast<DevButtonNext*>(DevGUIRenderer::root().FindChild("A"));
    ASSERT_TRUE(a);
    // A page made for a path begins with its return button, before the contents added to it.
    EXPECT_EQ(names(*a->NextPannel), "返回 B C ");
}

TEST_F(DevToolsTest, ABackupIsMadeRestoredAndDeletedAndBadOnesLoseNothing) {
    // The rows of the two pages in the panel.
    constexpr int kBackUp = 4, kRestore = 5;
    const auto backUpAs = [&](const std::string& name) {
        OpenPanelRow(kBackUp);
        Tap("NameField");
        m_Pilot.Type(name);
        Tap("Pop_ArchivName/Save");
    };
    // Tells whether the game has asked the desktop host to quit, which a successful restore does.
    const auto request = [] { return static_cast<DesktopHost&>(Host::Current()).Request(); };
    m_Settings.Set("developerMode", true);
    PlayTheTutorial();

    // The name would lead out of the folder for backups. It is refused both in the log and in the
    // window, which stays open and has to be cancelled.
    backUpAs("../out");
    EXPECT_TRUE(TakeError("cannot name a backup"));
    EXPECT_NE(TextAt("Pop_ArchivName/Message").find("cannot name a backup"), std::string::npos);
    Tap("Pop_ArchivName/Cancel");
    backUpAs("early");
    // The flask is given after the backup was made, so it tells the two states apart: it must
    // survive a failed restore and be gone after a good one.
    Give("M1_Flask");
    // The first hint to be opened makes a file that the backup does not hold.
    ASSERT_FALSE(Files::IsFile(m_Folder / "files/quenby/data/GameTips"));
    TipManager::Instance().AddUnLock("1_201", -1);

    const std::string backup = Host::Current().GetArchivList();
    // With a single backup the list is just its path. The content is kept so that the file can be
    // damaged and mended again.
    const std::string sound = Files::Read(backup).value();
    Files::Write(backup, sound.substr(0, sound.size() / 2));
    OpenPanelRow(kRestore);
    EXPECT_EQ(TextAt("Pop_ArchivList/Title"), "early");
    Tap("Restore");
    EXPECT_TRUE(TakeError("存档解压失败"));
    TakeError("zip");
    EXPECT_NE(TextAt("Pop_ArchivList/Message").find("damaged"), std::string::npos);
    // A failed restore must neither quit the game nor touch the saves, which the next start
    // confirms.
    EXPECT_EQ(request(), DesktopHost::AppRequest::None);
    Play();
    EXPECT_TRUE(GameBase::Bag()->HasItem("M1_Flask") && TipManager::Instance().IsUnLock("1_201"));

    Files::Write(backup, sound);
    OpenPanelRow(kRestore);
    // Taps without the usual wait, because a good restore ends the game. The test waits for that
    // request and then starts again.
    m_Pilot.Tap("Restore");
    m_Pilot.WaitUntil([&] { return request() == DesktopHost::AppRequest::Exit; }, 5, "the game to quit");
    Play();
    EXPECT_FALSE(GameBase::Bag()->HasItem("M1_Flask"));
    // The file with the hints is newer than the backup and is not in it. Restoring has to remove
    // such files too, or old and new progress would be mixed.
    EXPECT_FALSE(TipManager::Instance().IsUnLock("1_201")) << "the game resumes from the backup alone";
    EXPECT_TRUE(GameDataManager::HasMailByName("E1_1")) << "what the backup holds is back";

    OpenPanelRow(kRestore);
    Tap("Delete");
    EXPECT_TRUE(Player::FindAll("Restore").empty());
    EXPECT_EQ(Host::Current().GetArchivList(), "");
}

TEST_F(DevToolsTest, TheSdkSceneAnswersEveryButtonAndPaysForAVideo) {
    m_Settings.Set("developerMode", true);
    m_Settings.Set("testScene", "Sdk");
    Boot();
    m_Pilot.Wait(3);
    std::string carded;
    for (const Ref<Object>& button : Player::Find("SdkScene/Buttons").Children()) {
        const bool isVideo = button->Name() == "buttonShowRewardAd";
        m_Pilot.Tap(*button);
        // Long enough for the video to earn its reward, which is checked while the ad is still
        // open. Closing it changes the result again.
        m_Pilot.Wait(7);
        if (isVideo) {
            EXPECT_EQ(TextAt("Result"), "服务器配置广告->发放了奖励");
        }
        for (const Ref<Object>& close : Player::FindAll("AdClose")) {
            // Notes which buttons brought up an ad that had to be closed. Only the interstitial
            // and the video may do so.
            carded += button->Name() + " ";
            m_Pilot.Tap(*close);
        }
        m_Pilot.Wait(1);
        if (isVideo) {
            EXPECT_EQ(TextAt("Result"), "激励视频关闭了");
        }
    }
    EXPECT_EQ(carded, "buttonShowInter buttonShowRewardAd ");
    EXPECT_EQ(TextAt("Result"), "通知未打开");
    EXPECT_GE(CountLines("=========================播放"), 1);
}

TEST_F(DevToolsTest, TheCloudSceneMovesASaveUpAndDown) {
    // One local server answers for the time, the temporary key and the storage. Its addresses go
    // into the settings before Boot.
    const CloudServer server({.bucket = "Larkmoor-mainland"});
    m_Settings.Set("developerMode", true);
    m_Settings.Set("testScene", "Cos");
    m_Settings.Set("time", ParseJson(fmt::format(R"({{"http": {{"mainland": "{}"}}}})", server.Url("/time_json.php"))));
    m_Settings.Set("userRecord", ParseJson(R"({"key": "0123456789abcdef"})"));
    m_Settings.Set("cloud", ParseJson(fmt::format(R"({{"larkmoor": {{"keyUrl": "{}", "endpoint": "{}"}}}})",
                                                  server.Url("/cos/tmpkey"), server.Url())));
    Boot();
    m_Pilot.WaitUntil([] { return !Player::FindAll("CosScene").empty(); }, 5, "the scene to open");
    const std::string save = Files::Join(Folders::Persistent(), "quenby/data/Mission1");
    Files::Replace(save, R"({"M1_Door": "1"})");

    const auto press = [&](std::string_view button, std::string_view answer) {
        // Waits for one more line than before the tap. Both uploads give the same answer, so the
        // second could otherwise pass on the line of the first.
        const int before = CountLines(answer);
        m_Pilot.Tap(fmt::format("CosScene/Buttons/button{}", button));
        EXPECT_TRUE(StepUntil([&] { return CountLines(answer) > before; })) << button << " did not answer " << answer;
    };
    // As the game does before an upload; the scene only moves what is there.
    const auto zip = [&](bool isLog) {
        bool zipped = false;
        CosZipUtil::ZipData(Unowned([&](bool done) { zipped = done; }), isLog);
        // Waits until the callback has run. It writes to a local variable by reference, so the
        // lambda must not return earlier.
        ASSERT_TRUE(StepUntil([&] { return zipped; }));
    };
    press("HeadData", "没有云存档");
    zip(false);
    press("PutData", "存档上传成功");
    press("HeadData", "有云存档");
    zip(true);
    press("PutLog", "存档上传成功");

    // Changes the save after its upload, so that the download has something to put back: the door
    // goes from "0" to "1" again.
    Files::Replace(save, R"({"M1_Door": "0"})");
    press("GetData", "存档下载成功");
    // The download is reported before the save is sure to be in place, so the file is polled.
    EXPECT_TRUE(StepUntil([&] { return Files::Read(save) == R"({"M1_Door": "1"})"; }))
        << "the uploaded save is back in place";
    EXPECT_EQ(CountLines("失败"), 0);
    // These three have no answer to wait for; they are only tapped.
    for (const char* button : {"Test", "Google", "Apple"}) m_Pilot.Tap(fmt::format("CosScene/Buttons/button{}", button));
}

TEST_F(DevToolsTest, ThePhoneSceneDelivers) {
    m_Settings.Set("developerMode", true);
    m_Settings.Set("testScene", "Phone");
    PlayTheTutorial();
    // Settles after each button, so that one delivery is finished before the next begins.
    for (const char* button : {"addMail", "addClue", "addInference", "addCount"}) m_Pilot.TapAndSettle(button);
    EXPECT_TRUE(GameDataManager::HasMailByName("E1_2"));
    EXPECT_EQ(CountLines("MaxNumIs7"), 3);
    Tap("addChat");
    EXPECT_TRUE(PhonePilot::HasUnfinishedChat());
}

TEST_F(DevToolsTest, TheTweenSceneAnswersItsKeys) {
    m_Settings.Set("developerMode", true);
    m_Settings.Set("testScene", "Tween");
    Boot();
    // The keys reach the scene only once it is there.
    m_Pilot.WaitUntil([] { return !Player::FindAll("TweenScene").empty(); }, 5, "the scene to open");
    m_Pilot.Key(Key{'a'});
    m_Pilot.Key(Key{'t'});
    m_Pilot.Wait(5.2f);
    // The position comes from float arithmetic, so the runner need only be within 0.01 of its
    // goal.
    EXPECT_NEAR(glm::distance(Player::Find("Runner").Position(), Player::Find("Point1").Position()), 0, 0.01f);
    EXPECT_EQ(TextAt("Typed"), "这是一段测试文字啊,ABC");
    EXPECT_FALSE(Player::Find("Held").Get<TweenTest>()->t1.IsPlaying());
}

}  // namespace
}  // namespace Quenby
