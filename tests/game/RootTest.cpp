// The UI root's covers and tips, the window manager, the full-screen effects and the timing of animations.

#include "core/assets/AssetBundleManager.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/anim/AnimationComponent.h"
#include "game/effects/PostprocessMgr.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

class RootTest : public GameTest {
protected:
    RootTest() { Play(); }

    static UIRoot& Root() { return UIRoot::Instance(); }
    // The blocker works by being active: while its object is on, the UI gets no touch.
    static bool UITouchBlocked() { return Root().m_UITouchGo->ActiveSelf(); }
    static Text& TopTip() { return *Player::Find("TopTip/Words").Get<Text>(); }

    /// Seconds from now until `done` holds, in frames.
    float SecondsUntil(const std::function<bool()>& done, float limit = 5) {
        // Measures game time, not real time. If the limit runs out the expectation fails, but the
        // time waited is still returned.
        const float start = Time::Now();
        EXPECT_TRUE(StepUntil(done, limit));
        return Time::Now() - start;
    }
};

TEST_F(RootTest, TheBlackCoverBlocksTheUIFromShowingToTheEndOfHiding) {
    bool shown = false;
    Root().ShowBlack(0, Unowned([&] { shown = true; }));
    EXPECT_TRUE(shown) << "at once, in the same frame";
    EXPECT_TRUE(UITouchBlocked());

    shown = false;
    Root().ShowBlack(0.7f, Unowned([&] { shown = true; }));
    // The fade takes 0.7 seconds and the callback may come about a frame later, so 0.67 to 0.75
    // passes.
    EXPECT_NEAR(SecondsUntil([&] { return shown; }), 0.71f, 0.04f);
    EXPECT_EQ(Root().m_Transition->GetColor().a, 1);

    bool hidden = false;
    Root().HideBlack(0.5f, Unowned([&] { hidden = true; }));
    // Checked on both sides of the half second: at 0.3 the cover still blocks, at 0.6 it has
    // ended.
    Wait(0.3f);
    EXPECT_TRUE(UITouchBlocked() && !hidden);
    Wait(0.3f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(UITouchBlocked() || Root().m_Transition->Enabled());
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(RootTest, ANewTopTipReplacesTheTextAndStartsItsThreeSecondsAgain) {
    Root().ShowTop("Test_Tip");
    Wait(2);
    Root().ShowTop("Test_OtherTip");
    EXPECT_EQ(TopTip().GetText(), "Another tip.");
    // By now 4.8 seconds have passed since the first tip. Had its three seconds kept running, the
    // text would have gone at 3. At 3.2 seconds after the second tip it must be gone.
    Wait(2.8f);
    EXPECT_TRUE(TopTip().Enabled());
    Wait(0.4f);
    EXPECT_FALSE(TopTip().Enabled());
}

TEST_F(RootTest, AWindowIsMadeOnceUntilItIsDeleted) {
    WindowManager& windows = WindowManager::Instance();
    const Ref<Window_CW> first = Window_CW::OpenWindow();
    EXPECT_EQ(Window_CW::OpenWindow().Get(), first.Get());
    // Without the second argument the window is only hidden, and the manager still returns the
    // same one.
    windows.CloseWindow(WindowName::Window_CW);
    EXPECT_FALSE(first->IsShown());
    EXPECT_EQ(windows.GetWindow<Window_CW>(WindowName::Window_CW).Get(), first.Get());

    // Passing true destroys the window. After a frame the old reference reads as empty, and
    // opening makes a new window.
    windows.CloseWindow(WindowName::Window_CW, true);
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(windows.GetWindow<Window_CW>(WindowName::Window_CW));
    const Ref<Window_CW> fresh = Window_CW::OpenWindow();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->IsShown());
}

TEST_F(RootTest, StoppingAnEffectKeepsTheRoomsOwnUntilAllAreCleared) {
    PostprocessMgr& effects = PostprocessMgr::Instance();
    const Shared<Material> flicker = FindResource<Material>("Flicker");
    ASSERT_TRUE(flicker);
    // The keys raise the value from 0.5 at the start to 1 after two seconds.
    effects.StartLighting(flicker, {.keys = {{0, 0.5f}, {2, 1}}}, true, {});
    EXPECT_TRUE(effects.IsPassActive());
    effects.StopPostpro();
    EXPECT_FALSE(effects.IsPassActive());
    // Stopping has only switched the pass off: the room's own effect comes back here. After
    // ClearAllPost the same call finds nothing to bring back.
    effects.SwitchMainPostpro();
    EXPECT_TRUE(effects.IsPassActive());
    effects.ClearAllPost();
    effects.SwitchMainPostpro();
    EXPECT_FALSE(effects.IsPassActive());
    EXPECT_EQ(effects.m_CurrentType(), PostprocessMgr::PostprocessType::Close);
}

TEST_F(RootTest, StepsRunInTurnOrSideBySideAndTouchIsFreeAtTheEnd) {
    const struct {
        const char* steps;
        // In turn the times add up, 1 + 0.5 = 1.5. With SequenceType 1 the longest step decides,
        // so 2 and 1 give 2. An empty list takes no time.
        float seconds;
    } cases[] = {
        {"AnimInfos: []", 0},
        {"AnimInfos: [{AnimType: Move, Trans: ., Value: [50, 0, 0], Time: 1}, {AnimType: Scale, Trans: ., Value: 2, "
         "Time: 0.5}]",
         1.5f},
        {"SequenceType: 1, AnimInfos: [{AnimType: Move, Trans: ., Value: [50, 0, 0], Time: 2}, {AnimType: Scale, "
         "Trans: ., Value: 2, Time: 1}]",
         2},
    };
    for (const auto& [steps, seconds] : cases) {
        Object& thing = Place(fmt::format("thing:\n  size: [50, 50]\n  AnimationComponent: {{{}}}\n", steps));
        AnimationComponent& animation = *thing.Get<AnimationComponent>();
        bool ended = false;
        // Set before playing, because an empty list ends inside PlayTweener itself.
        animation.OnEndCall = Unowned([&] { ended = true; });
        animation.PlayTweener();
        if (seconds == 0) {
            EXPECT_TRUE(ended && IsTouchFree()) << steps;
        } else {
            EXPECT_FALSE(IsTouchFree()) << steps;
            EXPECT_NEAR(SecondsUntil([&] { return ended; }), seconds, 0.05f) << steps;
            // Touch is checked a frame after the end call, not in the same frame.
            Step();
            EXPECT_TRUE(IsTouchFree()) << steps;
        }
        thing.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Quenby
