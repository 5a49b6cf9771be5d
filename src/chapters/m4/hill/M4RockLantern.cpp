#include "chapters/m4/hill/M4RockLantern.h"

namespace Quenby {

void M4RockLantern::Describe(Class<M4RockLantern, LockBase>& c) {
    c.Field("m_BallInitPos", &M4RockLantern::m_BallInitPos)
        .Field("m_BgTrans", &M4RockLantern::m_BgTrans)
        .Field("m_Begin", &M4RockLantern::m_Begin)
        .Field("m_camera", &M4RockLantern::m_camera)
        .Field("m_GoalBalls", &M4RockLantern::m_GoalBalls)
        .Field("m_Balls", &M4RockLantern::m_Balls)
        .Field("m_Holes", &M4RockLantern::m_Holes)
        .Method("Btn_ReStart", &M4RockLantern::Btn_ReStart);
}

void M4RockLantern::ReStart() {
    isStart = true;
    m_BgTrans->SetAngle(0);
    for (int i = 0; i < m_Balls.Count(); ++i) {
        m_GoalBalls[i]->SetActive(false);
        Object& ball = m_Balls[i]->GetObject();
        ball.SetPosition(m_BallInitPos[i]->Position());
        ball.SetActive(true);
        m_Holes[i]->m_Complete = false;
    }
}

void M4RockLantern::Goal(int hole) {
    m_GoalBalls[hole]->SetActive(true);
    CheckVictory();
}

void M4RockLantern::CheckVictory() {
    if (!std::ranges::all_of(m_Holes, [](const auto& hole) { return hole->m_Complete; })) return;
    LogInfo("过了");
    LockOpen();
}

void M4RockLanternDrag::Describe(Class<M4RockLanternDrag, TurnDrag>& c) {
    c.Field("m_Game", &M4RockLanternDrag::m_Game).Field("m_RotateSpeed", &M4RockLanternDrag::m_RotateSpeed);
}

float M4RockLanternDrag::Sweep(float degrees) {
    const float share = std::abs(degrees) > m_RotateSpeed ? m_RotateSpeed / std::abs(degrees) : 1;
    m_Game->RotateBg(degrees * share);
    return share;
}

void M4RockLanternHole::Describe(Class<M4RockLanternHole, Component>& c) {
    c.Field("m_Index", &M4RockLanternHole::m_Index).Field("m_Game", &M4RockLanternHole::m_Game);
}

void M4RockLanternHole::OnTriggerEnter(Collider& other) {
    if (m_Complete || other.Name() != "Ball") return;
    m_Complete = true;
    other.GetObject().SetActive(false);
    m_Game->Goal(m_Index);
}

}  // namespace Quenby
