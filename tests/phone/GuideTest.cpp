/*
 * Checks two things that stand between a tap and the room: a tutorial that accepts input inside a
 * circle and runs its steps in turn, and darkness, where a tile responds only near a movable
 * light. Scenes are placed from YAML first, then driven by taps, drags and waits. Tutorial parts
 * that were finished or skipped leave flags in the settings.
 */
#include "engine/render/Material.h"
#include "phone/PhoneTest.h"
#include "phone/guide/Guide.h"
#include "phone/guide/M1Guide.h"

namespace Quenby {
namespace {

// The three tiles stand 150 above the room's centre, which is 62 above the screen's.
constexpr const char* kTutorial = R"(
M1Guide:
  self:
    Guids1: {OperationName: T1, Pos: [[-120, 212], [0, 0], [0, 212]], Rad: [50, 50, 50], Type: [0, 0, 0], Delay: [0, 1.5, 0]}
    Guids2: {OperationName: T2, OpName: T3_Step1, Pos: [[0, 0]], Rad: [50], Type: [0], Delay: [0]}
    Guids3: {OperationName: T3, EndChatID: T3_Taught, Pos: [[0, -138]], Rad: [80], Type: [1], Delay: [0]}
    PhoneChatGuids: {OperationName: TChat}
    PhoneChatGuids2: {OperationName: TChat2}
  Strip:
    pos: [0, -200]
    size: [300, 200]
    Image: {color: 444444}
    ScrollView: {content: Long}
    Long: {size: [300, 900]}
)";

class GuideTest : public PhoneTest {
protected:
    static bool IsArmed() { return Guide::Current()->IsActiveAndEnabled(); }
    static bool IsSet(const std::string& flag) { return GameDataManager::GetSetttingData(flag, false); }
    static Vec2 At(float x, float y) { return kScreenSize / 2.f + Vec2(x, y); }

    // The order matters: M1Guide::Instance() is used for the coroutine, so the tutorial has to be
    // placed before it.
    void StartTutorial() {
        Place(kTutorial);
        GameBase::AddCoroutine(M1Guide::kRoutineName, M1Guide::Instance()->GuideCheck());
        m_Pilot.Wait(1);
    }
};

TEST_F(GuideTest, TheTutorialWaitsForQuietAndCanBeFollowed) {
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kCluePage);
    StartTutorial();
    EXPECT_FALSE(IsArmed());
    PhonePilot::ClosePhone(m_Pilot);
    m_Pilot.Wait(0.5f);
    ASSERT_TRUE(IsArmed());
    EXPECT_EQ(Guide::Current()->Get<Image>()->GetMaterial()->GetFloat("_Silder"), 50);

    // The first circle has its centre at (-120, 212) and radius 50, so it reaches up to 262. At
    // 263 the tap is ignored; exactly on the edge it counts.
    m_Pilot.Tap(At(-120, 263));
    EXPECT_TRUE(IsArmed());
    m_Pilot.Tap(At(-120, 262));
    // The second step has a delay of 1.5 seconds. At 1.3 the guide is not armed and touch is
    // blocked; 0.3 later, at 1.6, it can be followed.
    m_Pilot.Wait(1.3f);
    EXPECT_TRUE(DataMgr::IsDo("T3_Step1"));
    EXPECT_FALSE(IsArmed() || IsTouchFree());
    m_Pilot.Wait(0.3f);
    EXPECT_TRUE(PhonePilot::FollowGuide(m_Pilot));
    m_Pilot.Wait(2);
    EXPECT_TRUE(DataMgr::IsDo("T3_Step2"));
    EXPECT_TRUE(IsSet("T1"));

    // A tap does not complete this step of Type 1; the guide stays on T3 until the strip has been
    // dragged.
    m_Pilot.Tap(At(0, -138));
    EXPECT_EQ(Guide::Current()->m_OperationName, "T3");
    EXPECT_TRUE(PhonePilot::FollowGuide(m_Pilot));
    EXPECT_GT(Player::Find("Strip/Long").AnchoredPosition().y, 40);
    ExpectDialogue("Now I know.");
    EXPECT_TRUE(IsSet("T3"));

    Play();
    StartTutorial();
    EXPECT_FALSE(IsArmed());
}

TEST_F(GuideTest, TheTutorialCanBeSkipped) {
    StartTutorial();
    Tap("SkipGuide");
    m_Pilot.PressButton("Window_CW.Btn_CWCancel");
    EXPECT_TRUE(IsArmed());
    Tap("SkipGuide");
    m_Pilot.PressButton("Window_CW.Btn_CWYes");
    m_Pilot.Wait(1);
    EXPECT_FALSE(IsArmed());
    EXPECT_TRUE(IsTouchFree());
    // Skipping sets the flags without running the operations, so T3_Step1 stays undone, and TChat2
    // is not covered by it.
    EXPECT_TRUE(IsSet("T1") && IsSet("T3") && IsSet("TChat"));
    EXPECT_FALSE(IsSet("TChat2"));
    EXPECT_FALSE(DataMgr::IsDo("T3_Step1"));
}

TEST_F(GuideTest, InTheDarkOnlyWhatIsNearTheLightTakesTaps) {
    Place(R"(
Darkness:
  Shade: {Image: {color: 000000f0, material: Hole}, LightMask: {FingerTrans: Torch}}
  Flicker: {Image: {color: 00000000, raycast: false}}
  Torch:
    size: [60, 60]
    Image: {color: ffffff40}
    MoveLight: {m_Mask: Shade, Light: ., BlackEffect: Flicker, FingerTrans: ., InitPos: [0, -300], Min: [-200, -400], Max: [200, 400]}
)");
    const Vec2 tile = Player::Find("Step3").ScreenCenter();
    m_Pilot.Tap(tile);
    m_Pilot.Wait(1.5f);
    EXPECT_FALSE(DataMgr::IsDo("T3_Step3"));
    EXPECT_NE(TextOf("TopTip/Words").find("too dark"), std::string::npos);

    Object& torch = Player::Find("Torch");
    // The room's centre is 62 above the screen's, so the target is (300, 0) in the room. Max
    // limits x to 200, and the hole in the shade follows the torch to (200, 0).
    m_Pilot.Drag(torch.ScreenCenter(), At(300, 62));
    EXPECT_EQ(torch.AnchoredPosition(), Vec2(200, 0));
    EXPECT_EQ(Player::Find("Darkness/Shade").Get<Image>()->GetMaterial()->GetVector("_Center"), Vec4(200, 0, 0, 0));
    m_Pilot.Tap(tile);
    m_Pilot.Wait(1.5f);
    EXPECT_TRUE(DataMgr::IsDo("T3_Step3"));
}

}  // namespace
}  // namespace Quenby
