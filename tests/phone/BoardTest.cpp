/*
 * Drives the phone's clue board by simulated taps and checks what is shown, what is saved and how
 * many prizes are granted. The fixture's constructor taps the tile that delivers five clues. Pairs
 * of clues give the inferences 3_51 and 3_52, and these two together give the result R3001. Within
 * a test, later expectations build on the progress saved by earlier taps.
 */
#include "game/flow/MissionManager.h"
#include "game/operations/OperationBase.h"
#include "phone/PhoneTest.h"
#include "phone/phone/PhoneClueWindow.h"

namespace Quenby {
namespace {

class BoardTest : public PhoneTest {
protected:
    BoardTest() { m_Pilot.TapAndSettle("M3_1_Study/Clues"); }

    static PhoneClueWindow& Board() { return *Phone().m_PhoneClueWindow; }
    static std::string BarContents() {
        std::string ids;
        // A slot counts as filled when it has a clue and its icon is enabled; otherwise it reads
        // "-". A space follows every entry, so expected strings end in one.
        for (const auto& slot : Player::Find("Clues/Slots").GetAllInChildren<SelectClueItem>()) {
            ids += slot->m_Info && slot->m_Icon->Enabled() ? slot->m_Info->ID + " " : "- ";
        }
        return ids;
    }
    void GainBothInferences() {
        PhonePilot::Reason(m_Pilot, {"3_2", "3_1"});
        PhonePilot::Reason(m_Pilot, {"3_3", "3_5"});
    }
};

TEST_F(BoardTest, AClueIsReadOnceItsDialogueHasEnded) {
    EXPECT_TRUE(DataMgr::IsDo("GetMission3AllClue"));
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kCluePage);
    EXPECT_EQ(TextOf("OpenClues/Count"), "5/5");
    Tap("OpenClues");
    PhoneClue& card = *Board().m_ClueList[0];
    EXPECT_FALSE(card.m_CompoundTrigger->GetObject().ActiveSelf());
    m_Pilot.Tap(card.GetObject());
    m_Pilot.Wait(0.5f);
    EXPECT_EQ(TextOf("Detail/Title"), "The odd desk");
    Tap("Detail/Back");
    // Opening and leaving the detail is not enough: the red light stays on until the dialogue that
    // follows has ended.
    EXPECT_TRUE(card.m_RedLight->Enabled());
    ExpectDialogue("How odd.");
    EXPECT_FALSE(card.m_RedLight->Enabled());
    EXPECT_TRUE(GameDataManager::ClueIsDO("3_1"));
}

TEST_F(BoardTest, WrongAndRepeatedReasoningGetTheirAnswers) {
    PhonePilot::TryReasoning(m_Pilot, {"3_2"});
    EXPECT_EQ(TextOf("Toast/Word"), "Pick at least two cards.");
    EXPECT_EQ(BarContents(), "3_2 - - - ");

    PhonePilot::TryReasoning(m_Pilot, {"3_1", "3_2", "3_3"});
    ExpectDialogue("does not fit");
    EXPECT_EQ(BarContents(), "- - - - ");
    EXPECT_FALSE(DataMgr::IsDo("WatchChatT3_Wrong"));

    // Indexes 2, 0, 1 are the cards 3_3, 3_1, 3_2. The bar fills in the order of the taps, and
    // taking out the first card moves the others left.
    for (const int card : {2, 0, 1}) {
        m_Pilot.Tap(Board().m_ClueList[card]->m_CompoundTrigger->GetObject());
        m_Pilot.Wait(0.5f);
    }
    EXPECT_EQ(BarContents(), "3_3 3_1 3_2 - ");
    m_Pilot.Tap(Board().m_CompoundList[0]->GetObject());
    EXPECT_EQ(BarContents(), "3_1 3_2 - - ");

    // Closing the phone over the new inference does not lose it.
    Tap("Reason");
    // The inference is not saved yet at this point. Closing the phone must still grant it, but as
    // unread, hence Get_3_51 is set while InferenceIsDO stays false.
    EXPECT_FALSE(GameDataManager::HaveInference("3_51"));
    PhonePilot::ClosePhone(m_Pilot);
    EXPECT_TRUE(DataMgr::IsDo("Get_3_51"));
    EXPECT_FALSE(GameDataManager::InferenceIsDO("3_51"));

    PhonePilot::TryReasoning(m_Pilot, {"3_1", "3_2"});
    ExpectDialogue("already");
    EXPECT_EQ(Board().m_InferenceList.Count(), 1);
}

TEST_F(BoardTest, InferencesGiveTheResultAndEachEndOperationFiresOnce) {
    GainBothInferences();
    EXPECT_TRUE(DataMgr::IsDo("GetMission3AllInference"));
    EXPECT_EQ(CountPrizes(), 0);
    PhonePilot::Reason(m_Pilot, {"3_52", "3_51"});
    m_Pilot.Settle();
    EXPECT_TRUE(GameDataManager::ResultIsDo("R3001"));
    EXPECT_TRUE(DataMgr::IsDo("T3_OnClose"));
    // The result completes just the first end operation. The second waits until Play() sets the
    // chapter up again, which brings the prizes to 2, and a repeated reasoning adds none.
    EXPECT_FALSE(DataMgr::IsDo("T3_OnSecondClose"));

    Play();
    EXPECT_TRUE(Board().m_Result);
    EXPECT_EQ(CountPrizes(), 2) << "the second fires at the chapter's set-up";
    PhonePilot::TryReasoning(m_Pilot, {"3_51", "3_52"});
    ExpectDialogue("already");
    m_Pilot.Settle();
    EXPECT_EQ(CountPrizes(), 2);
}

TEST_F(BoardTest, AnEndOperationThatWasDoneMeanwhileDoesNotRunAgain) {
    // With the keys saved beforehand, the operations count as done although no prize was granted,
    // so the count must stay 0.
    for (const char* key : {"T3_OnClose", "T3_OnSecondClose", "Get_R3001"}) DataMgr::SaveDo(key);
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kCluePage);
    m_Pilot.Settle();
    EXPECT_EQ(CountPrizes(), 0);
}

