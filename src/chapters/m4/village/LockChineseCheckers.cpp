/*
 * Balls hop along the links between points, and the lock opens when each point that names a ball
 * holds that ball. The ball numbers in m_Map are the state; the objects in m_BallTrans, indexed by
 * those numbers, are moved to match. CloseInit lays out the start, and a tap moves a ball to a
 * free neighbour and then tests for victory.
 */
#include "chapters/m4/village/LockChineseCheckers.h"

#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kHopTime = 0.2f, kOpenDelay = 0.5f;

}  // namespace

void MapPoint::Describe(Class<MapPoint>& c) {
    c.Field("Index", &MapPoint::Index)
        .Field("Ball", &MapPoint::Ball)
        .Field("KeyBall", &MapPoint::KeyBall)
        .Field("Next", &MapPoint::Next)
        .Field("Trans", &MapPoint::Trans);
}

void LockChineseCheckers::Describe(Class<LockChineseCheckers, LockBase>& c) {
    c.Field("m_Map", &LockChineseCheckers::m_Map)
        .Field("m_BallTrans", &LockChineseCheckers::m_BallTrans)
        .Field("m_InitBall", &LockChineseCheckers::m_InitBall)
        .Method("Btn_ReStart", &LockChineseCheckers::Btn_ReStart);
}

void LockChineseCheckers::CloseInit() {
    LockBase::CloseInit();
    ReStart();
}

void LockChineseCheckers::OpenInit() {
    // Solved, each ball stands in the home of its colour, as it was left.
    for (MapPoint& point : m_Map) {
        // A ball that no point names as its KeyBall is on no point after this, and its object
        // stays where it is.
        point.Ball = point.KeyBall;
        if (point.Ball == MapPoint::kNone) continue;
        Tweens::Kill(m_BallTrans[point.Ball]);
        m_BallTrans[point.Ball]->SetLocalPosition(point.Trans->LocalPosition());
    }
    LockBase::OpenInit();
}

void LockChineseCheckers::ReStart() {
    for (int i = 0; i < m_Map.Count(); ++i) {
        MapPoint& point = m_Map[i];
        // m_InitBall runs parallel to m_Map, so it needs an entry for each point, kNone for an
        // empty one.
        point.Ball = m_InitBall[i];
        if (point.Ball == MapPoint::kNone) continue;
        // A hop still under way would carry its ball off its start point again.
        Tweens::Kill(m_BallTrans[point.Ball]);
        m_BallTrans[point.Ball]->SetLocalPosition(point.Trans->LocalPosition());
    }
}

int LockChineseCheckers::FreeNeighbour(int point) const {
    // The first free entry wins: with 4, 7, 9 in Next and a ball on 4, the answer is 7 even when 9
    // is free too.
    for (const int next : m_Map[point].Next) {
        if (m_Map[next].Ball == MapPoint::kNone) return next;
    }
    return MapPoint::kNone;
}

void LockChineseCheckers::Btn_TriggerClick(int point) {
    const int ball = m_Map[point].Ball;
    if (ball == MapPoint::kNone) return LogInfo("没球");
    const int free = FreeNeighbour(point);
    if (free == MapPoint::kNone) return LogInfo("有球 不可动");

    // The free point holds kNone, so the swap both moves the ball and empties the tapped point.
    // The map is up to date while the picture still travels, and `ball` had to be read before
    // this.
    std::swap(m_Map[point].Ball, m_Map[free].Ball);
    Tweens::MoveLocal(m_BallTrans[ball], m_Map[free].Trans->LocalPosition(), kHopTime);
    BlockFor(kHopTime, Blocker::Scene, {this, [this] {
                                            if (CheckVictory()) OpenAfter(kOpenDelay, Blocker::Scene);
                                        }});
}

bool LockChineseCheckers::CheckVictory() const {
    // Points without a KeyBall pass whatever stands on them.
    return std::ranges::all_of(
        m_Map, [](const MapPoint& point) { return point.KeyBall == MapPoint::kNone || point.Ball == point.KeyBall; });
}

}  // namespace Quenby
