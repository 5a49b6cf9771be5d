/*
 * Checks curves, clips parsed from JSON, the components that play them and a particle burst by
 * moving the clock and reading the scene. Play puts a clip on "Root", and track paths start there:
 * "." is the root itself and "Arm" its child. Events in a clip call methods of Cues by name, and
 * the test reads what those wrote down. Step counts frames, sixty to the second, and Wait counts
 * seconds.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Curve.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/io/Json.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class Cues : public Component {
public:
    static void Describe(Class<Cues, Component>& c) { c.Method("End", &Cues::End).Method("Say", &Cues::Say); }
    void End() {
        heard += ".";
        // Comes last because the callback may destroy the object that owns this component, after
        // which no member may be touched.
        onEnd();
    }
    void Say(const std::string& word) { heard += word; }

    std::string heard;
    Action onEnd;
};

Shared<Clip> MakeClip(std::string_view json) { return std::make_shared<Clip>(ResourceSource{"test", ParseJson(json)}); }

class AnimationTest : public WorldTest {
protected:
    Animation& Play(std::string_view json) {
        auto& animation = m_Root.Add<Animation>();
        animation.SetDefaultClip(MakeClip(json));
        animation.Play();
        return animation;
    }

    Object& m_Root = Object::Create("Root");
    Object& m_Arm = Object::Create("Arm", &m_Root);
    Cues& m_Cues = m_Root.Add<Cues>();
};

TEST(CurveTest, HoldsItsEndsAndSmoothsWithoutOvershooting) {
    Curve curve{{{0, 0}, {1, 1}, {1.1f, 5}, {3, 5}}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.25f), 0.25f);
    EXPECT_EQ(curve.Evaluate(9), 5);
    curve.smooth = true;
    EXPECT_LT(curve.Evaluate(0.25f), 0.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    // The keys climb by 4 within 0.1 and then stay level. A smooth curve that shot past 5 there
    // would have to come down again, and that would break the comparison of neighbours.
    for (float t = 0; t < 3; t += 0.01f) ASSERT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f)) << t;
}

TEST_F(AnimationTest, TracksFollowTheirKeysAndEases) {
    m_Arm.SetAnchoredPosition({10, 20});
    const Image& image = m_Arm.Add<Image>();
    Animation& animation = Play(R"({"tracks": {".": {"alpha": {"0": 0, "1": 1}}, "Arm": {
        "offset": {"0": [0, 0], "1": [100, 0]}, "angle": {"0": 0, "1 InQuad": 720},
        "alpha": {"0": 0.25, "1 Step": 1}, "active": {"0.25": true}}}})");
    EXPECT_FALSE(m_Arm.ActiveSelf());
    Step(30);
    EXPECT_TRUE(m_Arm.ActiveSelf());
    // An offset adds to the place the arm had before: 10 + 50 halfway. InQuad gives 720 * 0.5 *
    // 0.5 = 180 for the angle, and Step keeps the alpha at 0.25 until its key is reached.
    EXPECT_NEAR(m_Arm.AnchoredPosition().x, 60, 0.01f);
    EXPECT_NEAR(m_Arm.Angle(), 180, 0.01f);
    EXPECT_EQ(image.Alpha(), 0.25f);
    EXPECT_NEAR(m_Root.Get<CanvasGroup>()->Alpha(), 0.5f, 1e-4f);
    Wait(1);
    EXPECT_FALSE(animation.IsPlaying());
    animation.Play();
    // The first run ended at x = 110. A replay measures from the original place, so offsets do not
    // pile up.
    EXPECT_EQ(m_Arm.AnchoredPosition(), Vec2(10, 20));
}

TEST_F(AnimationTest, ATrackWithARateStepsAndHoldsItsValueBetweenSteps) {
    Play(R"({"tracks": {"Arm": {"rate": 4, "offset": {"0": [0, 0], "1": [100, 0]}},
        ".": {"angle": {"0": 0, "1": 100}}}})");
    std::vector<float> offsets;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        if (offsets.empty() || offsets.back() != m_Arm.AnchoredPosition().x)
            offsets.push_back(m_Arm.AnchoredPosition().x);
        // The track without a rate goes on every frame.
        EXPECT_NEAR(m_Root.Angle(), 100 * std::min(1.f, (frame + 1) / 60.f), 0.01f);
    }
    // Forty frames are 0.67 s, so the steps at 0, 0.25 and 0.5 s are seen and the one at 0.75 s is
    // not.
    EXPECT_EQ(offsets, (std::vector<float>{0, 25, 50}));
}

TEST_F(AnimationTest, EventsFireOnceEachTimeRoundButNotForTheLastFrame) {
    Animation& animation = Play(R"({"loop": true, "tracks": {"Arm": {"scale": {"0": 1, "1": 2}}}, "events": [
        {"at": 1, "call": "End"}, {"at": 0, "call": "Say", "with": "a"}, {"at": 0.5, "call": "Say", "with": "b"}]})");
    Wait(2.2f);
    // The events at 0 belong to each new round: a, b and the dot by 1 s, the same by 2 s, then the
    // "a" that opens the third round.
    EXPECT_EQ(m_Cues.heard, "ab.ab.a");
    animation.PlayLastFrame();
    Wait(2);
    EXPECT_EQ(m_Arm.Scale(), Vec2(2));
    EXPECT_EQ(m_Cues.heard, "ab.ab.a");
}

TEST_F(AnimationTest, AnEventMayReplayTheClipOrDestroyItsObject) {
    Animation& animation = Play(R"({"events": [{"at": 0.1, "call": "End"}, {"at": 0.1, "call": "Missing"}]})");
    int ends = 0;
    // The first two calls replay the clip and the third destroys the root, each while the
    // animation is still sending events. The second event at 0.1 must then be dropped.
    m_Cues.onEnd = Unowned([&] { ++ends < 3 ? animation.Play() : m_Root.DestroyNow(); });
    Wait(1);
    EXPECT_EQ(ends, 3);
}

TEST_F(AnimationTest, MistakesAreNamedOnce) {
    EXPECT_THROW(MakeClip(R"({"tracks": {".": {"angle": {"soon": 1}}}})"), Error);
    EXPECT_THROW(MakeClip(R"({"tracks": {".": {"angle": {"1 OutBak": 1}}}})"), Error);
    EXPECT_THROW(MakeClip(R"({"length": 1, "events": [{"at": 2, "call": "End"}]})"), Error);
    EXPECT_THROW(MakeClip(R"({"tracks": {".": {"rate": -1, "angle": {"0": 1}}}})"), Error);
    Play(R"({"tracks": {"Leg": {"angle": {"1": 1}}}, "events": [{"at": 0.5, "call": "Missing"}]})");
    Wait(2);
    EXPECT_EQ(CountLines("\"Leg\""), 1);
    EXPECT_TRUE(TakeError("\"Leg\""));
    EXPECT_TRUE(TakeError("Missing"));
}

TEST_F(AnimationTest, AnAnimatorFreezesFollowsTriggersAndGoesOnToTheNextState) {
    m_Root.SetActive(false);
    auto& animator = m_Root.Add<Animator>();
    animator.AddState("Perch", MakeClip(R"({"loop": true, "tracks": {"Arm": {"angle": {"0": 5, "2": 5}}}})"));
    animator.AddState("Fly", MakeClip(R"({"tracks": {"Arm": {"angle": {"0": 10, "1": 90}}}})"), "Perch");
    animator.SetTrigger("Fly");
    // At speed 0 the trigger is still followed, but "Fly" stays on its first frame, hence the
    // angle of 10.
    animator.SetSpeed(0);
    m_Root.SetActive(true);
    Wait(2);
    EXPECT_EQ(m_Arm.Angle(), 10);
    EXPECT_EQ(animator.CurrentClipLength(), 1);
    animator.SetSpeed(2);
    Wait(0.6f);
    EXPECT_EQ(animator.CurrentState(), "Perch");

    animator.Play("Fly");
    // Switching the object off and on starts the animator over in "Perch", the state added first.
    m_Root.SetActive(false);
    m_Root.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Perch");
}

TEST_F(AnimationTest, ABurstIsDrawnAndDiesAway) {
    auto& burst = m_Arm.Add<ParticleBurst>();
    burst.Play();
    Step(5);
    DrawList list;
    burst.Draw(list);
    EXPECT_GE(list.Points().size(), 20u * 4);
    Wait(1);
    EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace
}  // namespace Quenby
