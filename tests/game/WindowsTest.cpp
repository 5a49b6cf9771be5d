/*
 * Plays the booted game through its dialogue, message box, review, rating and title windows and
 * checks what the player sees and what is stored. Each test calls OpenTitle before it acts, then
 * opens windows by direct calls or by the pilot's taps and lets game time pass with Step or Wait.
 * Callbacks made by Note append to m_Notes, so one comparison proves which of them ran, how often
 * and in what order. Many checks depend on the length of the wait before them, so changing a wait
 * can change what a test proves.
 */
#include "core/audio/SoundManager.h"
#include "core/config/ConfigRows.h"
#include "core/lib/Extension.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/ChapterProgress.h"
#include "game/flow/GameManager.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

class WindowsTest : public GameTest {
protected:
    void OpenTitle() {
        Boot();
        m_Pilot.WaitForTitle();
        GameDataManager::GetMissionDatas(1);
    }

    // False both for a window that the manager does not find and for one that it finds hidden.
    static bool IsShown(WindowName name) {
        const Ref<WindowBase> window = WindowManager::Instance().FindWindow(name);
        return window && window->IsShown();
    }

    // Taps until the chat window is gone, which takes in paragraphs that are queued behind the
    // first. The limit of 50 taps stops an endless dialogue, but ASSERT_LT leaves only this helper
    // and the calling test goes on.
    void ReadDialogue() {
        for (int taps = 0; IsShown(WindowName::Window_Chat); ++taps) {
            ASSERT_LT(taps, 50);
            m_Pilot.Tap("Window_Chat");
            m_Pilot.Wait(0.4f);
        }
    }

    // The text is copied into the callback, but the fixture is held by a bare pointer, so the
    // callback must not run after the test has ended.
    Action Note(const std::string& what) {
        return Unowned([this, what] { m_Notes.push_back(what); });
    }

    List<std::string> m_Notes;
};

TEST_F(WindowsTest, EveryParagraphPlaysInTurnAndFinishesOnce) {
    OpenTitle();
    // Talk_Short is started from inside the callback of Talk_Pair, when Talk_Empty is already
    // waiting. It therefore has to line up behind Talk_Empty, which is why its note comes last.
    Window_Chat::StartChat("Talk_Pair", Unowned([this] {
                               m_Notes.push_back("first");
                               Window_Chat::StartChat("Talk_Short", Note("started by the first"));
                           }),
                           true);
    m_Pilot.Step(5);
    Window_Chat::StartChat("Talk_Empty", Note("empty"), true);
    // Joins the paragraph queued last, not the one on screen: "added" is expected after "empty",
    // and not straight after "first".
    Window_Chat::SetFinishCallBack(Note("added"));
    // Talk_Pair is still showing, so a second start of it is refused; "first" turns up only once
    // in the notes.
    EXPECT_FALSE(Window_Chat::ChargeStartChat("Talk_Pair", true));
    EXPECT_TRUE(m_Notes.empty());

    ReadDialogue();
    EXPECT_EQ(m_Notes, (List<std::string>{"first", "empty", "added", "started by the first"}));
    EXPECT_TRUE(DataMgr::IsDo("WatchChatTalk_Pair"));
    EXPECT_TRUE(DataMgr::IsDo("WatchChatTalk_Empty"));
    // Only the paragraphs started with true as the last argument leave a WatchChat record, and
    // Talk_Short was started without it.
    EXPECT_FALSE(DataMgr::IsDo("WatchChatTalk_Short"));
    EXPECT_FALSE(Window_Chat::isOpen());
}

TEST_F(WindowsTest, TheTapThatEndsADialogueAndAQuickOneAfterItReachNothingBelow) {
    OpenTitle();
    Object& start = Player::Find("Window_Start/Start");
    // Taken before the dialogue opens. Both taps go to this point and not to a named object, so
    // they land on whatever lies on top there.
    const Vec2 point = start.ScreenCenter();
    Window_Chat::StartChat("Talk_Short");
    m_Pilot.Wait(1);
    m_Pilot.Tap(point);
    m_Pilot.Tap(point);
    EXPECT_FALSE(Window_Chat::isOpen());
    EXPECT_TRUE(start.Get<Button>()->Interactable()) << "the second tap pressed Start";
    // For a moment after the dialogue has closed, Start still cannot be tapped; half a second
    // later it can.
    EXPECT_FALSE(Player::CanTap(start));

    m_Pilot.Wait(0.5f);
    EXPECT_TRUE(Player::CanTap(start));
}

