// The game's own screens drawn in part, frame by frame, against the same frames drawn whole.

#include "engine/anim/Animation.h"
#include "host/desktop/DesktopWindow.h"
#include "support/GameTest.h"
#include "support/RedrawCheck.h"

namespace Quenby {
namespace {

class PartialDrawTest : public GameTest {
protected:
    PartialDrawTest() {
        m_Content = "content";
        m_AfterFrame = [this] {
            if (m_Check) m_Check->Compare();
        };
    }

    DesktopWindow m_Window{"Test", DesktopWindow::Mode::Offscreen};
    std::optional<RedrawCheck> m_Check;
};

TEST_F(PartialDrawTest, TheClassroomAsAPlayerFindsItLooksTheSameDrawnInPart) {
    Play();
    m_Pilot.ReturnToRoom();
    const Ref<Animator> bulb = Player::Find("HintButton/Bulb").Get<Animator>();
    ASSERT_TRUE(StepUntil([&] { return bulb->Speed() == 1; }, 100));
    ASSERT_EQ(Player::Find("PhoneButton/Handset").Get<Animator>()->Speed(), 1) << "the phone does not shake";

    // A window whose pixels are not whole units of the screen, so that every picture is filtered.
    m_Check.emplace(glm::ivec2(533, 947), false);
    const auto expectDrawnInPart = [&](const char* what, int atLeast) {
        SCOPED_TRACE(what);
        EXPECT_GE(m_Check->DrawnInPart(), atLeast);
        m_Check.emplace(glm::ivec2(533, 947), false);
    };
    // The bulb glows and the phone shakes; between them nothing changes.
    m_Pilot.Wait(3);
    expectDrawnInPart("the bulb and the phone", 40);

    // Items enough for the bag to scroll, and a drag along it.
    for (const char* item : {"M1_Key", "M1_Photo", "M1_OldPhone", "M1_Jacket", "M1_Water", "M1_LabKey", "M1_Coin",
                             "M1_Knob", "M1_Wrench"}) {
        Give(item);
    }
    m_Pilot.Wait(1);
    m_Check.emplace(glm::ivec2(533, 947), false);
    m_Pilot.Drag({560, 62}, {120, 62}, 30);
    m_Pilot.Wait(1);
    expectDrawnInPart("the bag scrolling", 20);

    // A close-up opens over the room and closes, and the phone slides in: they change most of the screen, and are
    // drawn whole or in part as it comes.
    m_Pilot.Tap("oddDesk");
    m_Pilot.Wait(1.5f);
    m_Pilot.CloseTop();
    m_Pilot.Wait(1);
    m_Pilot.PressButton("Window_Main.Btn_Phone");
    m_Pilot.Wait(1);
    EXPECT_GT(m_Check->Changed(), 30);
}

}  // namespace
}  // namespace Quenby
