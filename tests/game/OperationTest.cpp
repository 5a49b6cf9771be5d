/*
 * Places small scenes written as text, drives them with simulated taps, item uses and drags, and
 * reads the result back from the saved keys, the bag and the top tip. The fixture starts play
 * before each test body, so scenes are placed into a running game. Most scenes call their object
 * "thing" and save under the key "Op", which is what the fixture's helpers tap and query. Rewards
 * are counted by deleting one Test_Coin and then finding none left, so both a missing and a double
 * payment fail.
 */
#include "engine/ui/Text.h"
#include "game/anim/AnimationComponent.h"
#include "game/hud/Window_Main.h"
#include "game/operations/OperationBase.h"
#include "game/story/Window_Chat.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

class OperationTest : public GameTest {
protected:
    OperationTest() { Play(); }

    /// A square named "thing" with these lines in it.
    Object& PlaceThing(const std::string& lines) {
        // The text already indents the first of the lines by two spaces. Further lines must bring
        // their own two spaces, or they would no longer belong to "thing".
        return Place("thing:\n  size: [120, 120]\n  Image: {color: ffffff}\n  " + lines + "\n");
    }

    void TapThing() { m_Pilot.TapAndSettle("thing"); }
    static bool IsDone() { return DataMgr::IsDo("Op"); }
    // Reads the words alone, not whether they are still displayed, so a tip from an earlier tap
    // would match too.
    static std::string TopTip() { return Player::Find("TopTip/Words").Get<Text>()->GetText(); }
};

struct Kind {
    const char* name;
    /// Beyond the key and the reward. Those that need an item to be held need Test_Cloth.
    const char* fields;
    // Taps needed, with the key selected, until "Op" is saved. OperationItemCount lists two tips,
    // so its first two taps leave it undone and the third completes it.
    int tapsWithTheKey = 1;
};

class OperationKinds : public OperationTest, public testing::WithParamInterface<Kind> {};

TEST_P(OperationKinds, RefusesNoItemAndAWrongOneThenCompletesAndPaysOnce) {
    const Kind& kind = GetParam();
    // Doubled braces are literal ones to fmt. The extra fields land in front of SelectItem, so a
    // non-empty text has to end with its own comma.
    PlaceThing(
        fmt::format("{}: {{OperationName: Op, GetItemNames: Test_Coin, {} SelectItem: {{ItemName: Test_Key, "
                    "IsUseDelete: true, NoSelectItemTextID: Test_Tip, FailedTopTextId: Test_OtherTip}}}}",
                    kind.name, kind.fields));
    Give("Test_Key");
    Give("Test_Cloth");
    // Nothing is selected yet, so the answer is the tip of NoSelectItemTextID. Using the cloth
    // next is a wrong item and brings the one of FailedTopTextId.
    TapThing();
    EXPECT_EQ(TopTip(), "A tip.");
    m_Pilot.Use("Test_Cloth", "thing");
    EXPECT_EQ(TopTip(), "Another tip.");

    m_Pilot.Select("Test_Key");
    for (int tap = 0; tap < kind.tapsWithTheKey; ++tap) {
        // Checked before each tap, so completing a tap too early fails as well as completing too
        // late.
        EXPECT_FALSE(IsDone());
        TapThing();
    }
    EXPECT_TRUE(IsDone());
    // One tap more than needed: it must not pay the reward a second time.
    TapThing();
    EXPECT_FALSE(GameBase::Bag()->HasItem("Test_Key"));
    EXPECT_TRUE(GameBase::Bag()->DeleteItem("Test_Coin"));
    EXPECT_FALSE(GameBase::Bag()->HasItem("Test_Coin"));
}