TEST_F(WindowsTest, TheFirstSpeakerStandsLeftTheSilentOneStandsAsideAndAnEarlyTapWaits) {
    OpenTitle();
    Window_Chat::StartChat("Talk_Turns");
    m_Pilot.Step(2);
    const auto standing = [] {
        return std::pair(Player::Find("Window_Chat/Left").LocalPosition().x,
                         Player::Find("Window_Chat/Right").LocalPosition().x);
    };
    // Where the two sides stand once each line's moves have ended: A, A, B, A.
    const std::pair<float, float> expected[] = {{-40, 200}, {-40, 200}, {-200, 40}, {-40, 200}};
    // When B speaks in the third line, the left side moves out from -40 to -200 and the right side
    // comes in from 200 to 40. The fourth line reverses this.
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        // A short line is typed at once, but the next tap waits for the moves and a little more.
        m_Pilot.Wait(0.2f);
        // This tap comes 0.2 into the line and must not turn the page. If it did so in the second
        // line, the check below would find B's places, -200 and 40, instead of -40 and 200.
        m_Pilot.Tap("Window_Chat");
        m_Pilot.Wait(0.6f);
        const auto [left, right] = standing();
        EXPECT_NEAR(left, expected[line].first, 0.5f);
        EXPECT_NEAR(right, expected[line].second, 0.5f);
        // By now 0.8 of the line has passed, so this tap does go on, and after the fourth line it
        // closes the window.
        m_Pilot.Tap("Window_Chat");
    }
    m_Pilot.Wait(0.5f);
    EXPECT_FALSE(IsShown(WindowName::Window_Chat));
}

TEST_F(WindowsTest, ReturningToTheTitleDropsDialogueUnwatched) {
    OpenTitle();
    Window_Chat::StartChat("Talk_Pair", Note("showing"), true);
    Window_Chat::StartChat("Talk_Short", Note("waiting"), true);
    m_Pilot.Step(5);
    GameManager::Instance().BackToStart();
    m_Pilot.Wait(1);
    EXPECT_FALSE(IsShown(WindowName::Window_Chat));
    EXPECT_FALSE(DataMgr::IsDo("WatchChatTalk_Pair"));

    // A new dialogue shows that the queue was really emptied: had "waiting" been kept, it would
    // run now and appear in the notes beside "afresh".
    Window_Chat::StartChat("Talk_Short", Note("afresh"));
    ReadDialogue();
    EXPECT_EQ(m_Notes, List<std::string>{"afresh"});
}

TEST_F(WindowsTest, ThePlayerIsToldOnceWhenProgressCannotBeSavedAndAgainWhenItCan) {
    m_Content = "content";
    OpenTitle();
    const auto shown = [] {
        const Ref<Window_CW> box = Object::FindActiveOfType<Window_CW>();
        return box ? box->m_CWContent->GetText() : "";
    };
    testing::internal::CaptureStderr();
    // Only the rename step fails, with the error code for a full disk, and this is what selects
    // the Save_DiskFull text.
    WorldDisk().beforeStep = [](std::string_view step, const std::string& path) {
        if (step == "rename") throw DiskError(ENOSPC, fmt::format("Cannot replace {}: No space left on device", path));
    };
    DataMgr::SetGold(3);
    m_Pilot.Wait(0.5f);
    EXPECT_EQ(shown(), ToLanguage("Save_DiskFull"));
    m_Pilot.PressButton("Window_CW.Btn_CWYes");
    // Still failing, with more to save: not told again.
    DataMgr::SetGold(4);
    m_Pilot.Wait(3);
    EXPECT_EQ(shown(), "");

    // Nothing is changed after this, so the save that now succeeds has to come from a retry that
    // the game makes by itself.
    WorldDisk().beforeStep = nullptr;
    m_Pilot.Wait(1.5f);
    EXPECT_EQ(shown(), ToLanguage("Save_SavingAgain"));
    // Ends the capture begun above, so it can be called only once and its result is kept for both
    // checks.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no space left"), std::string::npos) << said;
    EXPECT_NE(said.find("saved again"), std::string::npos) << said;
    m_Pilot.PressButton("Window_CW.Btn_CWYes");

    // Starting again reads the progress back from disk. The 4 was set while saving failed, so
    // finding it shows that the retry wrote the latest value and not the 3.
    OpenTitle();
    EXPECT_EQ(DataMgr::Gold(), 4);
    EXPECT_EQ(shown(), "");
}

