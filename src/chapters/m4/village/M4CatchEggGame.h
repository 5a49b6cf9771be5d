#pragma once

#include "engine/ui/Text.h"
#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class M4CatchEggGame;

/// A falling thing: an egg, or something that costs one.
class M4EggDrop : public Component {
public:
    static void Describe(Class<M4EggDrop, Component>& c) { c.Field("m_RangeY", &M4EggDrop::m_RangeY); }

    void InitDrop(bool isPunishment, M4CatchEggGame& game);
    void Drop(Vec2 start, float speed);
    /// Stops it, out of sight.
    void Park();
    bool CatchCheck() const;

    bool m_IsPunishMent = false;
    float m_Speed = 0;
    Ref<M4CatchEggGame> m_Game;
    /// How far above the catcher it counts as caught.
    float m_RangeY = 0;
    /// Falling.
    bool isActive = false;

protected:
    void FixedUpdate() override;
};

/// A button that moves the catcher for as long as it is held.
class M4CatchEggGameTrigger : public Component,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public PuzzleControl {
public:
    static void Describe(Class<M4CatchEggGameTrigger, Component>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<M4CatchEggGame> m_Game;
    /// Negative for left.
    float Hor = 0;
};

/// Catch enough eggs before the time is up. The catcher and the drops are measured in the same space.
class M4CatchEggGame : public LockBase {
public:
    using Drops = List<Ref<M4EggDrop>>;

    static void Describe(Class<M4CatchEggGame, LockBase>& c);

    void Close() override;
    void Btn_StartGame() { StartGame(); }
    void StartGame();
    void InputHor(float x) { m_Hor = glm::sign(x); }

    // For the drops.
    void Award();
    void Punish();
    void RecycleEgg(M4EggDrop& egg, bool withSound);
    void RecyclePunish(M4EggDrop& punishment);

    int m_Goal = 0;
    Ref<Text> m_EggNumText, m_TimeText;
    /// What the drops are cloned from.
    Ref<Object> m_EggObj, m_PunishObj;
    float m_TimeLimit = 0;
    /// These two are ranges, from x to y.
    Vec2 m_DropInterval{0}, m_DropSpeed{0};
    Ref<Object> m_DropContainer, m_PlayerTran, m_BirdTran;
    float m_PlayerHalfWidth = 0, m_DropHalfWidth = 0;
    /// A drop below this height is lost.
    float m_DeadLine = 0;
    float m_PlayerSpeed = 0;
    /// The share of drops that are no eggs.
    float m_PunishmentRisk = 0;
    Ref<Image> m_PunishImg;
    Ref<Object> m_StartBtn;
    std::string m_GetSoundName, m_PunishSoundName, m_DestorySoundName;

    bool isStart = false;
    int m_EggNum = 0;
    /// Seconds left.
    float m_Time = 0;
    float m_Hor = 0;
    /// Idle, and falling.
    Drops m_EggList, m_PunishList;
    Drops m_EggInUseList, m_PunishInUseList;

protected:
    void CloseInit() override;
    void PlayOpening() override;
    void Update() override;
    void FixedUpdate() override;

private:
    M4EggDrop& MakeDrop(bool isPunishment);
    void GenerateDrop();
    void GenerateDrop(bool isPunishment, Drops& pool, Drops& inUse);
    void WaitForNextDrop();
    void SetEggNum(int count);
    void MoveCatcherTo(float x);
    void GameOver(bool won);

    float m_DropTime = 0, m_CurrentDropInterval = 0;
};

}  // namespace Quenby
