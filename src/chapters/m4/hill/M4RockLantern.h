#pragma once

#include <optional>

#include "chapters/m4/hill/TurnDrag.h"
#include "chapters/m4/hill/rules/TiltMaze.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class M4RockLanternHole;

/// A tray that is turned until a ball has rolled into every hole. The balls roll under the physics, against the walls
/// that the tray carries; the tray is built so that, turned by a quarter turn, every ball comes to rest where the
/// maze's rules say, and so a player can plan each tilt. An unsolved tray keeps whatever the physics left until a
/// restart. Its lists are equally long.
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

    /// The maze as its rules see it, read from the tray's colliders: its solid chains, its holes' triggers, and the
    /// balls' size.
    TiltMaze Maze() const;
    /// Where the balls lie now, in the tray's own units, and which hole holds which of them.
    TiltState State() const;
    /// Whether a ball is still moving.
    bool IsRolling() const;

    bool isStart = false;
    Objects m_BallInitPos;
    /// The tray. The balls, walls and holes are below it, so that no turn can sweep a ball through a wall.
    Ref<Object> m_BgTrans;
    /// Carried by the template, and read by nothing: the drag measures its turns itself.
    Vec2 m_Begin{0};
    Ref<Camera> m_camera;
    /// Each shows once its hole is filled.
    Objects m_GoalBalls;
    /// Their objects are named "Ball".
    List<Ref<RigidBody>> m_Balls;
    List<Ref<M4RockLanternHole>> m_Holes;

protected:
    /// Every hole holds its ball.
    void OpenInit() override;

private:
    /// Maps the tray's descendants into its own upright units.
    Affine ToTray(const Object& object) const;
};

/// The maze's handle. A drag turns the tray as far round its centre as the pointer goes, though never faster than
/// `m_RotateSpeed` a frame: what a quick drag sweeps beyond that is turned on the frames after.
class M4RockLanternDrag : public TurnDrag {
public:
    static void Describe(Class<M4RockLanternDrag, TurnDrag>& c);

    /// Whether the tray has yet to catch up with the pointer.
    bool IsTurning() const { return m_Owed != 0; }

    Ref<M4RockLantern> m_Game;
    /// The most degrees that the tray turns in one frame.
    float m_RotateSpeed = 5;
    /// Read by nothing.
    float m_lastAngle = 0;

protected:
    float Sweep(float degrees) override;
    void Update() override;

private:
    /// Swept by the pointer, not yet turned.
    float m_Owed = 0;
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