TEST_F(WindowsTest, AQuestionThatReplacesClueCardsStaysOpenAndTheirActionsRun) {
    OpenTitle();
    ClueInfo clue;
    clue.ID = "116";
    Window_CW::OpenWindow()->ShowCWClueTip(clue, Note("one"));
    Window_CW::OpenWindow()->ShowCWClueTip(clue, Note("two"));
    m_Pilot.Wait(0.5f);
    // The question comes up while the clue cards are still being shown. Their actions must run
    // although they are cut short, and the wait that follows gives a late closing of a card the
    // chance to take the question away.
    Window_CW::OpenWindow()->ShowBack(Note("yes"));
    m_Pilot.Wait(1);
    m_Pilot.PressButton("Window_CW.Btn_CWYes");
    EXPECT_EQ(m_Notes, (List<std::string>{"one", "two", "yes"}));
}

TEST_F(WindowsTest, TheMessageBoxSetsALongTextFlushLeftUntilItClosesAndPaysTheGoldItAnnounces) {
    OpenTitle();
    Window_CW::OpenWindow();
    // Fetched once and used through every reopening below, which relies on the box keeping the
    // same text object.
    const Ref<Text> words = Player::Find("Window_CW/Words").Get<Text>();
    const struct {
        void (*show)();
        Alignment alignment;
    } dialogs[] = {
        {[] { Window_CW::OpenWindow()->ShowReStart({}); }, Alignment::MiddleLeft},
        {[] { Window_CW::OpenWindow()->ShowDemoEnd(); }, Alignment::MiddleCenter},
    };
    for (const auto& [show, alignment] : dialogs) {
        show();
        EXPECT_EQ(words->GetAlignment(), alignment) << words->GetText();
        Window_CW::OpenWindow()->Close();
        // Checked after each closing, because an alignment left over from the long text would
        // carry into the next dialog.
        EXPECT_EQ(words->GetAlignment(), Alignment::MiddleCenter);
    }

    // The gold is compared before and after because ShowRewardGold itself pays the amount as well
    // as announcing it.
    const int gold = DataMgr::Gold();
    Window_CW::OpenWindow()->ShowRewardGold(2);
    EXPECT_EQ(DataMgr::Gold(), gold + 2);
    EXPECT_NE(words->GetText().find('2'), std::string::npos);
    EXPECT_EQ(words->GetText().find("[num]"), std::string::npos);
}

TEST_F(WindowsTest, ReviewShowsEachUnlockingOnceAndOffersOnlyPassedChapters) {
    BeginAtChapter(3);
    OpenTitle();
    m_Pilot.PressButton("Window_Start.Btn_ReviewWindow");
    EXPECT_EQ(ChapterProgress::UnlockState(2), ChapterProgress::kUnlocked);
    m_Pilot.Wait(3);
    // The state moves on only once the unlocking has been shown, so it is still kUnlocked right
    // after the window opens.
    EXPECT_EQ(ChapterProgress::UnlockState(2), ChapterProgress::kUnlockShown);

    const Ref<Text> summary = Player::Find("Window_Review/Summary").Get<Text>();
    m_Pilot.Tap("Card1/Picture");
    m_Pilot.Wait(1);
    const std::string second = summary->GetText();
    EXPECT_NE(second.find("Two of Everything"), std::string::npos);
    // Cards count from 0, so Card2 is the third chapter, which has been reached but not passed.
    // Tapping it must leave the summary as it was.
    m_Pilot.Tap("Card2/Picture");
    EXPECT_EQ(summary->GetText(), second);
    EXPECT_FALSE(Pilot::ButtonFor("Window_Review.Btn_ContinueGame"));
}

