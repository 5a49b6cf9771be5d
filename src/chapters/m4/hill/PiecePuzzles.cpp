/*
 * Puzzles whose pieces are restored from the save in Init, then moved by taps or drags and judged
 * against a key. Each piece has a saved value of its own, and the puzzle's own key holds the
 * verdict. For the eyes and the balls, a tap steps one piece, saves it, writes the verdict and
 * only then asks the check operation, so that order must stay. Petals turn freely while they are
 * dragged, and reach the save only through CheckVictory.
 */
#include "chapters/m4/hill/PiecePuzzles.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/operations/LinkedOperations.h"
#include "puzzles/locks/WheelLock.h"

namespace Quenby {
namespace {

constexpr float kEyeMoveTime = 0.1f;

// Piece 1 of a puzzle saved under "X" has the key "X_1". Changing this form would orphan the
// pieces in existing saves.
std::string PieceKey(const std::string& puzzleKey, int piece) { return fmt::format("{}_{}", puzzleKey, piece); }

// A check that is still playing counts as finished, so no tap can change the pieces between the
// solution and its reward.
bool IsFinished(const OperationCheck3& check) { return check.m_Value() > 0 || check.IsRunning(); }

/// The last move is saved before its check has played, and a quit may come between the two.
void ResumeCheck(const Component& puzzle, const Ref<OperationCheck3>& check) {
    if (check->IsReady()) ResumeLinked(puzzle, {check});
}

}  // namespace

// `m_EyesIndex` is not bound here, because Init takes an empty list to mean that it has not run
// yet.
void IshiEye::Describe(Class<IshiEye, BagPopBase>& c) {
    c.Field("m_CompleteOp", &IshiEye::m_CompleteOp)
        .Field("m_CompleteSound", &IshiEye::m_CompleteSound, Names::Sound)
        .Field("OpName", &IshiEye::OpName)
        .Field("m_Triggers", &IshiEye::m_Triggers)
        .Field("m_EyesTrans", &IshiEye::m_EyesTrans)
        .Field("m_MaxKey", &IshiEye::m_MaxKey)
        .Field("m_EyePos", &IshiEye::m_EyePos)
        .Field("m_Key", &IshiEye::m_Key);
}

void IshiEye::Init(const Strings& paramters) {
    BagPopBase::Init(paramters);
    // A second call must not add the listeners again, or one tap would step an eye twice.
    if (!m_EyesIndex.empty()) return;
    m_EyesIndex.assign(kEyes, 0);
    for (int eye = 0; eye < kEyes; ++eye) {
        m_Triggers[eye]->GetObject().GetOrAdd<Button>().onClick.AddListener({this, [this, eye] { ClickEyes(eye); }});
        PosCheck(eye);
    }
    ResumeCheck(*this, m_CompleteOp);
}

// The saved number counts through the positions of both eyes. With `m_MaxKey` 4, eye 1 owns 4 to
// 7, so a saved 6 gives index 2. The default of -1 lies below every eye's range, so an eye without
// a save keeps index 0 and stays where it was drawn.
void IshiEye::PosCheck(int eye) {
    const int first = eye * m_MaxKey;
    const int saved = GetInt(PieceKey(OpName, eye), -1);
    if (saved < first || saved >= first + m_MaxKey) return;
    m_EyesIndex[eye] = saved - first;
    m_EyesTrans[eye]->SetLocalPosition(m_EyePos[saved]);
}

void IshiEye::ClickEyes(int eye) {
    if (IsFinished(*m_CompleteOp)) return;
    m_EyesIndex[eye] = NextValue(m_EyesIndex[eye], m_MaxKey);
    const int place = m_EyesIndex[eye] + eye * m_MaxKey;
    // A second tap may come while the eye is still moving; the old move would otherwise pull
    // against the new one.
    Tweens::Kill(m_EyesTrans[eye]);
    Tweens::MoveLocal(m_EyesTrans[eye], m_EyePos[place], kEyeMoveTime);
    LogInfo("Index : {}", m_EyesIndex[eye]);
    SaveInt(PieceKey(OpName, eye), place);
    OutCheck();
    if (m_CompleteOp->CheckComplete2()) PlayEffectIfSet(m_CompleteSound);
}

void M4TempleBall::Describe(Class<M4TempleBall, GameBase>& c) {
    c.Field("m_OpName", &M4TempleBall::m_OpName)
        .Field("m_PreOp", &M4TempleBall::m_PreOp)
        .Field("m_PreChatID", &M4TempleBall::m_PreChatID, Names::Paragraph)
        .Field("m_PreTopTipID", &M4TempleBall::m_PreTopTipID, Names::Text)
        .Field("m_CompleteOp", &M4TempleBall::m_CompleteOp)
        .Field("m_CompleteSound", &M4TempleBall::m_CompleteSound, Names::Sound)
        .Field("m_Key", &M4TempleBall::m_Key)
        .Field("m_MaxKey", &M4TempleBall::m_MaxKey)
        .Field("m_Imgs", &M4TempleBall::m_Imgs)
        .Field("m_Imgs2", &M4TempleBall::m_Imgs2)
        .Field("m_Sprs", &M4TempleBall::m_Sprs)
        .Method("Btn_Click", &M4TempleBall::Btn_Click);
}

void M4TempleBall::Init() {
    // Another pass would append to `m_MyKey` again, and a list longer than `m_Key` can never equal
    // it.
    if (m_Init) return;
    GameBase::Init();
    for (int ball = 0; ball < m_Key.Count(); ++ball) {
        const int saved = GetInt(PieceKey(m_OpName, ball));
        // The value picks a picture from `m_Sprs`, so anything outside 0 to `m_MaxKey` - 1 falls
        // back to the first one.
        m_MyKey.push_back(saved >= 0 && saved < m_MaxKey ? saved : 0);
        ShowBall(ball);
    }
    ResumeCheck(*this, m_CompleteOp);
}

void M4TempleBall::ShowBall(int ball) {
    const Shared<Sprite>& picture = m_Sprs[m_MyKey[ball]];
    m_Imgs[ball]->SetSprite(picture);
    if (!m_Imgs2.empty()) m_Imgs2[ball]->SetSprite(picture);
}

void M4TempleBall::Btn_Click(int ball) {
    if (IsFinished(*m_CompleteOp)) return;
    // This comes before any change, so a refused tap leaves both the balls and the save alone. An
    // empty `m_PreOp` asks for nothing.
    if (!m_PreOp.empty() && !IsDo(m_PreOp)) {
        return m_PreChatID.empty() ? ShowTopIfSet(m_PreTopTipID) : StartChat(m_PreChatID);
    }
    m_MyKey[ball] = NextValue(m_MyKey[ball], m_MaxKey);
    ShowBall(ball);
    SaveInt(PieceKey(m_OpName, ball), m_MyKey[ball]);
    OutCheck();
    if (m_CompleteOp->CheckComplete2()) PlayEffectIfSet(m_CompleteSound);
}

void M4TempleBall::OnDisable() {
    // Only a verdict that is not saved yet is written: a chapter that is being torn down hides the balls too, and by
    // then it has nothing left to write to.
    const bool isHidden = !GetObject().ActiveInHierarchy();
    // A key that holds neither "1" nor "0" is stale whatever the balls show.
    const bool isStale = GetString(m_OpName) != (m_MyKey == m_Key ? "1" : "0");
    if (isHidden && isStale && m_Init && m_CompleteOp && !IsFinished(*m_CompleteOp)) OutCheck();
}

// All angles are gathered and judged together before any petal is turned, so a rejected save
// cannot leave the flower half restored. A petal with no saved angle, or one that is not finite,
// enters the test with the angle it has now.
void M4057Bag::Init() {
    OperationBase::Init();
    List<float> angles;
    for (int petal = 0; petal < m_TriggerTrans.Count(); ++petal) {
        const std::string saved = GetString(PieceKey(m_OperationName, petal));
        const float angle = saved.empty() ? m_TriggerTrans[petal]->Angle() : GetFloat(PieceKey(m_OperationName, petal));
        angles.push_back(std::isfinite(angle) ? NormalizeAngle(angle) : m_TriggerTrans[petal]->Angle());
    }
    // A damaged save that would stack petals or swap two of them leaves the flower as it was drawn.
    if (!AreInOrder(angles)) return LogWarning("{}: the saved petals are out of order, and start afresh", Name());
    for (int petal = 0; petal < angles.Count(); ++petal) m_TriggerTrans[petal]->SetAngle(angles[petal]);
}

// Adds up the gaps from each petal to the next, the last one wrapping to the first. Petals at 0,
// 120 and 240 give 120 + 120 + 120 = 360, one lap. With the last two swapped the gaps are 240
// each, 720 in all, so the order is broken although every gap is wide enough. The slack absorbs
// float rounding.
bool M4057Bag::AreInOrder(const List<float>& angles) const {
    constexpr float kSlack = 0.01f;
    float lap = 0;
    for (int petal = 0; petal < angles.Count(); ++petal) {
        const float gap = NormalizeAngle(angles[(petal + 1) % angles.Count()] - angles[petal]);
        if (angles.Count() > 1 && gap + kSlack < m_PetalInterval) return false;
        lap += gap;
    }
    return angles.Count() < 2 || std::abs(lap - 360) < kSlack;
}

void M4057Bag::Describe(Class<M4057Bag, OperationBase>& c) {
    c.Field("m_TriggerTrans", &M4057Bag::m_TriggerTrans)
        .Field("m_KeyAngle", &M4057Bag::m_KeyAngle)
        .Field("m_Mistake", &M4057Bag::m_Mistake)
        .Field("m_PetalInterval", &M4057Bag::m_PetalInterval)
        .Field("m_CompleteSound", &M4057Bag::m_CompleteSound, Names::Sound)
        .Method("CheckVictory", &M4057Bag::CheckVictory);
}

// Measures the room to the neighbour on the side of the turn and cuts the turn to it. A petal at
// 10 with its neighbour at 50 and an interval of 15 has 40 - 15 = 25 degrees of room, so a delta
// of 30 takes it to 35. Room below zero counts as none, so a petal that is already too close stays
// put and is not pushed back.
float M4057Bag::RotatePetal(int index, float delta) {
    const int count = m_TriggerTrans.Count();
    const float way = delta > 0 ? 1 : -1;
    const float angle = m_TriggerTrans[index]->Angle();
    const float neighbour = m_TriggerTrans[(index + (delta > 0 ? 1 : count - 1)) % count]->Angle();
    const float room = NormalizeAngle(way * (neighbour - angle)) - m_PetalInterval;
    m_TriggerTrans[index]->SetAngle(angle + way * std::min(std::abs(delta), std::max(room, 0.f)));
    return angle;
}

bool M4057Bag::CheckPetal(int index) const {
    return std::abs(DeltaAngle(m_TriggerTrans[index]->Angle(), m_KeyAngle[index])) <= m_Mistake;
}

void M4057Bag::CheckVictory() {
    // Read before the new verdict overwrites it; otherwise the sound could not tell a fresh
    // solution from a repeated one.
    const bool wasRight = GetString(m_OperationName) == "1";
    bool isRight = true;
    for (int petal = 0; petal < m_TriggerTrans.Count(); ++petal) {
        // The loop does not stop at the first wrong petal, because every angle has to be saved.
        isRight &= CheckPetal(petal);
        SaveFloat(PieceKey(m_OperationName, petal), m_TriggerTrans[petal]->Angle());
    }
    SaveBool(m_OperationName, isRight);
    if (isRight && !wasRight) PlayEffectIfSet(m_CompleteSound);
}

void M4057Drag::Describe(Class<M4057Drag, TurnDrag>& c) {
    c.Field("m_4057", &M4057Drag::m_4057)
        .Field("m_Index", &M4057Drag::m_Index)
        .Field("m_OnRelease", &M4057Drag::m_OnRelease);
}

// Reports the whole sweep as used even when a neighbour stopped the petal. The start of the next
// sweep thus follows the pointer, and dragging back turns the petal at once, with no excess to
// undo first.
float M4057Drag::Sweep(float degrees) {
    m_4057->RotatePetal(m_Index, degrees);
    return 1;
}

void M4057Drag::OnEndDrag(const PointerEvent& event) {
    m_lastClick = PointerInParent(event);
    m_OnRelease.Invoke();
}

}  // namespace Quenby
