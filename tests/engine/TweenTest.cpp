/*
 * Plays tweens and sequences on one box in a world stepped frame by frame, 60 frames to the
 * second, and checks values at chosen moments and the order of callbacks. Note hands out callbacks
 * that append to m_Notes, so the string spells the order in which they ran. With no ease set, a
 * tween slows towards its end: halfway in time it has covered three quarters of its way. A
 * finished tween is dropped unless SetAutoKill(false) keeps it for another run.
 */
#include "engine/render/Material.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class TweenTest : public WorldTest {
protected:
    Action Note(std::string what) {
        return Unowned([this, what] { m_Notes += what; });
    }
    float X() const { return m_Box->AnchoredPosition().x; }

    Ref<Object> m_Box = Object::Create("Box");
    std::string m_Notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Enumerator& known : EnumeratorsOf(Ease{})) {
        const auto ease = static_cast<Ease>(known.value);
        // Step jumps by definition; the other eases may move at most 0.02 in a thousandth of their
        // time.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << known.name << " " << i;
        }
    }
    EXPECT_EQ(EnumeratorsOf(Ease{}).back().value, static_cast<int>(Ease::Step));
}

TEST_F(TweenTest, TakesItsStartAtFirstPlayAndEasesOutOnItsOwnAxis) {
    const Tween tween = Tweens::MoveAnchoredX(m_Box, 200, 1).SetDelay(0.5f).OnComplete(Note("done"));
    Tweens::MoveAnchoredY(m_Box, 40, 1);
    Step(15);
    m_Box->SetAnchoredPosition({100, 0});
    m_Box->SetActive(false);
    Step(45);
    // The delay takes 30 frames, so the start is read after the box was put at 100. By frame 60
    // the tween has run half its second: 100 + 0.75 of 100 is 175, although the box is inactive.
    EXPECT_NEAR(X(), 175, 0.01f);
    Step(30);
    EXPECT_EQ(m_Box->AnchoredPosition(), Vec2(200, 40));
    EXPECT_EQ(m_Notes, "done");
    EXPECT_FALSE(tween);
    tween.Restart();
    EXPECT_EQ(X(), 200);
}

TEST_F(TweenTest, OverlappingRelativeTurnsAndMovesEndOnExactSteps) {
    for (int tap = 0; tap < 8; ++tap) {
        Tweens::Rotate(m_Box, -45, 0.3f, Turn::Added);
        Tweens::MoveLocal(m_Box, {70, 0}, 0.37f).SetRelative().SetEase(Ease::OutBack);
        Tweens::Shake(m_Box, {5, 5}, 0.2f);
        Step(7);
        if (tap != 1) continue;
        Wait(0.5f);
        // A tap comes every 7 frames and a turn lasts 18, so the turns overlap. Two of -45 make
        // -90, read back as 270. All eight make a full circle and must give exactly 0, with no
        // rounding left over.
        EXPECT_EQ(m_Box->Angle(), 270);
    }
    Wait(1);
    EXPECT_EQ(m_Box->Angle(), 0);
    EXPECT_NEAR(X(), 560, 1e-3f);
}

TEST_F(TweenTest, RotationsTakeTheWayAskedFor) {
    // Starting from 10, the shortest way to 350 goes back by 20 and passes 0 halfway; Beyond360
    // goes up by 340 and passes 180; Added turns by 400 and passes 210.
    for (const auto& [turn, to, halfWay] :
         {std::tuple{Turn::Shortest, 350.f, 0.f}, {Turn::Beyond360, 350.f, 180.f}, {Turn::Added, 400.f, 210.f}}) {
        m_Box->SetAngle(10);
        Tweens::Rotate(m_Box, to, 1, turn).SetEase(Ease::Linear);
        Step(30);
        EXPECT_NEAR(DeltaAngle(m_Box->Angle(), halfWay), 0, 0.01f);
        Tweens::Kill(m_Box);
    }
}

