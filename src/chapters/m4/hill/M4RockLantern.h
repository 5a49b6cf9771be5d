#pragma once

#include "chapters/m4/hill/TurnDrag.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class M4RockLanternHole;

/// A maze that is turned until a ball has rolled into every hole. Its lists are equally long.
class M4RockLantern : public LockBase {
public:
    static void Describe(Class<M4RockLantern, LockBase>& c);

    void Btn_ReStart() { ReStart(); }
    void ReStart();
    void GameOver() { isStart = false; }
    /// That hole has caught a ball.
    void Goal(int hole);
    void CheckVictory();
    void RotateBg(float angle) { m_BgTrans->Rotate(angle); }

    bool isStart = false;
    Objects m_BallInitPos;
    /// The frame. The balls, walls and holes are below it, so that no turn can sweep a ball through a wall.
    Ref<Object> m_BgTrans;
    /// Carried by the template, and read by nothing: the drag measures its turns itself.
    Vec2 m_Begin{0};
    Ref<Camera> m_camera;
    /// Each shows once its hole is filled.
    Objects m_GoalBalls;
    /// Their objects are named "Ball".
    List<Ref<RigidBody>> m_Balls;
    List<Ref<M4RockLanternHole>> m_Holes;
};

/// The maze's handle.
class M4RockLanternDrag : public TurnDrag {
public:
    static void Describe(Class<M4RockLanternDrag, TurnDrag>& c);

    Ref<M4RockLantern> m_Game;
    /// The most degrees that one step of a drag turns it.
    float m_RotateSpeed = 5;
    /// Read by nothing.
    float m_lastAngle = 0;

protected:
    float Sweep(float degrees) override;
};

/// Swallows the first ball that enters the trigger beside it.
class M4RockLanternHole : public Component, public TriggerHandler {
public:
    static void Describe(Class<M4RockLanternHole, Component>& c);

    void OnTriggerEnter(Collider& other) override;

    int m_Index = 0;
    Ref<M4RockLantern> m_Game;
    bool m_Complete = false;
};

}  // namespace Quenby
