/*
 * Plays the hint window and a lock's skip button by pointer, then checks what shows, what is saved
 * and what a restart brings back. Page boils the window down to one string, so a single comparison
 * covers the text and all three buttons. The tests use Tap where the window that opens is itself
 * under test, and the pilot's TapAndSettle for moves in the room. Steps solved in the room decide
 * which hints the window lists, so the order of room moves and hint taps matters.
 */
#include "core/localization/LanguageManager.h"
#include "core/save/FileManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/flow/MissionManager.h"
#include "game/ui/Window_CW.h"
#include "phone/PhoneTest.h"
#include "phone/hints/SkipManager.h"
#include "phone/hints/TipManager.h"
#include "phone/hints/Window_Tips.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {
namespace {

class HintTest : public PhoneTest {
protected:
    /// The hint's text, and which of the three buttons show.
    static std::string Page() {
        const Window_Tips& window = *Window_Tips::GetWindow();
        // The marks stand where the buttons lead: "<?" is a hint not opened yet, with one before
        // it and none after.
        return (window.m_PreBtn->Enabled() ? "<" : "") + window.m_ClueText->GetText() +
               (window.m_GetHintBtn->ActiveSelf() ? "?" : "") + (window.m_NextBtn->Enabled() ? ">" : "");
    }
    // The two seconds let the hint finish appearing. Until then the window's buttons do not
    // answer, and a tap to page on or close would be lost.
    void Reveal() {
        m_Pilot.Tap("GetHint");
        m_Pilot.Wait(2);
    }
};

TEST_F(HintTest, HintsOpenInOrderPassOverSolvedOnesAndAreRemembered) {
    m_Pilot.TapAndSettle("Step2");
    Tap("HintButton");
    EXPECT_EQ(Page(), "?");
    // Not Reveal: the tap on CloseHints has to fall while the hint is still appearing.
    m_Pilot.Tap("GetHint");
    Tap("CloseHints");
    EXPECT_TRUE(Window_Tips::isOpen()) << "its buttons rest while the hint appears";
    m_Pilot.Wait(1.5f);
    EXPECT_EQ(Page(), "Tap the first tile.>");
    Tap("NextHint");
    EXPECT_EQ(Page(), "<?");
    Reveal();
    Tap("NextHint");
    EXPECT_EQ(Page(), "<Open the safe.") << "it was opened with the one before";
    // The IDs jump from 3_101 to 3_103 because Step2 was solved before the window was opened.
    // 3_104 was never asked for with GetHint, yet it is stored, and as complete.
    EXPECT_EQ(FileManager::ReadFile("GameTips"),
              R"([{"ID":"3_101","IsComplete":false},{"ID":"3_103","IsComplete":false},)"
              R"({"ID":"3_104","IsComplete":true}])");

    // Starts again from the save. The opened hints must show their text without another GetHint.
    Play();
    Tap("HintButton");
    Tap("NextHint");
    EXPECT_EQ(Page(), "<Tap the third tile.>");
    Tap("PreviousHint");
    EXPECT_EQ(Page(), "Tap the first tile.>");
}

TEST_F(HintTest, TheWindowNeverPagesOutsideItsList) {
    const std::string none = LanguageManager::GetText("Tips_None");
    // Marks these steps done without playing them, which leaves one hint in the list, so neither
    // "<" nor ">" may show.
    for (const char* key : {"T3_Step2", "T3_Step3", "T3_Safe"}) DataMgr::SaveDo(key);
    Tap("HintButton");
    Reveal();
    EXPECT_EQ(Page(), "Tap the first tile.");
    Tap("CloseHints");
    m_Pilot.TapAndSettle("Step1");
    Tap("HintButton");
    // Comparing with the bare text also demands that all three buttons are gone.
    EXPECT_EQ(Page(), none);
    Tap("CloseHints");

    MissionManager::Instance().OpenMission(MissionName::Mission1, true);
    m_Pilot.Settle();
    Tap("HintButton");
    EXPECT_EQ(Page(), none);
}

TEST_F(HintTest, AnOpeningSortsTheOpenedHintsByTheTableAndDropsThoseItLacks) {
    // Out of the table's order on purpose, with 9_1 as an ID that the table lacks.
    FileManager::SaveFile("GameTips", List<AlreadyBuyTip>{{"3_104", true}, {"9_1", false}, {"3_103", false}});
    Restart();
    TipManager& tips = TipManager::Instance();
    // Loading alone keeps 9_1. Without this check, its absence below would not prove that opening
    // a hint dropped it.
    ASSERT_TRUE(tips.IsUnLock("9_1"));

    EXPECT_TRUE(TipManager::AddUnLockTip("3_101"));
    EXPECT_EQ(tips.GetMissionAreadyBuyTips(kChapter), (List<std::string>{"3_101", "3_103", "3_104"}));
    EXPECT_FALSE(tips.IsUnLock("9_1"));
    EXPECT_FALSE(TipManager::AddUnLockTip(""));
    EXPECT_FALSE(tips.GetNowMissionAllTipsInfo(9).has_value());
    EXPECT_EQ(SkipManager::Instance().GetSkipGold("NoSuchLock"), -1);
}

TEST_F(HintTest, EachLanguageReadsItsOwnColumn) {
    // The item's hint is looked up by ID, while the test content is known by name.
    const std::string itemId = GameDataManager::GetBagItemInfo("T3_Prize")->ID;
    struct Case {
        int language;
        const char *hint, *itemHint;
    };
    const Case cases[] = {
        {Languages::kChinese, "先点第一块。", "收好。"},
        {Languages::kEnglish, "Tap the first tile.", "Keep it."},
        {Languages::kGerman, "Tippe die erste Kachel an.", "Behalte ihn."},
        {Languages::kRussian, "Нажмите на первую плитку.", "Сохраните."},
        {Languages::kFrench, "Touchez la première tuile.", "Gardez-le."},
        {Languages::kJapanese, "最初のタイル。", "とっておく。"},
        {Languages::kKorean, "첫 타일을 누르세요.", "간직하세요."},
        {Languages::kTraditionalChinese, "先點第一塊。", "收好。"},
    };
    for (const Case& c : cases) {
        DataMgr::SetLanguage(c.language);
        EXPECT_EQ(TipManager::Instance().GetTipWord("3_101"), c.hint) << c.language;
        EXPECT_EQ(HintHooks::Get().GetItemTipWord(itemId), c.itemHint) << c.language;
    }
}

TEST_F(HintTest, ASkipOpensItsLockWithTheRewardsAndIsGoneFromASolvedOne) {
    const int gold = DataMgr::Gold();
    m_Pilot.TapAndSettle("Safe");
    Tap("Skip/Rules");
    // Reading the rules must not count as a skip, so the safe is still unsolved after the box is
    // confirmed.
    m_Pilot.PressButton("Window_CW.Btn_CWYes");
    EXPECT_FALSE(DataMgr::IsDo("T3_Safe"));
    m_Pilot.Skip(*Player::Find("Dial").Get<LockBase>());
    EXPECT_FALSE(IsShown("Dial/Skip"));
    EXPECT_TRUE(GameDataManager::HasMailByName("T3_Mail"));
    EXPECT_EQ(DataMgr::Gold(), gold);

    Play();
    m_Pilot.TapAndSettle("Safe");
    EXPECT_TRUE(IsShown("Dial"));
    EXPECT_FALSE(IsShown("Dial/Skip"));
    // The reward is in the bag once: loading the solved lock neither loses it nor hands it out
    // again.
    EXPECT_EQ(CountPrizes(), 1);
}

TEST_F(HintTest, SkipAndRulesHideWhileTheirCloseUpCoversThemAndTheRulesAreTitledSo) {
    m_Pilot.TapAndSettle("Safe");
    Object& panel = Player::Find("Dial/Skip");
    // What a lock that is not ready yet lays over itself.
    Object& cover = Object::Create("NotYet", &Player::Find("Dial"));
    // Anchors from corner to corner with no extra size stretch the cover over the whole dial, the
    // skip panel included.
    cover.SetAnchors({0, 0}, {1, 1});
    cover.SetSizeDelta({0, 0});
    cover.Add<Image>();
    m_Pilot.Step(2);
    // The panel is hidden by its alpha and stays in the scene, so the same reference serves after
    // the cover has gone.
    EXPECT_EQ(panel.Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(Player::CanTap(panel));

    cover.Destroy();
    m_Pilot.Step(2);
    EXPECT_EQ(panel.Get<CanvasGroup>()->Alpha(), 1);
    Tap("Skip/Rules");
    EXPECT_EQ(Player::Find("Window_CW").Get<Window_CW>()->m_CWTitleText->GetText(), LanguageManager::GetText("172"));
    m_Pilot.PressButton("Window_CW.Btn_CWYes");
    m_Pilot.Skip(*Player::Find("Dial").Get<LockBase>());
    EXPECT_TRUE(DataMgr::IsDo("T3_Safe"));
}

}  // namespace
}  // namespace Quenby
