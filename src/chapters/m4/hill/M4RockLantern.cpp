#include "chapters/m4/hill/M4RockLantern.h"

#include "engine/tween/Tweens.h"

namespace Quenby {

void M4RockLanternWall::Describe(Class<M4RockLanternWall>& c) {
    c.Field("from", &M4RockLanternWall::from).Field("to", &M4RockLanternWall::to);
}

void M4RockLantern::Describe(Class<M4RockLantern, LockBase>& c) {
    c.Field("m_BallInitPos", &M4RockLantern::m_BallInitPos)
        .Field("m_BgTrans", &M4RockLantern::m_BgTrans)
        .Field("m_Begin", &M4RockLantern::m_Begin)
        .Field("m_camera", &M4RockLantern::m_camera)
        .Field("m_GoalBalls", &M4RockLantern::m_GoalBalls)
        .Field("m_Balls", &M4RockLantern::m_Balls)
        .Field("m_Holes", &M4RockLantern::m_Holes)
        .Field("m_Walls", &M4RockLantern::m_Walls)
        .Field("m_BallRadius", &M4RockLantern::m_BallRadius)
        .Field("m_HoleReach", &M4RockLantern::m_HoleReach)
        .Field("m_RollSpeed", &M4RockLantern::m_RollSpeed)
        .Method("Btn_ReStart", &M4RockLantern::Btn_ReStart);
}

TiltMaze M4RockLantern::Maze() const {
    TiltMaze maze{.ballRadius = m_BallRadius, .holeReach = m_HoleReach};
    for (const M4RockLanternWall& wall : m_Walls) maze.walls.push_back({wall.from, wall.to});
    for (const Ref<M4RockLanternHole>& hole : m_Holes) maze.holes.push_back(hole->GetObject().LocalPosition());
    return maze;
}

void M4RockLantern::CloseInit() {
    LockBase::CloseInit();
    SetUp();
}

void M4RockLantern::OpenInit() {
    LockBase::OpenInit();
    ActiveObject(m_Balls, false);
    ActiveObject(m_GoalBalls, true);
}

void M4RockLantern::SetUp() {
    m_State = {};
    m_Rolled.reset();
    for (int i = 0; i < m_Balls.Count(); ++i) {
        Tweens::Kill(m_Balls[i]);
        m_GoalBalls[i]->SetActive(false);
        m_Balls[i]->SetLocalPosition(m_BallInitPos[i]->LocalPosition());
        m_Balls[i]->SetActive(true);
        m_Holes[i]->m_Complete = false;
        m_State.balls.push_back(m_BallInitPos[i]->LocalPosition());
        m_State.filled.push_back(-1);
    }
}

void M4RockLantern::ReStart() {
    isStart = true;
    m_BgTrans->SetAngle(0);
    SetUp();
}

bool M4RockLantern::IsRolling() const {
    return !m_Rolled || std::ranges::any_of(m_Balls, [](const Ref<Object>& ball) { return Tweens::IsTweening(ball); });
}

void M4RockLantern::Update() {
    if (!AcceptsInput() || m_State.balls.empty()) return;
    const Side lowest = LowestSide(m_BgTrans->Angle());
    if (m_Rolled != lowest) RollTo(lowest);
}

void M4RockLantern::RollTo(Side lowest) {
    // A ball still on its way from the last tilt gets there at once: the rules know only balls at rest.
    for (const Ref<Object>& ball : m_Balls) Tweens::Complete(ball);
    const TiltState before = m_State;
    m_State = Roll(Maze(), m_State, lowest);
    m_Rolled = lowest;
    for (int ball = 0; ball < m_Balls.Count(); ++ball) {
        const Vec2 to = m_State.balls[ball];
        const float distance = glm::length(to - before.balls[ball]);
        if (distance <= 0) continue;
        const int hole = m_State.filled.IndexOf(ball);
        const bool drops = hole >= 0 && before.filled[hole] < 0;
        Tween roll = Tweens::MoveLocal(m_Balls[ball], to, distance / m_RollSpeed).SetEase(Ease::Linear);
        if (drops)
            roll.OnComplete({this, [this, ball, hole] {
                                 m_Balls[ball]->SetActive(false);
                                 m_Holes[hole]->m_Complete = true;
                                 Goal(hole);
                             }});
    }
}

void M4RockLantern::Goal(int hole) {
    m_GoalBalls[hole]->SetActive(true);
    PlayEffectIfSet(m_soundName);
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
    m_Owed += degrees;
    return 1;
}

void M4RockLanternDrag::Update() {
    if (m_Owed == 0) return;
    if (!m_Game->AcceptsInput()) {
        m_Owed = 0;
        return;
    }
    const float turn = std::clamp(m_Owed, -m_RotateSpeed, m_RotateSpeed);
    m_Game->RotateBg(turn);
    m_Owed -= turn;
}

void M4RockLanternHole::Describe(Class<M4RockLanternHole, Component>& c) {
    c.Field("m_Index", &M4RockLanternHole::m_Index).Field("m_Game", &M4RockLanternHole::m_Game);
}

}  // namespace Quenby
