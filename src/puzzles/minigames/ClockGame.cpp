/*
 * Lets clock hands be dragged and opens the lock when each one shows its key. A drag turns the
 * pointer's angle into a position index, and letting go makes the game compare the hands with
 * m_Key. The hands are dead until m_PreOp is done, and again once the opening plays.
 */
#include "puzzles/minigames/ClockGame.h"

namespace Quenby {
namespace {

constexpr float kPause = 0.3f;
constexpr float kChatDelay = 0.8f;

}  // namespace

void ClockGame::Describe(Class<ClockGame, LockBase>& c) {
    c.Field("m_PreOp", &ClockGame::m_PreOp)
        .Field("m_Key", &ClockGame::m_Key)
        .Field("m_Drags", &ClockGame::m_Drags)
        .Field("m_EndChatID", &ClockGame::m_EndChatID, Names::Paragraph)
        .Method("ActiveGame", &ClockGame::ActiveGame);
}

void ClockGame::CloseInit() {
    if (IsMissing(m_PreOp)) EnableHands(false);
    LockBase::CloseInit();
}

void ClockGame::Open() {
    LockBase::Open();
    ActiveGame();
}

void ClockGame::ActiveGame() {
    // AcceptsInput keeps a late call from reviving the hands of a lock that takes no input.
    if (AcceptsInput() && !IsMissing(m_PreOp)) EnableHands(true);
}

void ClockGame::EnableHands(bool enabled) const {
    for (const Ref<ClockDrag>& hand : m_Drags) hand->SetEnabled(enabled);
}

void ClockGame::CheckVictory() {
    for (int hand = 0; hand < m_Drags.Count(); ++hand) {
        // Hand and key are paired by list position, so m_Key needs an entry for each hand.
        if (m_Drags[hand]->GetResult() != m_Key[hand]) return;
    }
    OpenAfter(kPause, Blocker::UI);
}

void ClockGame::PlayOpening() {
    GiveRewards();
    EnableHands(false);
    After(kChatDelay, [this] { StartChatIfSet(m_EndChatID); });
}

void ClockDrag::Describe(Class<ClockDrag, DragBase>& c) {
    c.Field("m_Origin", &ClockDrag::m_Origin)
        .Field("m_StandardAxis", &ClockDrag::m_StandardAxis)
        .Field("m_Scale", &ClockDrag::m_Scale)
        .Field("m_Par", &ClockDrag::m_Par)
        .Field("m_CurrentIndex", &ClockDrag::m_CurrentIndex);
}

void ClockDrag::OnDrag(const PointerEvent& event) {
    const float angle = NormalizeAngle(AngleOf(PointerInParent(event) - m_Origin) - AngleOf(m_StandardAxis));
    // With 12 positions, an angle of 95 gives 95 / 30, cut to 3: the hand turns to 90 and
    // GetResult reads 12 - 3 = 9. The remainder turns an index of 12 into 0.
    m_CurrentIndex = static_cast<int>(angle / PerAngle()) % Positions();
    m_trans->SetAngle(PerAngle() * static_cast<float>(m_CurrentIndex));
}

void ClockDrag::OnEndDrag(const PointerEvent& event) {
    LogInfo("{}", m_CurrentIndex);
    (m_Par ? m_Par : GetObject().GetInParent<ClockGame>())->CheckVictory();
}

}  // namespace Quenby