TEST_F(TweenTest, EndsKeepTheirOrderAmongDelayedCallsWithinOneFrame) {
    Scheduler::After(0.203f, Note("e"));
    Tweens::Scale(m_Box, 2, 0.204f).OnComplete(Note("f"));
    Tweens::NewSequence(m_Box).AppendInterval(0.202f).AppendCallback(Note("d")).AppendInterval(1);
    Scheduler::After(0.201f, Note("c"));
    Tweens::Scale(m_Box, 2, 0.2f).OnComplete(Note("b"));
    Scheduler::After(0.1f, Note("a"));
    m_World->Step(0.3f);
    // All six moments fall within one step of 0.3 s. They must run by time, from 0.1 to 0.204,
    // though delays, tweens and a sequence are mixed and were made in nearly the opposite order.
    EXPECT_EQ(m_Notes, "abcdef");
}

TEST_F(TweenTest, AZeroLengthTweenFinishesOnALaterFrame) {
    Scheduler::NextFrame(Unowned([this] { Tweens::MoveAnchoredX(m_Box, 5, 0).OnComplete(Note("done")); }));
    Step();
    EXPECT_EQ(m_Notes, "");
    Step();
    EXPECT_EQ(m_Notes, "done");
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, CompleteAndKillGoByTarget) {
    Image& image = m_Box->Add<Image>();
    Tweens::Fade(image, 0, 1).OnComplete(Note("faded"));
    Tweens::MoveAnchoredX(m_Box, 100, 1).OnComplete(Note("moved"));
    const Tween endless = Tweens::Fill(image, 0, 1).SetLoops(kEndless);
    // The fade is finished early. The endless fill has no end to jump to and plays on, and the
    // move is left alone because its target is the object, not the image.
    Tweens::Complete(image);
    EXPECT_EQ(m_Notes, "faded");
    EXPECT_EQ(image.GetColor(), Color::White().WithAlpha(0));
    EXPECT_TRUE(endless.IsPlaying());
    Tweens::Kill(m_Box);
    Wait(2);
    EXPECT_EQ(m_Notes, "faded");
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, DiesWithItsTargetOrOwner) {
    const Shared<Material> material = std::make_shared<Material>("haze", MaterialState{});
    Tweens::MaterialFloat(m_Box, material, "_Power", 1, 1).SetEase(Ease::Linear).OnComplete(Note("material"));
    Tweens::Scale(m_Box, 2, 1).OnComplete(Note("scale"));
    // This sequence belongs to another object, so it still reaches its end after the box, the
    // target of its inner tween, is gone.
    Tweens::NewSequence(Object::Create("Owner")).Append(Tweens::Scale(m_Box, 2, 1)).OnComplete(Note("sequence"));
    Step(30);
    m_Box->DestroyNow();
    Wait(1);
    EXPECT_NEAR(material->GetFloat("_Power"), 0.5f, 1e-4f);
    EXPECT_EQ(m_Notes, "sequence");
    EXPECT_THROW(Tweens::Scale(m_Box, 2, 1), Error);
}

TEST_F(TweenTest, HandlersMayFailRestartCompleteAndDestroy) {
    Tweens::Scale(m_Box, 2, 0.1f).OnComplete([] { Fail("broken handler"); });
    // Declared before it is assigned, since the handler captures it by reference. The first run
    // restarts the tween; the second completes the long move and destroys the box.
    Tween again;
    again = Tweens::Scale(m_Box, 3, 0.2f).OnComplete(Unowned([&] {
        m_Notes += "again ";
        if (m_Notes == "again ") return again.Restart();
        Tweens::Complete(m_Box);
        m_Box->DestroyNow();
    }));
    Tweens::MoveAnchoredX(m_Box, 9, 5).OnComplete(Note("long"));
    Wait(1);
    EXPECT_TRUE(TakeError("broken handler"));
    EXPECT_EQ(m_Notes, "again again long");
}

TEST_F(TweenTest, LoopsAndPlaysBackwards) {
    const Tween swing =
        Tweens::MoveAnchoredX(m_Box, 60, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).SetAutoKill(false);
    Step(80);
    // Frame 80 is a third of the way into the second loop, which runs back: 60 - 20 = 40. Paused
    // frames do not count, so ten more after Play make frame 90 and a value of 30.
    EXPECT_NEAR(X(), 40, 0.01f);
    swing.Pause();
    Step(30);
    swing.Play();
    Step(10);
    EXPECT_NEAR(X(), 30, 0.01f);
    Wait(2);
    EXPECT_TRUE(swing.IsComplete());
    swing.PlayBackwards();
    Step(15);
    EXPECT_NEAR(X(), 45, 0.01f);
    Wait(3);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(swing.IsPlaying());
}

