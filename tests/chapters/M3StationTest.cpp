#include <cstdlib>

#include <gtest/gtest.h>

#include "ChapterTest.h"
#include "chapters/m3/Billboard.h"
#include "chapters/m3/M3_2_Trunk.h"
#include "chapters/m3/Mission3.h"
#include "chapters/m3/StationOperations.h"
#include "chapters/m3/TerminalLocks.h"
#include "drive/Script.h"

namespace Quenby {
namespace {

class M3StationTest : public ChapterTest {
protected:
    M3StationTest() : ChapterTest(3) {}

    void TypeDigits(std::string_view digits) {
        for (const char digit : digits) m_Pilot.TapAndSettle(std::string("key") + digit);
    }
};

TEST_F(M3StationTest, TheFirstHalfPlaysThroughByPointerToTheStaffGate) {
    BeginIn("M3_1_Tramcar1", {});
    Script script(m_Pilot, m_Seed);
    if (const char* folder = std::getenv("QUENBY_GALLERY")) script.Run(fmt::format("gallery {}", folder));
    script.Run("steps 3 M3_2_Trunk M3_4_Card");
    EXPECT_TRUE(DataMgr::IsDo("M3_4_Card"));
    EXPECT_EQ(Pilot::Room(), "M3_4_Platform2");
}

TEST_F(M3StationTest, TheTrunksDialsStandAfterARestartAsTheyDidWhenSolved) {
    const auto expectAnswerOnTop = [] {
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
    EXPECT_FALSE(InChapter<Mission3>().m_MapButton->ActiveSelf());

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
    EXPECT_EQ(numbers(), "2346");
    EXPECT_EQ(lines(), 5);

    m_Pilot.Tap("stop5");
    EXPECT_FALSE(Player::CanTap(Player::Find("stop4")));
    m_Pilot.Wait(1.1f);
    EXPECT_EQ(numbers(), "");
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(board.m_TriggerTexts[5]->GetColor(), board.m_TextColors[0]);

    Taps({"stop0"});
    m_Pilot.ReturnToRoom();
    EXPECT_EQ(numbers(), "");
}

TEST_F(M3StationTest, AWrongPasswordClearsItselfButAWrongStaffNumberStays) {
    BeginIn("M3_4_Platform2", {"M3_4_Fuse", "M3_3_Billboard", "M3_2_Wallet", "M3_11_Stubs", "M3_11_List"});
    const M3_4_ComputerPsw& password = InChapter<M3_4_ComputerPsw>();
    Taps({"terminal", "login"});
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
    EXPECT_EQ(card.m_PswTexts[0]->GetText(), "51280409-06");
    EXPECT_FALSE(card.m_Value());
    Taps({"extra"});
    TypeDigits("5128040907");
    EXPECT_TRUE(card.m_Value());
}

TEST_F(M3StationTest, TheFishSwimUntilTheTroughIsDrained) {
    BeginIn("M3_12_Toilet1", {"M3_12_Valves"}, {"M3_Plunger"});
    const Object& fish = *InChapter<M3_FishMove>().m_FishTrans[0];
    const auto fishMoves = [&] {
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
    EXPECT_TRUE(Player::FindAll("fish0").empty());
    EXPECT_FALSE(Player::FindAll("leaves").empty());
}

}  // namespace
}  // namespace Quenby
