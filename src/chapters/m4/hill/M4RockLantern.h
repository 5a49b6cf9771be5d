#pragma once

#include "chapters/m4/hill/TurnDrag.h"
#include "chapters/m4/hill/rules/TiltMaze.h"
#include "engine/render/Camera.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class M4RockLanternHole;

/// A wall of the maze, in the tray's own units.
struct M4RockLanternWall {
    static void Describe(Class<M4RockLanternWall>& c);

    Vec2 from{0}, to{0};
};

/// A tray that is turned until a ball has rolled into every hole. Where the balls roll is the maze's rules; this
/// shows them, and rolls the balls again whenever another side of the tray comes to be the lowest. Its lists are
/// equally long.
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

    /// The maze as its rules see it, from the template.
    TiltMaze Maze() const;
    const TiltState& State() const { return m_State; }
    /// The side that the balls last rolled towards; none before they first have.
    std::optional<Side> Rolled() const { return m_Rolled; }
    /// Whether a ball is still on its way.
    bool IsRolling() const;

    bool isStart = false;
    Objects m_BallInitPos;
    /// The tray. The balls, walls and holes are below it, and turn with it.
    Ref<Object> m_BgTrans;
    /// Carried by the template, and read by nothing: the drag measures its turns itself.
    Vec2 m_Begin{0};
    Ref<Camera> m_camera;
    /// Each shows once its hole is filled.
    Objects m_GoalBalls;
    Objects m_Balls;
    List<Ref<M4RockLanternHole>> m_Holes;
    List<M4RockLanternWall> m_Walls;
    float m_BallRadius = 16;
    /// How near a hole's centre a ball's way must pass for it to drop in.
    float m_HoleReach = 20;
    /// Units a second.
    float m_RollSpeed = 700;

protected:
    void CloseInit() override;
    /// Every hole holds its ball.
    void OpenInit() override;
    void Update() override;

private:
    /// Puts the balls where they start, not yet rolled.
    void SetUp();
    void RollTo(Side lowest);

    TiltState m_State;
    /// None until the balls have first rolled.
    std::optional<Side> m_Rolled;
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

/// A hole of the maze, where its object stands.
class M4RockLanternHole : public Component {
public:
    static void Describe(Class<M4RockLanternHole, Component>& c);

    int m_Index = 0;
    Ref<M4RockLantern> m_Game;
    bool m_Complete = false;
};

}  // namespace Quenby
