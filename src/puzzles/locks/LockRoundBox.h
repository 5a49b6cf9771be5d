#pragma once

#include "puzzles/locks/LockBase.h"
#include "puzzles/locks/rules/NotchedRing.h"

namespace Quenby {

/// Notched rings, which are the triggers, to be turned until every iron bar can be pushed through all of them.
/// The last ring is the outermost.
class LockRoundBox : public LockBase {
public:
    /// The notches of a ring.
    struct Key {
        static void Describe(Class<Key>& c) { c.Field("Pos", &Key::Pos); }

        List<int> Pos;
    };

    static void Describe(Class<LockRoundBox, LockBase>& c);

    /// Turns a ring, unless a bar is in.
    void Btn_TriggerClick(int ring) override;
    /// Pushes the bar in as far as it goes, or pulls it out.
    void Btn_IronBar(int bar);
    void ReStart();
    void Btn_ReStart();

    Images m_IronBarsTrigger;
    /// Each rests at (0, 0) of a parent that is turned so that down is inwards.
    Objects m_IronBars;
    /// Where each bar stands on the circle, in steps.
    List<int> m_IronBarsPoint;
    /// How far in a bar is when it has passed 0, 1, 2 and 3 rings.
    List<float> m_MoveDis;
    /// The rings.
    Objects m_Trans;
    /// The steps of a full turn, and the positions of a ring: the same number.
    int m_MaxKey = 0, m_Divide = 8;
    List<Key> m_Key;

    /// How many rings each bar has passed.
    List<int> DeepIndex;
    /// How many steps each ring is turned.
    List<int> m_MyKey;
    List<CirInfo> CirInfos;

protected:
    void CloseInit() override;

private:
    int PushDepth(int bar) const;
    void TurnRing(int ring, int steps);

    /// Degrees for a step.
    int m_Power = 0;
};

}  // namespace Quenby
