#include "chapters/m4/hill/M4RockLantern.h"

namespace Quenby {
namespace {

/// Slower than this, a ball counts as at rest: in a second it would not move a quarter of its width.
constexpr float kRestingSpeed = 8;

const Collider& ColliderOf(const RigidBody& ball) { return *ball.GetObject().Get<Collider>(); }

}  // namespace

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

Affine M4RockLantern::ToTray(const Object& object) const {
    return m_BgTrans->LocalToWorld().Inverse() * object.LocalToWorld();
}

TiltMaze M4RockLantern::Maze() const {
    TiltMaze maze;
    for (const Ref<ChainCollider>& chain : m_BgTrans->GetAllInChildren<ChainCollider>(false)) {
        if (chain->IsTrigger()) continue;
        const ColliderForm form = chain->Form().Mapped(ToTray(chain->GetObject()));
        for (int i = 1; i < form.points.Count(); ++i) maze.walls.push_back({form.points[i - 1], form.points[i]});
    }
    if (!m_Balls.empty())
        maze.ballRadius = ColliderOf(*m_Balls.front()).Form().Mapped(ToTray(m_Balls.front()->GetObject())).radius;
    // A ball drops once it overlaps the trigger; the trigger is what the rules call the hole's reach, less the ball.
    for (const Ref<M4RockLanternHole>& hole : m_Holes) {
        const Object& object = hole->GetObject();
        const ColliderForm mouth = object.Get<Collider>()->Form().Mapped(ToTray(object));
        maze.holes.push_back(mouth.points.front());
        maze.holeReach = mouth.radius + maze.ballRadius;
    }
    return maze;
}

TiltState M4RockLantern::State() const {
    const TiltMaze maze = Maze();
    TiltState state{.filled = List<int>(m_Holes.Count(), -1)};
    for (int i = 0; i < m_Balls.Count(); ++i) {
        const Vec2 at = ColliderOf(*m_Balls[i]).Form().Mapped(ToTray(m_Balls[i]->GetObject())).points.front();
        state.balls.push_back(at);
        if (m_Balls[i]->GetObject().ActiveSelf()) continue;
        // A ball is put away where it met a hole's trigger, so the full hole nearest it is the one that holds it.
        int nearest = -1;
        for (int hole = 0; hole < m_Holes.Count(); ++hole) {
            if (!m_Holes[hole]->m_Complete || state.filled[hole] >= 0) continue;
            if (nearest < 0 || glm::distance(at, maze.holes[hole]) < glm::distance(at, maze.holes[nearest]))
                nearest = hole;
        }
        if (nearest < 0) continue;
        state.filled[nearest] = i;
        state.balls[i] = maze.holes[nearest];
    }
    return state;
}

bool M4RockLantern::IsRolling() const {
    return std::ranges::any_of(m_Balls, [](const Ref<RigidBody>& ball) {
        return ball->GetObject().ActiveInHierarchy() && glm::length(ball->Velocity()) > kRestingSpeed;
    });
}

void M4RockLantern::OpenInit() {
    LockBase::OpenInit();
    for (const Ref<RigidBody>& ball : m_Balls) ball->GetObject().SetActive(false);
    ActiveObject(m_GoalBalls, true);
}

void M4RockLantern::ReStart() {
    isStart = true;
    m_BgTrans->SetAngle(0);
    for (int i = 0; i < m_Balls.Count(); ++i) {
        m_GoalBalls[i]->SetActive(false);
        Object& ball = m_Balls[i]->GetObject();
        ball.SetPosition(m_BallInitPos[i]->Position());
        // A ball keeps its speed while it is put away, and one that fell into a hole at speed would carry it out of
        // the start, dealing the tray otherwise than at first.
        m_Balls[i]->SetVelocity(Vec2(0));
        ball.SetActive(true);
        m_Holes[i]->m_Complete = false;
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

void M4RockLanternHole::OnTriggerEnter(Collider& other) {
    if (m_Complete || other.Name() != "Ball") return;
    m_Complete = true;
    other.GetObject().SetActive(false);
    m_Game->Goal(m_Index);
}

}  // namespace Quenby