// The component's name becomes the test's suffix, so names must stay unique and free of characters
// that gtest does not allow there.
INSTANTIATE_TEST_SUITE_P(All, OperationKinds,
                         testing::Values(Kind{"OperationItem", ""}, Kind{"OperationItemNoPop", ""},
                                         Kind{"OperationItem2", "NeedItems: Test_Cloth,"},
                                         Kind{"OperationItemAnim", ""},
                                         Kind{"OperationItemTip", "SpecialItem: Test_Head,"},
                                         Kind{"OperationItemCount", "Tips: [Test_Tip, Test_Tip],", 3},
                                         Kind{"OperationItemKai", "NeedItemName: Test_Cloth,"},
                                         Kind{"OperationMultiSelect", "SelectItemNames: [Test_Head, Test_Key],"},
                                         Kind{"OperationSound", ""}, Kind{"OperationConnect", ""},
                                         Kind{"PhoneOperation", ""}, Kind{"OperationCheck", "PreOpStr: M1_1_Hall,"},
                                         Kind{"OperationCheck2", ""}, Kind{"OperationCheck3", ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(OperationTest, ConditionsRefuseUntilTheyHold) {
    // The object "other" is inactive, yet its operation's key still decides whether RejectOp
    // refuses.
    PlaceThing(R"(OperationCheck3: {OperationName: Op, PreOpStr: Needed, RejectOp: other, FailTip: Test_Tip}
  other: {active: false, OperationItem: {OperationName: Forbidden}})");
    TapThing();
    EXPECT_EQ(TopTip(), "A tip.");
    // A value of "-1" still meets PreOpStr, as the last tap shows. The tap in between is refused
    // only because "Forbidden" is now saved.
    DataMgr::SaveDo("Needed", "-1");
    DataMgr::SaveDo("Forbidden");
    TapThing();
    EXPECT_FALSE(IsDone());
    // Saving "0" makes the key count as not done, which lifts the rejection.
    DataMgr::SaveDo("Forbidden", "0");
    TapThing();
    EXPECT_TRUE(IsDone());
}

TEST_F(OperationTest, AFailedRemovalSavesNothingAndGivesTouchBack) {
    PlaceThing("OperationItem: {OperationName: Op, DeleteItemNames: Test_Key}");
    // The bag holds no key, so the removal fails and the operation is not saved.
    TapThing();
    EXPECT_TRUE(TakeError("没有对应要删除的道具:Test_Key") && TakeError("当前操作不保存"));
    EXPECT_FALSE(IsDone());
    Give("Test_Key");
    // This tap can only work if the failed one released touch.
    TapThing();
    EXPECT_TRUE(IsDone());
}

TEST_F(OperationTest, ATapWhileTheSequenceRunsIsIgnoredAndAPlayedAnimationDoesNotBlockAgain) {
    // The animation's end frees touch a frame before the operation is saved.
    Object& thing = PlaceThing(R"(OperationItem: {OperationName: Op, GetItemNames: Test_Coin}
  AnimationComponent: {AnimInfos: [{AnimType: Scale, Trans: ., Value: 2, Time: 0.2}]})");
    // Tapped without settling, so that the animation is still running when the loop below starts
    // clicking.
    m_Pilot.Tap(thing);
    while (!IsDone()) {
        // Calls the component directly, so the click arrives even while touch is blocked.
        thing.Get<OperationBase>()->OnPointerClick({});
        Step();
    }
    m_Pilot.Settle();
    EXPECT_TRUE(GameBase::Bag()->DeleteItem("Test_Coin"));
    EXPECT_FALSE(GameBase::Bag()->HasItem("Test_Coin"));

    // Playing the finished animation again must leave touch free at once, with no frame in
    // between.
    thing.Get<AnimationComponent>()->PlayTweener();
    EXPECT_TRUE(IsTouchFree());
}

TEST_F(OperationTest, GroupsCompleteAfterTheirLastMember) {
    PlaceThing(R"(OperationItemGroup: {OperationName: Op, Operations: [a, b], CompleteCall: watcher.On_Complete}
  a: {active: false, OperationItem: {OperationName: A}}
  b: {active: false, OperationItem: {OperationName: B}}
  watcher: {size: [0, 0], OperationGroup: {OperationName: Watcher, OperationBase: thing, ObjActiveFalse: thing}})");
    // The first tap completes b, the later entry of the list, and leaves A and the group itself
    // undone.
    TapThing();
    EXPECT_TRUE(DataMgr::IsDo("B") && !DataMgr::IsDo("A") && !IsDone());
    TapThing();
    EXPECT_TRUE(IsDone() && DataMgr::IsDo("Watcher"));
    // The group's CompleteCall reaches the watcher, whose ObjActiveFalse names the thing, so it
    // can no longer be found.
    EXPECT_TRUE(Player::FindAll("thing").empty());
}

TEST_F(OperationTest, StepsTakeTheirItemsInAnyOrderAndReopeningUndoesNoLaterProgress) {
    const std::string steps = R"(OperationMultipleItems:
    OperationName: Op
    OperationItems:
      - {OperationName: A, NeedSelectItemName: Test_Key, DeleteOperationName: Later, FailedTopTextId: Test_Tip}
      - {OperationName: B, NeedSelectItemName: Test_Cloth, DeleteItemNames: Test_Cloth})";
    PlaceThing(steps);
    Give("Test_Key");
    Give("Test_Cloth");
    TapThing();
    EXPECT_EQ(TopTip(), "A tip.");
    // Step B is listed second but gets its item first.
    m_Pilot.Use("Test_Cloth", "thing");
    EXPECT_FALSE(IsDone());
    m_Pilot.Use("Test_Key", "thing");
    EXPECT_TRUE(IsDone());

    // Step A deletes this key when it completes. Placing the finished steps again after a restart
    // must not repeat that deletion.
    DataMgr::SaveDo("Later");
    Play();
    PlaceThing(steps);
    EXPECT_TRUE(DataMgr::IsDo("Later"));
}

TEST_F(OperationTest, ADrawingPaysOnceEvenIfTheGameIsQuitDuringItsChat) {
    const std::string drawing = R"(thing:
  size: [200, 160]
  Image: {sprite: test_patch, material: Rubbing}
  UIDETB: {OperationName: Op, DrawType: Draw, SelectItem: {ItemName: Test_Cloth}, GetItemNames: Test_Coin, EndChat: Test_After})";
    Object& thing = Place(drawing);
    Give("Test_Cloth");
    m_Pilot.Use("Test_Cloth", "thing");
    EXPECT_FALSE(IsDone()) << "one dab is not enough";

    const Vec2 middle = thing.ScreenCenter();
    // One sweep to the right, 80 units down and one back to the left, which covers enough of the
    // 200 by 160 picture.
    m_Pilot.DragAlong({middle + Vec2(-80, 45), middle + Vec2(80, 45), middle + Vec2(80, -35), middle + Vec2(-80, -35)},
                      8);
    m_Pilot.Wait(0.5f);
    ASSERT_TRUE(IsDone() && Window_Chat::isOpen());
    // Restarts while the end chat is still open, twice, and places the drawing anew each time.
    for (int restart = 0; restart < 2; ++restart) {
        Play();
        Place(drawing);
        m_Pilot.Settle();
    }
    EXPECT_TRUE(GameBase::Bag()->DeleteItem("Test_Coin"));
    EXPECT_FALSE(GameBase::Bag()->HasItem("Test_Coin"));
}

TEST_F(OperationTest, InputDuringACombinationChangesNothing) {
    for (const char* item : {"Test_Handle", "Test_Head", "Test_Coin"}) Give(item);
    m_Pilot.Select("Test_Handle");
    m_Pilot.Select("Test_Head");
    m_Pilot.PressButton("BagCompound.Btn_Compound");
    // Ten rounds, three frames apart, tap whatever belongs to the combination while it plays.
    for (int frame = 0; frame < 30; frame += 3) {
        for (const Tappable& tappable : Player::Tappables()) {
            if (tappable.path.find("Compound") != std::string::npos) m_Pilot.Tap(tappable.point);
        }
        m_Pilot.Step(3);
    }
    m_Pilot.ReturnToRoom();
    EXPECT_TRUE(GameBase::Bag()->DeleteItem("Test_Hammer") && GameBase::Bag()->HasItem("Test_Coin"));
    for (const char* item : {"Test_Hammer", "Test_Handle", "Test_Head"}) EXPECT_FALSE(GameBase::Bag()->HasItem(item));
}

TEST_F(OperationTest, SpriteListsTooShortToPlayEndAtOnce) {
    // No sprites at all, and a single one to go to and fro. EndType Disable makes the end visible
    // as an inactive object, with no frame stepped.
    for (const char* fields : {"PlayType: Forward", "PlayType: PingPong, SpriteList: test_icon"}) {
        EXPECT_FALSE(PlaceThing(fmt::format("PlayFrameBySprites: {{{}, EndType: Disable}}", fields)).ActiveSelf());
    }
}

TEST_F(OperationTest, AnEmptyConditionOfARemovalIsAnErrorThatLosesNothing) {
    // The tilde is YAML's null, so the list holds one reference that is not set.
    PlaceThing(R"(OperationItem: {OperationName: Op, GetItemNames: Test_Coin,
    DeleteItems: [{ItemName: Test_Key, OperationCompletes: [~]}]})");
    Give("Test_Key");
    TapThing();
    EXPECT_TRUE(TakeError("Used a reference to OperationBase that is not set") && TakeError("当前操作不保存"));
    EXPECT_FALSE(IsDone());
    EXPECT_TRUE(IsTouchFree());
    EXPECT_TRUE(GameBase::Bag()->HasItem("Test_Key"));
    EXPECT_FALSE(GameBase::Bag()->HasItem("Test_Coin"));
}

}  // namespace
}  // namespace Quenby
