#pragma once

#include "chapters/m4/hill/TurnDrag.h"
#include "engine/anim/Curve.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A cam that pushes bars of different lengths. At an angle of 0, and only there, all their tips are on the mark.
class M4MillCir : public LockBase {
public:
    static void Describe(Class<M4MillCir, LockBase>& c);

    /// Turns the cam further.
    void RotateBg(float angle);
    void MoveIron(int bar, float angle);
    bool CheckVictory() const;

    /// The cam's radius at each angle round it.
    Curve m_Curve;
    Ref<Object> m_CirTran;
    Objects m_IronBarTrans;
    /// Where round the cam each bar stands.
    List<float> m_InitRotate;
    /// The mark's distance from the middle, and how near a tip must come.
    float m_Rad = 0, m_Mistake = 0;

protected:
    void OpenInit() override;
    void CloseInit() override;
    void PlayOpening() override;
};

/// The cam's handle. The lock is judged when it is let go.
class M4MillCirDrag : public TurnDrag {
public:
    static void Describe(Class<M4MillCirDrag, TurnDrag>& c) { c.Field("m_Game", &M4MillCirDrag::m_Game); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<M4MillCir> m_Game;

protected:
    float Sweep(float degrees) override;

private:
    float m_lastAngle = 0;
};

}  // namespace Quenby
