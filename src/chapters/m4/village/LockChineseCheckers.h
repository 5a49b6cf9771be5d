#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A point of the ball board.
struct MapPoint {
    /// No ball, and no point.
    static constexpr int kNone = -1;

    static void Describe(Class<MapPoint>& c);

    int Index = 0;
    /// The ball that stands here, and the one that must.
    int Ball = kNone, KeyBall = kNone;
    /// Its neighbours, in the order in which a ball tries them.
    List<int> Next;
    Ref<Object> Trans;
};

/// Balls on linked points, which are the triggers. A tapped ball hops to a free neighbour.
class LockChineseCheckers : public LockBase {
public:
    static void Describe(Class<LockChineseCheckers, LockBase>& c);

    void Btn_TriggerClick(int point) override;
    void Btn_ReStart() { ReStart(); }
    void ReStart();
    bool CheckVictory() const;

    List<MapPoint> m_Map;
    Objects m_BallTrans;
    /// The ball that starts on each point.
    List<int> m_InitBall;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    int FreeNeighbour(int point) const;
};

}  // namespace Quenby