TEST_F(BoardTest, AnOpenDetailLeavesNothingInTheNextChapter) {
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kCluePage);
    Tap("OpenClues");
    m_Pilot.Tap(Board().m_ClueList[0]->GetObject());
    m_Pilot.Wait(0.5f);
    MissionManager::Instance().OpenMission(MissionName::Mission1, true);
    m_Pilot.Settle();
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kCluePage);
    m_Pilot.Settle();
    EXPECT_TRUE(GameDataManager::GetArcClues().empty());
    EXPECT_FALSE(DataMgr::IsDo("WatchChatT3_Thought"));
}

TEST_F(BoardTest, RandomTapsInThePhoneBreakNothing) {
    m_Pilot.TapAndSettle("M3_1_Study/Mail");
    Tap("TwoChats");
    // Fixed seeds make a failing run repeatable, and seed % 3 visits pages 1, 2, 0 in turn.
    // Outside the phone, taps are limited to the chat window.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        PhonePilot::OpenPage(m_Pilot, static_cast<int>(seed % 3));
        m_Pilot.Monkey(60, seed, [](const Object& object) {
            return object.IsWithin(Phone().GetObject()) ? object.Name() != "ToTitle"
                                                        : object.Path().find("Window_Chat") != std::string::npos;
        });
    }
    m_Pilot.ReturnToRoom();
    // Holds when exactly one of the two sums is above zero: both positive or both zero would fail.
    EXPECT_EQ(GameDataManager::GetSumSense() > 0, GameDataManager::GetSumSensibility() == 0);
    GainBothInferences();
    EXPECT_TRUE(DataMgr::IsDo("GetMission3AllInference"));
}

}  // namespace
}  // namespace Quenby
