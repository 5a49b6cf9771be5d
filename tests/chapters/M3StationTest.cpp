/*
 * Plays chapter 3 at three scales: the whole chapter by its shipped walkthrough, stretches of
 * rooms by script commands, and single locks tap by tap. Script and Walkthrough drive the same
 * m_Pilot as the tests' own taps, so these can be mixed within one test. Locks are tried either in
 * their rooms or in small scenes written as text and put into the opened chapter by Place. What is
 * done lives in the save, and Play opens the chapter again from it to show that rooms redraw
 * themselves.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "ChapterTest.h"
#include "chapters/m3/Billboard.h"
#include "chapters/m3/CheckpointLocks.h"
#include "chapters/m3/M3EndOp.h"
#include "chapters/m3/M3Rooms.h"
#include "chapters/m3/M3_2_Trunk.h"
#include "chapters/m3/Mission3.h"
#include "chapters/m3/StationOperations.h"
#include "chapters/m3/TerminalLocks.h"
#include "chapters/shared/Ending.h"
#include "core/localization/LanguageManager.h"
#include "drive/Script.h"
#include "drive/Walkthrough.h"
#include "engine/audio/Audio.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/hud/Window_Main.h"
#include "game/story/Window_Chat.h"
#include "puzzles/minigames/LinkGame1.h"

namespace Quenby {
namespace {

class M3StationTest : public ChapterTest {
protected:
    M3StationTest() : ChapterTest(3) {}

    // Taps the object named key plus the digit and settles after each, so "87" is key8, then key7.
    // The string is expected to hold digits only.
    void TypeDigits(std::string_view digits) {
        for (const char digit : digits) m_Pilot.TapAndSettle(std::string("key") + digit);
    }
};

// The shipped playthroughs go on into the next chapter; until that one stands, this plays the chapter to its end page.
class M3WholeChapterTest : public M3StationTest, public testing::WithParamInterface<Leaning> {};

TEST_P(M3WholeChapterTest, PlaysFromItsOpeningToTheEndingThatTheRepliesChoseByPointerAlone) {
    BeginIn("M3_1_Tramcar1", {});
    // Set before PlayToEnd, because the pilot answers the chats during it and the ending follows
    // from those replies.
    m_Pilot.leaning = GetParam();
    Walkthrough::Load(Walkthrough::ShippedFolder(), 3).PlayToEnd(m_Pilot, Walkthrough::Puzzles::Solve);
    EXPECT_TRUE(Pilot::IsAtEndPage());
    const bool sense = GetParam() == Leaning::Sense;
    // Two witnesses of the same choice: the ending worked out from the saved replies, and the chat
    // that was in fact played.
    EXPECT_EQ(ChooseEnding(), sense ? Ending::Sense : Ending::Sensibility);
    EXPECT_TRUE(GameBase::WasWatched(sense ? "C3_16_Sense" : "C3_16_Sensibility"));
}

// The function gives the tests readable names, ending in Sense and Sensibility, in place of 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(Endings, M3WholeChapterTest, testing::Values(Leaning::Sense, Leaning::Sensibility),
                         [](const auto& info) { return info.param == Leaning::Sense ? "Sense" : "Sensibility"; });

TEST_F(M3StationTest, TheFirstHalfPlaysThroughByPointerToTheStaffGate) {
    BeginIn("M3_1_Tramcar1", {});
    Script script(m_Pilot, m_Seed);
    // getenv gives null when the variable is not set; the gallery command is then left out and the
    // test plays the same steps.
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    // The two keys are the first and the last step to play, both included.
    script.Run("steps 3 M3_2_Trunk M3_4_Card");
    EXPECT_TRUE(DataMgr::IsDo("M3_4_Card"));
    EXPECT_EQ(Pilot::Room(), "M3_4_Platform2");
}

TEST_F(M3StationTest, ThePointsTakeTheLeverAndTheTrackBoardsWayToTheGate) {
    BeginIn("M3_5_Platform3", {"M3_4_Card"}, {"M3_Lever"});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    Taps({"points"});
    // FindAll answers for an absent object with an empty list, so it is what the checks for
    // something not shown use.
    EXPECT_TRUE(Player::FindAll("PointsLever/knob").empty()) << "the lever's head shows before the lever is fitted";
    script.Run("steps 3 M3_5_Lever M3_5_Lever");
    m_Pilot.Settle();
    EXPECT_FALSE(Player::CanTap(Player::Find("knob"))) << "the lever moved before the track board showed the way";
    // The track board itself is not played here: its key is saved by hand, and Play makes the room
    // read it.
    DataMgr::SaveDo("M3_6_Track");
    Play();
    EXPECT_TRUE(Player::FindAll("toGate").empty());
    script.Run("steps 3 M3_5_Points M3_5_Points");
    m_Pilot.ReturnToRoom();
    EXPECT_TRUE(Player::CanTap(Player::Find("toGate")));
}

TEST_F(M3StationTest, TheGatesLampsComeOnByThemselvesAndTheBeamThroughTheRedGlassLiftsIt) {
    BeginIn("M3_8_Gate", {"M3_4_Card", "M3_5_Points"}, {"M3_Ruby"});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    // M3_8_Enter was not seeded, so entering the room has run by itself before the first step.
    EXPECT_TRUE(DataMgr::IsDo("M3_8_Enter"));
    EXPECT_TRUE(Player::Find("lamp3").ActiveSelf());
    script.Run("steps 3 M3_8_Ruby M3_8_Lamp");
    EXPECT_FALSE(GameBase::Bag()->HasItem("M3_Ruby"));
    m_Pilot.ReturnToRoom();
    EXPECT_TRUE(Player::CanTap(Player::Find("toCheckpoint")));
}

TEST_F(M3StationTest, TheSignalCabinsPowerOpensTheBackRoomAndItsTrackShowsThePoints) {
    BeginIn("M3_6_DispatchingRoom1", {"M3_4_Card"});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    Taps({"track"});
    EXPECT_FALSE(Player::CanTap(Player::Find("block0"))) << "the track board worked without power";
    EXPECT_TRUE(Player::FindAll("TrackBoard/Restart").empty()) << "a restart button on a board without power";
    m_Pilot.CloseTop();
    EXPECT_TRUE(Player::FindAll("doorway").empty());
    // The same key twice plays a single step, which leaves room for checks between the power and
    // the track.
    script.Run("steps 3 M3_6_Power M3_6_Power");
    m_Pilot.ReturnToRoom();
    EXPECT_TRUE(Player::CanTap(Player::Find("doorway")));
    script.Run("steps 3 M3_6_Track M3_6_Track");
    EXPECT_TRUE(Player::Find("lamps").ActiveSelf());
}

TEST_F(M3StationTest, TheBackRoomsCabinetOpensOnTheTalliesAndHoldsTheLogAndTwoParts) {
    BeginIn("M3_7_DispatchingRoom2", {"M3_4_Card", "M3_6_Power"});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    script.Run("steps 3 M3_7_Mirror M3_7_Lever");
    const M3_7_Cabinet& cabinet = *Object::SceneRoot().GetInChildren<M3_7_Cabinet>();
    EXPECT_TRUE(cabinet.m_Value());
    // The parentheses keep the commas of the list from being read as separate macro arguments.
    EXPECT_EQ(cabinet.m_Key, (List<int>{{4, 6, 3}}));
    EXPECT_TRUE(DataMgr::IsDo("M3_7_Log"));
    for (const char* item : {"M3_Mirror", "M3_Ruby", "M3_Lever"}) EXPECT_TRUE(GameBase::Bag()->HasItem(item)) << item;
}

TEST_F(M3StationTest, AtTheCheckpointTheMaskHidesTheCodeAndTheMirrorShowsTheFigures) {
    BeginIn("M3_9_CheckPoint", {"M3_4_Card", "M3_8_Lamp"}, {"M3_Mirror"});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    Taps({"counter"});
    EXPECT_FALSE(Player::CanTap(Player::Find("CounterBox/wheel0"))) << "the counter could be worked before the mask";
    m_Pilot.CloseTop();
    Taps({"signalman", "limb0"});
    m_Pilot.Settle();
    EXPECT_FALSE(DataMgr::IsDo("WatchChatB4561")) << "the reminder is played each time, and never saved";
    EXPECT_TRUE(Player::FindAll("up0").empty()) << "an arm moved without the mirror";

    script.Run("steps 3 M3_9_Mask M3_9_Barrier");
    EXPECT_TRUE(DataMgr::IsDo("M3_9_Turned"));
    EXPECT_TRUE(GameBase::Bag()->HasItem("M3_Punch"));
    EXPECT_FALSE(GameBase::Bag()->HasItem("M3_Mirror"));
    m_Pilot.ReturnToRoom();
    EXPECT_TRUE(Player::CanTap(Player::Find("toTram")));
    EXPECT_TRUE(Player::FindAll("masks").empty());

    Play();
    // Checked without a Settle, which would let a second turning end unseen.
    EXPECT_TRUE(IsTouchFree()) << "the masks turned again as the chapter opened";
    EXPECT_TRUE(Player::Find("masksTurned").ActiveSelf());
}

TEST_F(M3StationTest, TheOldTramIsFullOnlyForAMomentOfTheFirstVisitAndTheSuitcaseOpensOnItsTornCorners) {
    BeginIn("M3_9_CheckPoint", {"M3_4_Card", "M3_9_Barrier"});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    m_Pilot.Tap("toTram");
    m_Pilot.Wait(2);
    // Asked two seconds after the tap, while the arrival still runs; Settle would carry the test
    // past the ghosts.
    EXPECT_TRUE(Object::SceneRoot().GetInChildren<M3_14_Tramcar3>()->GetObject().Find("Arrival/ghosts")->ActiveSelf());
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M3_14_Enter"));
    EXPECT_TRUE(GameDataManager::GetArcPhoneChatsData()->Contains("Role1004")) << "Yuna did not write";
    EXPECT_TRUE(Player::CanTap(Player::Find("suitcase")));

    m_Pilot.Tap("Back");
    m_Pilot.Settle();
    m_Pilot.Tap("toTram");
    m_Pilot.Step(30);
    // Object's Find reaches inactive children, so the hidden ghosts can still be asked for their
    // state.
    EXPECT_FALSE(Object::SceneRoot().GetInChildren<M3_14_Tramcar3>()->GetObject().Find("Arrival/ghosts")->ActiveSelf());
    m_Pilot.Settle();

    script.Run("steps 3 M3_14_Suitcase M3_14_Ticket");
    for (const char* item : {"M3_Crank", "M3_Ticket"}) EXPECT_TRUE(GameBase::Bag()->HasItem(item)) << item;
}

TEST_F(M3StationTest, TheRackClearsTheWayToTheCabAndTheReasoningReachesTheResult) {
    BeginIn("M3_15_Tramcar4", {"M3_4_Card", "M3_14_Enter"});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    EXPECT_TRUE(Player::FindAll("Forward").empty());
    // The clues are handed over directly, as the test starts here with none and the reasoning
    // below needs them.
    for (const char* clue : {"3_1", "3_2", "3_3", "3_4"}) GameBase::Bag()->GetPhoneClue(clue, true, false);
    m_Pilot.Settle();
    script.Run("do reason 3_1 3_2");
    script.Run("steps 3 M3_15_Seat Get_R3001");
    EXPECT_TRUE(GameDataManager::GetArcClues().Contains("3_6"));
    EXPECT_TRUE(DataMgr::IsDo("Get_R3001"));
    m_Pilot.ReturnToRoom();
    EXPECT_TRUE(Player::CanTap(Player::Find("Forward")));
}

TEST_F(M3StationTest, TheCabRunsOnTheCrankAndTheTicketAndTheCordEndsTheChapter) {
    BeginIn("M3_16_Tramcar5", {"M3_4_Card", "M3_15_Rack", "Get_R3001"}, {"M3_Crank", "M3_Ticket", "M3_Punch"});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    // The ticket is offered before the crank is fitted. It must stay usable, as the steps below
    // need it.
    m_Pilot.Use("M3_Ticket", "ClipNotYet");
    m_Pilot.Settle();
    EXPECT_FALSE(DataMgr::IsDo("M3_16_Ready")) << "the ticket was taken before the tram had power";
    m_Pilot.ReturnToRoom();

    script.Run("steps 3 M3_16_Crank M3_16_Ready");
    EXPECT_FALSE(GameBase::Bag()->HasItem("M3_Punch") || GameBase::Bag()->HasItem("M3_Ticket"));
    EXPECT_TRUE(GameDataManager::GetArcPhoneChatsData()->Contains("Role1001")) << "Ren did not call";
    m_Pilot.Tap("cord");
    EXPECT_TRUE(Player::Find("TrainFilm").ActiveSelf());
    m_Pilot.SettleUntil(Pilot::IsAtEndPage, "the end page");
}

// A close-up with a button under it that opens it, for fixtures of the chapter's own close-ups.
std::string OpenedBy(const std::string& name, const std::string& closeup) {
    // The name goes in twice, as the close-up and as the target of the opener's button. Doubled
    // braces are fmt's way to write single ones; closeup is an argument, so its own braces stay
    // single. It must be indented by six spaces, to lie under the name, and end with a line break,
    // as Opener follows directly.
    return fmt::format(
        "fixture:\n  Pop:\n    {}:\n      size: [640, 700]\n      Image: {{color: 00000000}}\n{}"
        "  Opener: {{size: [120, 120], pos: [0, -470], Image: {{color: ffffff}}, Button: {}.Btn_Open}}\n",
        name, closeup, name);
}

// turn has no size to tap, so it is left to the pop to set it off, and turned starts hidden to
// serve as the sign that it ran.
const std::string kMask = OpenedBy("Masks", R"(      MaskPop: {Opreation1: lift, Opreation2: turn}
      lift: {size: [200, 200], Image: {color: ffffff}, OperationItem: {OperationName: M3_9_Mask}}
      turn:
        size: [0, 0]
        OperationItem: {OperationName: M3_9_Turned, ObjActiveTrue: turned}
        turned: {active: false, size: [10, 10]}
)");

TEST_F(M3StationTest, TheMasksTurnOnceOnTheFirstLeavingAfterTheLifting) {
    BeginIn("M3_1_Tramcar1", {});
    const Ref<Object> marker = Place(kMask).Find("Pop/Masks/turn/turned");
    const auto turned = [&] { return marker->ActiveSelf(); };
    EXPECT_FALSE(turned());
    Taps({"Opener"});
    // Leaving before the lifting must not use up the one turning.
    m_Pilot.CloseTop();
    m_Pilot.Settle();
    EXPECT_FALSE(DataMgr::IsDo("M3_9_Turned")) << "nothing was lifted";

    Taps({"Opener", "lift"});
    EXPECT_FALSE(turned());
    m_Pilot.CloseTop();
    m_Pilot.Settle();
    EXPECT_TRUE(turned() && DataMgr::IsDo("M3_9_Turned") && IsTouchFree());

    // Hidden by hand, so that a second turning would show it again and be noticed.
    marker->SetActive(false);
    Taps({"Opener"});
    m_Pilot.CloseTop();
    m_Pilot.Settle();
    EXPECT_FALSE(turned()) << "the masks turned a second time";
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(M3StationTest, AMaskLiftedBeforeAQuitTurnsTheOthersAsTheChapterOpens) {
    BeginIn("M3_1_Tramcar1", {"M3_9_Mask"});
    Place(kMask);
    // No tap is made: the seeded mask alone lets the turning run when the fixture starts.
    m_Pilot.Settle();
    EXPECT_TRUE(DataMgr::IsDo("M3_9_Turned"));
    EXPECT_TRUE(IsTouchFree());
}

// limb{0..3} stands for four objects, with i as the number: their x is -210, -70, 70 and 210.
// Limbs lists the four down pictures before the four up ones, so limb0 has entries 0 and 4.
const std::string kDoll = OpenedBy("Doll", R"(      RightDoll:
        OpreationName: M3_9_Barrier
        PreConditionChat: C3_1_Open
        Triggers: "limb{0..3}"
        Limbs: ["limb{0..3}/down", "limb{0..3}/up"]
        Lights: "light{0..2}"
      limb{0..3}:
        size: [110, 110]
        pos: [$(i * 140 - 210), 0]
        Image: {color: ffffff}
        down: {size: [40, 40], Image: {color: "000000", raycast: false}}
        up: {active: false, size: [40, 40], Image: {color: ff0000, raycast: false}}
      light{0..2}: {size: [40, 40], pos: [$(i * 60 - 60), 250], Image: {color: "00000000", raycast: false}}
)");

TEST_F(M3StationTest, TheSignalmanWantsTheMirrorAndThenThreeFiguresInTurn) {
    BeginIn("M3_1_Tramcar1", {});
    Place(kDoll);
    const RightDoll& doll = InChapter<RightDoll>();
    Taps({"Opener"});
    m_Pilot.Tap("limb0");
    // A plain Tap leaves the reminder open for this check; Settle then ends it.
    EXPECT_TRUE(Window_Chat::isOpen());
    m_Pilot.Settle();
    EXPECT_EQ(doll.myKey, (List<int>{{0, 0, 0, 0}})) << "an arm moved without the mirror";

    DataMgr::SaveDo("M3_9_Set_小镜子");
    const auto lit = [&] {
        // The lights start fully transparent in the fixture, so alpha above one half means lit.
        return std::ranges::count_if(doll.m_Lights, [](const Ref<Image>& light) { return light->GetColor().a > 0.5f; });
    };
    // 1001, then 0110 by moving all four, then 1111 by moving the outer two back.
    for (const int limb : {0, 3}) m_Pilot.TapAndSettle(fmt::format("limb{}", limb));
    EXPECT_EQ(lit(), 1);
    EXPECT_TRUE(doll.m_Limbs[4]->GetObject().ActiveSelf() && !doll.m_Limbs[0]->GetObject().ActiveSelf());
    // This makes 1101, which is not asked for. Moving 0, 2 and 3 next gives 0110, the second
    // figure.
    m_Pilot.TapAndSettle("limb1");
    EXPECT_EQ(lit(), 1) << "a light for a figure that was not asked for";
    for (const int limb : {0, 2, 3}) m_Pilot.TapAndSettle(fmt::format("limb{}", limb));
    EXPECT_EQ(lit(), 2);
    EXPECT_FALSE(doll.m_Value());
    for (const int limb : {0, 3}) m_Pilot.TapAndSettle(fmt::format("limb{}", limb));
    EXPECT_TRUE(doll.m_Value());
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(M3StationTest, TappingAStickerOfTheSuitcaseIsHeard) {
    BeginIn("M3_14_Tramcar3", {"M3_4_Card", "M3_14_Enter"});
    Taps({"suitcase"});
    int starts = 0;
    // Set after the suitcase is open, so that the sound of opening is not counted. It refers to
    // the local starts and is taken off at the end for that reason.
    Audio::SetPlayObserver(Unowned([&](const AudioClip&) { ++starts; }));
    for (int sticker = 0; sticker < 4; ++sticker) {
        m_Pilot.TapAndSettle(fmt::format("Suitcase/sticker{}", sticker));
        EXPECT_EQ(starts, sticker + 1) << "sticker " << sticker;
    }
    Audio::SetPlayObserver({});
}

TEST_F(M3StationTest, EachStickerTakesTheQuarterThatWasTapped) {
    BeginIn("M3_1_Tramcar1", {});
    // Each sticker is 140 wide, at x -240, -80, 80 and 240, and its shadow covers one quarter of
    // 70 by 70, centred 35 from the middle both ways. The answer [2, 0, 3, 1] means lower left,
    // upper left, lower right, upper right.
    Place(OpenedBy("Case", R"(      GreenSuitcase: {OpreationName: M3_14_Suitcase, key: [2, 0, 3, 1]}
      stickers:
        size: [640, 200]
        sticker{0..3}:
          size: [140, 140]
          pos: [$(i * 160 - 240), 0]
          Image: {color: ffffff}
          GreenSuitcaseButton: {Offset: 70}
          shadow: {size: [70, 70], pos: [-35, 35], Image: {color: "000000", raycast: false}, CanvasGroup: {alpha: 0}}
)"));
    const GreenSuitcase& suitcase = InChapter<GreenSuitcase>();
    Taps({"Opener"});
    const auto tapQuarter = [&](int sticker, Vec2 offset) {
        m_Pilot.Tap(Player::Find(fmt::format("sticker{}", sticker)).ScreenCenter() + offset);
        m_Pilot.Settle();
    };
    const Object& shadow = Player::Find("sticker1/shadow");
    tapQuarter(1, {0, 0});
    // The exact centre counts as the upper right quarter, number 1, and its shadow goes to (35,
    // 35).
    EXPECT_EQ(suitcase.myKey[1], 1) << "the very centre";
    EXPECT_EQ(shadow.LocalPosition(), Vec2(35, 35));
    EXPECT_EQ(shadow.Get<CanvasGroup>()->Alpha(), 1);
    tapQuarter(1, {-30, 30});
    EXPECT_EQ(shadow.LocalPosition(), Vec2(-35, 35));

    tapQuarter(0, {-30, -30});
    tapQuarter(2, {30, -30});
    // The fourth sticker has not been tapped and stands at 0, so the case stays shut until it gets
    // 1.
    EXPECT_EQ(suitcase.myKey, (List<int>{{2, 0, 3, 0}}));
    EXPECT_FALSE(suitcase.m_Value());
    tapQuarter(3, {30, 30});
    EXPECT_TRUE(suitcase.m_Value());
}

class M3BellCordTest : public M3StationTest, public testing::WithParamInterface<bool> {};

TEST_P(M3BellCordTest, WaitsForTheResultThenEndsEitherWayWithTheTram) {
    const bool senseLeads = GetParam();
    BeginIn("M3_1_Tramcar1", {});
    // Two points put Sense ahead; without them it is 0 to 0, and a tie goes to Sensibility.
    if (senseLeads) GameDataManager::SaveSense("P3_1", 2);
    // The two endings name different chats, so the one that is watched tells the choice. The train
    // starts hidden and shows that the ending has begun.
    Place(R"(fixture:
  Cord:
    size: [120, 120]
    Image: {color: ffffff}
    M3EndOp: {OperationName: M3_16_End, PreOp: Get_R3001, PreUncompleteChatID: C3_2_Open, SenseEnd: C3_12_Drain,
              SensibilityEnd: C3_12_Valves, TrainAnim: Train}
  Train: {active: false, size: [10, 10], Animator: {}}
)");
    const M3EndOp& cord = InChapter<M3EndOp>();
    // Get_R3001 is not saved yet, so the cord answers with a chat and the train stays hidden.
    m_Pilot.Tap("Cord");
    EXPECT_TRUE(Window_Chat::isOpen());
    m_Pilot.Settle();
    EXPECT_FALSE(cord.m_TrainAnim->GetObject().ActiveSelf());

    DataMgr::SaveDo("Get_R3001");
    m_Pilot.Tap("Cord");
    EXPECT_TRUE(cord.m_TrainAnim->GetObject().ActiveSelf());
    m_Pilot.SettleUntil(Pilot::IsAtEndPage, "the end page");
    EXPECT_TRUE(GameBase::WasWatched(senseLeads ? "C3_12_Drain" : "C3_12_Valves"));
    EXPECT_FALSE(GameBase::WasWatched(senseLeads ? "C3_12_Valves" : "C3_12_Drain"));
    EXPECT_FALSE(cord.m_TrainAnim->GetObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Endings, M3BellCordTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "SenseLeads" : "ATie"; });

TEST_F(M3StationTest, TheTrunksDialsStandAfterARestartAsTheyDidWhenSolved) {
    const auto expectAnswerOnTop = [] {
        // Looked up on each call, because Play opens the chapter anew in between.
        const M3_2_Trunk& trunk = InChapter<M3_2_Trunk>();
        const List<float> angles{324, 180, 36};
        for (int dial = 0; dial < angles.Count(); ++dial) EXPECT_NEAR(trunk.m_Trans[dial]->Angle(), angles[dial], 0.1f);
    };
    BeginIn("M3_2_Tramcar2", {});
    M3_2_Trunk& lock = InChapter<M3_2_Trunk>();
    Taps({"trunk"});
    m_Pilot.Solve(lock);
    m_Pilot.ReturnToRoom();
    expectAnswerOnTop();
    Play();
    expectAnswerOnTop();
}

TEST_F(M3StationTest, ThePlanUnlocksQuickMoveAndStaysTaken) {
    BeginIn("M3_3_Platform1", {"M3_10_TicketOfficeOut"});
    EXPECT_TRUE(Player::FindAll("MapButton").empty());
    Taps({"plan"});
    EXPECT_FALSE(Player::FindAll("MapButton").empty());
    Play();
    // m_MapButton is not the object named MapButton: it is off after the restart, while the loop
    // below still taps the other.
    EXPECT_FALSE(InChapter<Mission3>().m_MapButton->ActiveSelf());

    // The room is checked before each tap, so the first Move, with place12 chosen, must have gone
    // nowhere. The last Move, with place10, is the one that travels, because M3_10_TicketOfficeOut
    // is in the save.
    for (const char* path : {"MapButton", "place12", "Move", "place10", "Move"}) {
        EXPECT_EQ(Pilot::Room(), "M3_3_Platform1");
        m_Pilot.Tap(path);
        m_Pilot.Wait(1);
    }
    m_Pilot.Settle();
    EXPECT_EQ(Pilot::Room(), "M3_10_TicketOfficeOut");
}

TEST_F(M3StationTest, TheBillboardCountsPastPrintedStopsAndStartsOverOnAWrongOne) {
    BeginIn("M3_3_Platform1", {});
    const Billboard& board = InChapter<Billboard>();
    const auto numbers = [&] {
        std::string written;
        for (const Ref<Text>& text : board.m_TriggerTexts) written += text->GetText();
        return written;
    };
    const auto lines = [&] {
        return std::ranges::count_if(board.m_Lines, [](const auto& line) { return line->GetObject().ActiveSelf(); });
    };
    Taps({"billboard", "stop0", "stop1", "stop2", "stop3"});
    // The taps write 2, 3, 4 and 6, passing over 5 as a printed stop. From 1 to 6 there are five
    // gaps, which is why four taps join five lines.
    EXPECT_EQ(numbers(), "2346");
    EXPECT_EQ(lines(), 5);

    m_Pilot.Tap("stop5");
    // After a wrong stop the board takes no taps until it has cleared itself, which the wait of
    // 1.1 seconds covers.
    EXPECT_FALSE(Player::CanTap(Player::Find("stop4")));
    m_Pilot.Wait(1.1f);
    EXPECT_EQ(numbers(), "");
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(board.m_TriggerTexts[5]->GetColor(), board.m_TextColors[0]);

    Taps({"stop0"});
    // Leaving the close-up also drops a route that was only begun.
    m_Pilot.ReturnToRoom();
    EXPECT_EQ(numbers(), "");
}

TEST_F(M3StationTest, AWrongPasswordClearsItselfButAWrongStaffNumberStays) {
    BeginIn("M3_4_Platform2", {"M3_4_Fuse", "M3_3_Billboard", "M3_2_Wallet", "M3_11_Stubs", "M3_11_List"});
    const M3_4_ComputerPsw& password = InChapter<M3_4_ComputerPsw>();
    Taps({"terminal", "login"});
    // The sixth digit is wrong and empties the entry. Further down, 876 and then 131 are typed
    // with a closing in between and still make 876131, so a part entry is kept.
    TypeDigits("876130");
    EXPECT_EQ(password.m_PswText->GetText(), "");
    TypeDigits("876");
    m_Pilot.CloseTop();
    m_Pilot.Settle();
    EXPECT_EQ(password.m_Small_PswText->GetText(), "876");
    Taps({"login"});
    TypeDigits("131");
    EXPECT_TRUE(password.m_Value());

    const M3_4_EmployeeCard& card = InChapter<M3_4_EmployeeCard>();
    Taps({"staff"});
    TypeDigits("51280409067");
    // Eleven digits are typed but the number holds ten, so the last 7 is dropped; the dash after
    // the eighth is added in the display.
    EXPECT_EQ(card.m_PswTexts[0]->GetText(), "51280409-06");
    EXPECT_FALSE(card.m_Value());
    // extra empties the field: the ten digits after it fit only if none of the earlier ones are
    // left.
    Taps({"extra"});
    TypeDigits("5128040907");
    EXPECT_TRUE(card.m_Value());
}

TEST_F(M3StationTest, TheFishSwimUntilTheTroughIsDrained) {
    BeginIn("M3_12_Toilet1", {"M3_12_Valves"}, {"M3_Plunger"});
    const Object& fish = *InChapter<M3_FishMove>().m_FishTrans[0];
    const auto fishMoves = [&] {
        // Compares two positions three seconds apart, so a fish at rest gives false.
        const Vec2 before = fish.LocalPosition();
        m_Pilot.Wait(3);
        return fish.LocalPosition() != before;
    };
    Taps({"trough"});
    EXPECT_TRUE(fishMoves());
    m_Pilot.Use("M3_Plunger", "water");
    m_Pilot.Settle();
    EXPECT_FALSE(fishMoves());

    Play();
    Taps({"trough"});
    // After the restart the drained trough is drawn as such from the save: leaves, and no fish.
    EXPECT_TRUE(Player::FindAll("fish0").empty());
    EXPECT_FALSE(Player::FindAll("leaves").empty());
}

// What was done in a room stays drawn there, and in its close-up, when the chapter opens again.
TEST_F(M3StationTest, ARoomAndItsCloseUpShowWhatWasDoneInThemAfterARestart) {
    // keys seeds the save, and its last entry names the case in a failure message, so the list
    // must not be empty.
    struct Case {
        const char* room;
        Strings keys, shown, hidden;
    };
    const List<Case> cases{{
        {"M3_2_Tramcar2", {"M3_2_Start", "M3_2_Trunk"}, {"trunkOpen", "OttosTrunk/inside"}, {"OttosTrunk/lid"}},
        {"M3_6_DispatchingRoom1",
         {"M3_4_Card", "M3_6_Power"},
         {"powerWired", "PowerBoard/wired", "M3_6_DispatchingRoom1/lit"},
         {"PowerBoard/islands", "PowerBoard/lines"}},
        {"M3_6_DispatchingRoom1",
         {"M3_4_Card", "M3_6_Power", "M3_6_Track"},
         {"trackLaid", "TrackBoard/laid", "TrackBoard/block6"},
         {"TrackBoard/block0", "TrackBoard/block5"}},
        {"M3_3_Platform1", {"M3_1_Stop", "M3_3_Billboard"}, {"billboardJoined", "LineBillboard/joined"}, {}},
        {"M3_11_TicketOfficeIn", {"M3_10_Handle", "M3_11_Rolls"}, {"rollsSorted"}, {"rollsStacked"}},
        {"M3_12_Toilet1", {"M3_3_Turnstile", "M3_12_Valves"}, {"valvesSet"}, {}},
        {"M3_7_DispatchingRoom2", {"M3_4_Card", "M3_6_Power", "M3_7_Cabinet"}, {"cabinetOpen"}, {}},
        {"M3_13_Toilet2",
         {"M3_12_Drain", "M3_13_Locker"},
         {"lockerOpen", "OttosLocker/Contents"},
         {"OttosLocker/door"}},
        {"M3_8_Gate",
         {"M3_4_Card", "M3_5_Points", "M3_8_Enter", "M3_8_Ruby", "M3_8_Lamp"},
         {"SignalLamp/beamLaid"},
         {"SignalLamp/light0", "SignalLamp/barrier"}},
        {"M3_14_Tramcar3", {"M3_4_Card", "M3_14_Enter", "M3_14_Suitcase"}, {"suitcaseOpen"}, {}},
        {"M3_15_Tramcar4", {"M3_4_Card", "M3_14_Enter", "M3_15_Seat"}, {}, {"seatGlint"}},
        {"M3_5_Platform3", {"M3_4_Card", "M3_5_Lever", "M3_5_Points"}, {"PointsLever/knobThrown"}, {}},
        {"M3_9_CheckPoint",
         {"M3_4_Card", "M3_8_Lamp", "M3_9_Barrier", "M3_9_Counter"},
         {"TinSignalman/up0", "counterSealed"},
         {"TinSignalman/down0"}},
    }};
    // Shown or not, wherever the close-up stands now.
    const auto isShown = [](const std::string& path) {
        // Walks the whole scene, because Player's lookups pass over hidden objects. The slash in
        // front makes whole names match: PowerBoard/wired does not match OldPowerBoard/wired. Only
        // the object's own switch is read, so a closed close-up around it does not matter.
        for (const Ref<Object>& object : Object::SceneRoot().Subtree()) {
            if (object->Path().ends_with("/" + path)) return object->ActiveSelf();
        }
        // A misspelt path fails here instead of passing as hidden.
        ADD_FAILURE() << "no " << path;
        return false;
    };
    for (const Case& c : cases) {
        // The inner parentheses join the space to a std::string first; two plain C strings cannot
        // be added.
        SCOPED_TRACE(c.room + (" " + c.keys.back()));
        BeginIn(c.room, c.keys);
        for (const std::string& path : c.shown) EXPECT_TRUE(isShown(path)) << path;
        for (const std::string& path : c.hidden) EXPECT_FALSE(isShown(path)) << path;
    }
}

TEST_F(M3StationTest, TheTrackBoardsRailsMeetTheSidesOfTheirTilesAndASkipLeavesTheLineLaid) {
    BeginIn("M3_6_DispatchingRoom1", {"M3_4_Card", "M3_6_Power"});
    LinkGame1& board = InChapter<LinkGame1>();
    for (const Links::BtnInfo& tile : board.m_InitBtn) {
        // Even numbers are the sides of a tile and odd ones its corners, so both ends of a rail
        // must be even.
        EXPECT_TRUE(tile.entrance % 2 == 0 && tile.exit % 2 == 0)
            << "a rail ends in a corner of " << tile.PosX << "," << tile.PosY;
    }
    Taps({"track"});
    m_Pilot.Skip(board);
    m_Pilot.Settle();
    EXPECT_TRUE(board.m_Value());
    // ActiveInHierarchy also asks the parents, so the laid line must be visible in the open
    // close-up, not just switched on.
    EXPECT_TRUE(Player::Find("TrackBoard/laid").ActiveInHierarchy());
    EXPECT_TRUE(Player::FindAll("TrackBoard/block0").empty()) << "the unsolved tiles still lie over the laid line";
    m_Pilot.ReturnToRoom();
    EXPECT_TRUE(Player::Find("trackLaid").ActiveInHierarchy());
}

TEST_F(M3StationTest, TheTerminalsKeysTypeOnThePageThatTheScreenShows) {
    BeginIn("M3_4_Platform2", {"M3_4_Fuse", "M3_4_Boot"});
    Taps({"terminal", "login/key8"});
    EXPECT_TRUE(Player::FindAll("PasswordPage").empty()) << "the password page opened before the billboard was read";

    DataMgr::SaveDo("M3_3_Billboard");
    // key8 on the login picture both opens the page and types its digit, so one more key there
    // makes 87.
    Taps({"login/key8", "PasswordPage/key7"});
    EXPECT_EQ(Player::Find("PasswordPage/Typed").Get<Text>()->GetText(), "87");
}

TEST_F(M3StationTest, TheSignalLampsBeamEndsAtTheRimOfItsBoard) {
    BeginIn("M3_8_Gate", {"M3_4_Card", "M3_5_Points", "M3_8_Enter", "M3_8_Ruby"});
    Taps({"signal"});
    m_Pilot.Wait(2);
    const auto right = [](const Object& object) {
        const auto corners = object.WorldCorners();
        // The largest x of the corners is the right edge however the object is turned.
        return std::ranges::max(corners, {}, &Vec2::x).x;
    };
    const Object& beam = Player::Find("SignalLamp/light0");
    // Rules out a beam that has not grown, for which the comparison below would mean little.
    EXPECT_GT(beam.Get<Image>()->FillAmount(), 0.5f) << "no beam";
    EXPECT_LE(right(beam), right(Player::Find("SignalLamp/rimRight")));
}

TEST_F(M3StationTest, PropsThatLookLikeThingsToTakeAnswerATap) {
    struct Case {
        const char* room;
        Strings keys;
        const char* path;
        const char* tip;
    };
    const List<Case> cases{{
        {"M3_1_Tramcar1", {}, "tickets", "M3_1_Tickets"},
        {"M3_2_Tramcar2", {"M3_2_Start"}, "timetable", "M3_2_Timetable"},
        {"M3_3_Platform1", {"M3_1_Stop"}, "suitcase", "M3_3_Suitcase"},
        {"M3_10_TicketOfficeOut", {"M3_10_Shutter"}, "dropped", "M3_10_Dropped"},
        {"M3_10_TicketOfficeOut", {}, "poster", "M3_10_Poster"},
        {"M3_4_Platform2", {"M3_4_Enter"}, "notice", "M3_4_Notice"},
        {"M3_11_TicketOfficeIn", {"M3_10_Handle"}, "slips", "M3_11_Slips"},
        {"M3_13_Toilet2", {"M3_12_Drain"}, "notes", "M3_13_Notes"},
        {"M3_16_Tramcar5", {"M3_4_Card", "M3_15_Rack"}, "routeCard", "M3_16_RouteCard"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        BeginIn(c.room, c.keys);
        m_Pilot.Tap(c.path);
        // Ten frames, not Settle, since a tip goes away again and would be missed.
        m_Pilot.Step(10);
        bool said = false;
        for (const Ref<Object>& words : Player::FindAll("TopTip/Words")) {
            said = said || words->Get<Text>()->GetText() == LanguageManager::GetText(c.tip);
        }
        EXPECT_TRUE(said);
        m_Pilot.Settle();
    }
}

}  // namespace
}  // namespace Quenby
