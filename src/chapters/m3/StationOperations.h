#pragma once

#include "game/operations/OperationItem.h"

namespace Quenby {

class Animator;

/// The door without a handle. It has a tip of its own for the one item that nearly fits.
class M3_HandleOp : public OperationBase {
public:
    static void Describe(Class<M3_HandleOp, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_SpecialItemID, m_SpecialTopTipsID;
    std::string m_soundName, m_FailsoundName;
};

/// A trough in which fish swim about until it is drained.
class M3_FishMove : public OperationItem {
public:
    static void Describe(Class<M3_FishMove, OperationItem>& c);

    void Init() override;
    void Complete() override;
    void CompleteEnd(Action callBack) override;
    /// Sets the fish swimming, or shows them still once it is done.
    void CheckFish();

    /// Drawn facing left.
    Objects m_FishTrans;
    /// One for each fish, with the state "Dead".
    List<Ref<Animator>> m_FishAnimator;
    Objects m_DeadFish;
    /// Units a second.
    float m_MoveSpeed = 1;
    /// Local positions: least x, least y, greatest x, greatest y.
    List<float> m_MoveZone;
    /// The rest between two moves.
    float m_WaitTime = 0;
    List<bool> IsMove;
    List<RoutineHandle> MyCoros;

protected:
    void OnEnable() override { CheckFish(); }

private:
    Routine Swim(int fish, float rested);
    void Move(int fish);
    /// Leaves an empty slot for each fish.
    void StopSwimming();
    void PlayDead() const;
};

}  // namespace Quenby