TEST_F(TweenTest, ASequenceChainsStartValuesSurvivesAndRestarts) {
    const Sequence sequence = Tweens::NewSequence(m_Box).SetAutoKill(false).Pause().OnComplete(Note("!"));
    sequence.Append(Tweens::MoveAnchoredX(m_Box, 100, 1).OnComplete(Note("b")))
        .Join(Tweens::Scale(m_Box, 2, 0.5f).OnComplete(Note("a")))
        .AppendCallback(Note("c"))
        .Append(Tweens::MoveAnchoredX(m_Box, 300, 1).SetEase(Ease::Linear));
    Wait(1);
    EXPECT_EQ(X(), 0);
    for (int round = 0; round < 2; ++round) {
        m_Notes.clear();
        sequence.Restart();
        EXPECT_EQ(X(), 0);
        Step(90);
        // The second move takes its start where the first one ended, at 100, so halfway to 300 is
        // 200.
        EXPECT_NEAR(X(), 200, 0.01f);
        Step(30);
        EXPECT_EQ(m_Notes, "abc!");
    }
    for (const auto& [inner, notes] : {std::pair{InnerCallbacks::Skip, "!"}, {InnerCallbacks::Run, "abc!"}}) {
        m_Notes.clear();
        sequence.Rewind();
        sequence.Complete(inner);
        EXPECT_EQ(X(), 300);
        EXPECT_EQ(m_Notes, notes);
    }
}

TEST_F(TweenTest, ALoopingSequenceFiresEachTimeRoundUntilItsOwnCallbackKillsIt) {
    const Sequence sequence = Tweens::NewSequence(m_Box).SetLoops(kEndless);
    sequence.AppendCallback(Note("<")).AppendInterval(0.1f).AppendCallback(Unowned([&] {
        // The length first exceeds 4 in the third round, at "<><><". Killing the sequence there
        // also stops the callback that would have followed at the same moment.
        if (m_Notes.size() > 4) sequence.Kill();
    }));
    sequence.AppendCallback(Note(">"));
    Wait(1);
    EXPECT_EQ(m_Notes, "<><><");
}

TEST_F(TweenTest, JumpsAndPathsPassWhereTheyShould) {
    Tweens::JumpLocal(m_Box, {100, 0}, 50, 1, 1);
    Step(30);
    EXPECT_NEAR(glm::distance(m_Box->LocalPosition(), Vec2(50, 50)), 0, 0.01f);
    Step(30);
    Tweens::PathLocal(m_Box, {{200, 100}, {300, 0}}, 1).SetEase(Ease::Linear);
    Step(30);
    // Both stretches of the path are equally long, so at half time the box is at the point between
    // them.
    EXPECT_NEAR(glm::distance(m_Box->LocalPosition(), Vec2(200, 100)), 0, 0.1f);
    Step(30);
    EXPECT_EQ(m_Box->LocalPosition(), Vec2(300, 0));
}

TEST_F(TweenTest, TypedTextCountsCharactersAndKeepsMarkupBalanced) {
    Text& text = m_Box->Add<Text>();
    Tweens::TypeText(text, "这<b>是一</b>段", 1).SetEase(Ease::Linear);
    Step(35);
    // 35 of 60 frames give 2.33 of the four visible characters; two are shown, and the bold tag is
    // closed behind them.
    EXPECT_EQ(text.GetText(), "这<b>是</b>");
    Tweens::Complete(text);
    Tweens::ScrambleText(text, "✓", 1);
    Step();
    EXPECT_EQ(text.GetText().size(), 4u);
    Wait(1);
    EXPECT_EQ(text.GetText(), "✓");
}

Routine SlideTwice(Ref<Object> object) {
    co_await Tweens::MoveAnchoredX(object, 10, 0.5f).Finished();
    co_await Tweens::MoveAnchoredX(object, 5, 0.5f).SetRelative().Finished();
}

TEST_F(TweenTest, ARoutineCanWaitForOne) {
    const RoutineHandle routine = SlideTwice(m_Box).Start(*m_Box);
    Wait(0.9f);
    EXPECT_TRUE(routine.IsRunning());
    Wait(0.2f);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(X(), 15);
}

}  // namespace
}  // namespace Quenby