TEST_F(WindowsTest, AFailureWhileShowingTheLogoIsLogged) {
    OpenTitle();
    // Without the built-in bundle the logo's template cannot be loaded, and ShowLogo has to log
    // that instead of letting the exception out.
    OpenBundles::Remove(*OpenBundles::Find(kBuiltinBundle));
    EXPECT_NO_THROW(GameManager::Instance().ShowLogo());
    EXPECT_TRUE(TakeError("the logo's template is missing"));
}

TEST_F(WindowsTest, ARatingThanksWithACoinAtOnceOrAfterTheStoresPage) {
    // Two stars are thanked at once, four stars only after 4 seconds.
    const struct {
        int stars;
        float thanksAfter;
    } ratings[] = {{2, 0}, {4, 4}};
    for (const auto& [stars, thanksAfter] : ratings) {
        OpenTitle();
        // Read anew in each round, so the coin from the round before is not counted again.
        const int gold = DataMgr::Gold();
        WindowManager::Instance().OpenWindow(WindowName::Window_Appraise);
        m_Pilot.Wait(0.5f);
        m_Pilot.PressButton("Window_Appraise.Btn_confirm");
        EXPECT_TRUE(IsShown(WindowName::Window_Appraise)) << "no star chosen";
        EXPECT_EQ(Player::Find("Window_CW/Words").Get<Text>()->GetText(), LanguageManager::GetText("663"));
        m_Pilot.PressButton("Window_CW.Btn_CWYes");

        m_Pilot.Tap(fmt::format("Window_Appraise/Star{}", stars));
        m_Pilot.PressButton("Window_Appraise.Btn_confirm");
        EXPECT_FALSE(IsShown(WindowName::Window_Appraise));
        if (thanksAfter > 0) {
            // With four stars this stops at 3.8, when neither coin nor box may be there yet; the
            // wait below goes on to 4.2, when both must be.
            m_Pilot.Wait(thanksAfter - 0.2f);
            EXPECT_EQ(DataMgr::Gold(), gold) << stars;
            EXPECT_FALSE(IsShown(WindowName::Window_CW)) << stars;
            m_Pilot.Wait(0.4f);
        }
        EXPECT_TRUE(IsShown(WindowName::Window_CW)) << stars;
        EXPECT_EQ(DataMgr::Gold(), gold + 1) << stars;
        EXPECT_TRUE(DataMgr::IsAppraise());
    }
}

TEST_F(WindowsTest, ALateStartUpReportStartsNothingAgain) {
    OpenTitle();
    // The address is compared as well as the count, since a root that was destroyed and built
    // again would still be the only one.
    const UIRoot* root = &UIRoot::Instance();
    GameManager::Instance().CheckInit();
    m_Pilot.Wait(1);
    EXPECT_EQ(&UIRoot::Instance(), root);
    EXPECT_EQ(Object::SceneRoot().GetAllInChildren<UIRoot>(false).Count(), 1);
    EXPECT_EQ(Player::FindAll("Window_Start").size(), 1u);
}

TEST_F(WindowsTest, TheTimeScaleSetsThePitchOfTheMusicAndTheSounds) {
    OpenTitle();
    GameManager::Instance().GameTimeScale(0.5f);
    // The value 0.5 is exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(SoundManager::Instance().m_ASBGM->Pitch(), 0.5f);
    EXPECT_EQ(SoundManager::Instance().m_ASEffect->Pitch(), 0.5f);
    GameManager::Instance().GameTimeScale(1);
}

}  // namespace
}  // namespace Quenby
