/*
 * Works single locks and effects of chapter M1 inside their rooms and checks rules that merely
 * solving the puzzles would not show. BeginIn opens a room with the given keys already done, taps
 * bring up the close-up where one is needed, and the component is then moved by taps, drags or
 * direct calls. Movement takes game time, so waits or Settle come before values that depend on it
 * are read.
 */
#include <gtest/gtest.h>

#include "M1Test.h"
#include "chapters/m1/effects/GroundFloorEffects.h"
#include "chapters/m1/effects/UpstairsEffects.h"
#include "chapters/m1/locks/DragBtn.h"
#include "chapters/m1/locks/LockClickImg.h"
#include "chapters/m1/locks/LockDrawer.h"
#include "chapters/m1/locks/LockStangerBox.h"
#include "chapters/m1/locks/LockVideoJigsaw.h"
#include "chapters/m1/rooms/UpstairsRooms.h"
#include "game/effects/PostprocessComponents.h"

namespace Quenby {
namespace {

class M1ComponentsTest : public M1Test {};

TEST_F(M1ComponentsTest, ADrawerWheelSlidesRoundItsSymbolsAndOpensOnlyAtTheAnswer) {
    BeginIn("M1_3_Panel", {});
    LockDrawer& drawer = InChapter<LockDrawer>();
    Taps({"teacher"});
    // Holds the wheel's value after each tap. Seven taps on six symbols go past the last one, 5,
    // back to 0 and end at 1.
    List<int> seen;
    for (int tap = 0; tap < 7; ++tap) {
        m_Pilot.Tap(drawer.m_Triggers[0]->GetObject());
        m_Pilot.Wait(0.3f);
        seen.push_back(drawer.m_MyKey[0]);
    }
    EXPECT_EQ(seen, (List<int>{1, 2, 3, 4, 5, 0, 1}));
    // With the wheel at rest on 1, the first image shows symbol 1 and the second already holds
    // symbol 2, the next to slide in.
    EXPECT_EQ(drawer.m_TriggerImgs[0]->GetSprite(), drawer.PasswordImgs[1]);
    EXPECT_EQ(drawer.m_TriggerImgs2[0]->GetSprite(), drawer.PasswordImgs[2]);
    EXPECT_FALSE(drawer.m_Value());
}

TEST_F(M1ComponentsTest, ARingThatIsTappedNeverTurnsItself) {
    BeginIn("M1_10_HiddenRoomPanel", {});
    LockStangerBox& box = InChapter<LockStangerBox>();
    Taps({"chest"});
    m_Pilot.Settle();
    m_Pilot.Tap(box.m_Triggers[1]->GetObject());
    m_Pilot.Wait(0.5f);
    // The tapped ring is index 1: its entry stays 0 while the other three read 1.
    EXPECT_EQ(box.m_MyKey, (List<int>{1, 0, 1, 1}));
}

TEST_F(M1ComponentsTest, ARodDraggedPastItsTrackStopsAtItsLastValueAndANearAnswerSnapsThePicture) {
    BeginIn("M1_4_Panel", {"M1_4_Cables", "M1_4_Boot", "M1_4_Login", "M1_3_Desk", "M1_3_Boy", "M1_4_Roll"});
    LockVideoJigsaw& film = InChapter<LockVideoJigsaw>();
    Taps({"computer", "film"});
    m_Pilot.Settle();
    Object& rod = film.m_Triggers[0]->GetObject();
    const Vec2 start = rod.ScreenCenter();
    // The drag goes far beyond the track. A value above 0.9 and not over 1 shows that the rod
    // reached its end and the surplus was dropped.
    m_Pilot.Drag(start, start + Vec2(1000, 0), 40);
    EXPECT_GT(film.m_MyKey[0], 0.9f);
    EXPECT_LE(film.m_MyKey[0], 1.f);
    EXPECT_FALSE(film.m_Value());

    // Every rod is set 0.05 past its answer, so an answer of 0.4 would get 0.45. The lock must
    // accept that, and the strips must still stand at exactly 0, which only snapping can bring
    // about.
    for (int i = 0; i < film.m_Key.Count(); ++i) film.Btn_PullPush(i, film.m_Key[i] + 0.05f);
    m_Pilot.Settle();
    EXPECT_TRUE(film.m_Value());
    // The template lays the strips out whole, each straight under the last.
    for (const Ref<Object>& strip : film.m_JigsawParts) EXPECT_EQ(strip->AnchoredPosition().x, 0) << strip->Name();
}

TEST_F(M1ComponentsTest, TheTelescopeNeverComesToRestOnItsBounds) {
    BeginIn("M1_5_GazeboPanel", {"M1_5_Scope"});
    Taps({"scope"});
    Object& view = Player::Find("Eyepiece/View");
    Telescope& scope = *view.Get<Telescope>();
    for (int step = 0; step < 100; ++step) scope.OnDrag({.delta = Vec2(3, 1)});
    // Together with the last check this puts x from 290 up to, but not including, 300: the view
    // came close to its bound without resting on it.
    EXPECT_LT(view.AnchoredPosition().x, 300);
    EXPECT_LT(view.AnchoredPosition().y, 160);
    EXPECT_GE(view.AnchoredPosition().x + 10, 300);
}

TEST_F(M1ComponentsTest, TheTelescopesArrowsSwingTheViewAndStopWhereADragStillMovesIt) {
    BeginIn("M1_5_GazeboPanel", {"M1_5_Scope"});
    Taps({"scope"});
    Object& view = Player::Find("Eyepiece/View");
    const auto x = [&] { return view.AnchoredPosition().x; };
    const float start = x();
    Taps({"panRight"});
    m_Pilot.Wait(0.5f);
    EXPECT_FLOAT_EQ(x(), start - 150);  // looking right slides the view left
    // Six presses of 150 ask for 900, more than the view has room for, so the seventh press below
    // must change nothing.
    for (int press = 0; press < 6; ++press) {
        Taps({"panLeft"});
        m_Pilot.Wait(0.5f);
    }
    const float stop = x();
    Taps({"panLeft"});
    m_Pilot.Wait(0.5f);
    EXPECT_EQ(x(), stop);
    // The arrows' stop has to lie where a drag is still accepted, or a view brought there by the
    // arrows would be stuck.
    m_Pilot.Drag(view.ScreenCenter(), view.ScreenCenter() + Vec2{-120, 0});
    EXPECT_LT(x(), stop);
}

TEST_F(M1ComponentsTest, TheLensMustBeGrabbedToMove) {
    BeginIn("M1_8_PhysicochemicalRoomPanel", {"M1_8_Poster"});
    Taps({"poster"});
    Object& lens = Player::Find("Glass/lens");
    Telescope2& glass = *lens.Get<Telescope2>();
    const Vec2 before = lens.AnchoredPosition();
    // The event is passed straight to the lens with only a pointer position: 400 from its centre
    // is out of reach and leaves it still, while 100 counts as a grab.
    glass.OnDrag({.position = lens.ScreenCenter() + Vec2(400, 0)});
    EXPECT_EQ(lens.AnchoredPosition(), before);
    glass.OnDrag({.position = lens.ScreenCenter() + Vec2(100, 0)});
    EXPECT_GT(lens.AnchoredPosition().x, before.x);
}

TEST_F(M1ComponentsTest, TheStudioLightAndItsSwitchesShareTheOrderDrawnAtEachOpening) {
    BeginIn("M1_9_ArtClassRoomPanel", {});
    for (int opening = 0; opening < 2; ++opening) {
        // Undoes the solution saved by the round before, so that the room opens unsolved. The
        // components are looked up again after Play for the same reason: each opening has its own
        // order.
        DataMgr::SaveDo("M1_9_Light", "0");
        Play();
        const SoftBoxAnim& lamps = InChapter<SoftBoxAnim>();
        LockClickImg& lock = InChapter<LockClickImg>();
        EXPECT_EQ(lamps.m_Key, lock.m_Key);
        Taps({"studio"});
        // The taps follow the order of the lamps, not the lock's own, so solving it proves that
        // what the light shows is the answer.
        for (const int lamp : lamps.m_Key) m_Pilot.Tap(lock.m_Triggers[lamp]->GetObject());
        m_Pilot.Settle();
        EXPECT_TRUE(lock.m_Value());
    }
}

TEST_F(M1ComponentsTest, TheLaboratoryLightFollowsOnlyTheLeadingDoneKeys) {
    const struct {
        bool isBurnerLit, isPosterWashed;
        // The burner comes before the poster. A washed poster without the burner therefore counts
        // for nothing and gives M1_Dusk; the burner alone gives M1_Warm, and both give M1_Violet.
        std::string_view material;
    } cases[] = {{false, true, "M1_Dusk"}, {true, false, "M1_Warm"}, {true, true, "M1_Violet"}};
    BeginIn("M1_8_PhysicochemicalRoomPanel", {"M1_8_PhysicochemicalRoomPanel"});
    for (const auto& [isBurnerLit, isPosterWashed, material] : cases) {
        // Both keys are written in every case, "0" included, because the keys of the case before
        // are still saved.
        DataMgr::SaveDo("M1_8_Burner", isBurnerLit ? "1" : "0");
        DataMgr::SaveDo("M1_8_Poster", isPosterWashed ? "1" : "0");
        Play();
        const auto& post = *InChapter<M1_8_PhysicochemicalRoomPanel>().m_Postprocess;
        EXPECT_EQ(post.m_Material->Name(), material);
    }
}

TEST_F(M1ComponentsTest, DragHandlesReportToWhatTheTemplateBindsToThem) {
    BeginIn("M1_1_MainPanel", {});
    // Each event is bound to hide an empty object of its own, so a hidden object proves that its
    // event fired and that the binding written in the template was resolved.
    Object& placed = Place(R"(
Handles:
  stretch: [0, 0, 0, 0]
  begun: {}
  ended: {}
  pulled: {}
  handle: {box: [100, 300, 80, 80], hit: true, DragBtn: {OnBeginDragEvent: begun.SetActive(false), onEndDrageEvent: ended.SetActive(false)}}
  rod: {box: [300, 300, 80, 80], hit: true, PushPullRod: {IsHorizontal: true, PullDistance: 100, OnPushPullEvent: pulled.SetActive(false)}}
)");
    for (const char* part : {"handle", "rod"}) {
        const Vec2 from = placed.Find(part)->ScreenCenter();
        m_Pilot.Drag(from, from + Vec2(40, 0));
    }
    for (const char* signal : {"begun", "ended", "pulled"}) EXPECT_FALSE(placed.Find(signal)->ActiveSelf()) << signal;
    // The pull of 40 runs along the rod's horizontal axis, so it must leave a value above 0.
    EXPECT_GT(placed.Find("rod")->Get<PushPullRod>()->m_Value, 0);
}

}  // namespace
}  // namespace Quenby
