/*
 * Lets iron bars slide in through notched rings. Taps turn the rings and count their steps in
 * m_MyKey; pushing a bar tests those steps against the notches and stores the number of rings
 * passed in DeepIndex. That depth sets how far the bar moves, locks the rings while it is not 0,
 * and decides whether the lock opens.
 */
#include "puzzles/locks/LockRoundBox.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"
#include "puzzles/locks/LockRotateBase.h"

namespace Quenby {
namespace {

constexpr float kMoveTime = 0.1f;
constexpr float kTurnBackDelay = 0.2f;
constexpr float kPause = 0.4f;

}  // namespace

void LockRoundBox::Describe(Class<LockRoundBox, LockBase>& c) {
    c.Field("m_IronBarsTrigger", &LockRoundBox::m_IronBarsTrigger)
        .Field("m_IronBars", &LockRoundBox::m_IronBars)
        .Field("m_IronBarsPoint", &LockRoundBox::m_IronBarsPoint)
        .Field("m_MoveDis", &LockRoundBox::m_MoveDis)
        .Field("m_Trans", &LockRoundBox::m_Trans)
        .Field("m_MaxKey", &LockRoundBox::m_MaxKey)
        .Field("m_Key", &LockRoundBox::m_Key)
        .Field("m_Divide", &LockRoundBox::m_Divide)
        .Method("ReStart", &LockRoundBox::ReStart)
        .Method("Btn_ReStart", &LockRoundBox::Btn_ReStart);
}

void LockRoundBox::CloseInit() {
    RequirePositive(m_Divide, "m_Divide");
    // One step of a ring must move its notches by exactly one position, since m_MyKey is passed as
    // it is to the notch test.
    if (m_MaxKey != m_Divide) Fail("m_MaxKey must equal m_Divide, which is {}", m_Divide);
    m_MyKey.assign(m_Key.size(), 0);
    m_Power = LockRotateBase::StepAngle(m_MaxKey);
    DeepIndex.assign(m_IronBars.size(), 0);
    for (const Key& ring : m_Key) CirInfos.emplace_back(m_Divide, ring.Pos);
    for (int bar = 0; bar < m_IronBarsTrigger.Count(); ++bar) {
        WireTrigger(m_IronBarsTrigger[bar], {this, [this, bar] { Btn_IronBar(bar); }});
    }
    LockBase::CloseInit();
}

void LockRoundBox::TurnRing(int ring, int steps) {
    Tweens::Rotate(m_Trans[ring], static_cast<float>(m_Power * steps), kMoveTime, Turn::Added);
}

void LockRoundBox::Btn_TriggerClick(int ring) {
    SoundManager::PlayBtnClick();
    // A depth is worked out only when its bar is pushed, so turning a ring under a bar would make
    // it untrue.
    if (std::ranges::any_of(DeepIndex, [](int depth) { return depth != 0; })) return;
    m_MyKey[ring] = NextValue(m_MyKey[ring], m_MaxKey);
    TurnRing(ring, 1);
}

int LockRoundBox::PushDepth(int bar) const {
    LogInfo("{}", bar);
    const int point = m_IronBarsPoint[bar];
    int depth = 0;
    // Goes from the outermost ring inwards and stops at the first that blocks. If rings 2 and 1
    // let the bar pass and ring 0 does not, the depth is 2; if ring 2 blocks, it is 0 whatever the
    // others do.
    for (int ring = CirInfos.Count() - 1; ring >= 0 && CirInfos[ring].Admits(point, m_MyKey[ring]); --ring) {
        LogInfo("{}", CirInfos[ring].PositionUnder(point, m_MyKey[ring]));
        ++depth;
    }
    return depth;
}

void LockRoundBox::Btn_IronBar(int bar) {
    SoundManager::PlayBtnClick();
    DeepIndex[bar] = DeepIndex[bar] != 0 ? 0 : PushDepth(bar);
    // The depth is the index here, so m_MoveDis needs one entry more than there are rings.
    Tweens::MoveAnchored(m_IronBars[bar], {0, -m_MoveDis[DeepIndex[bar]]}, kMoveTime);
    // Every bar must have passed all rings: with three rings, depths of 3, 3 and 2 keep the lock
    // shut.
    if (std::ranges::count(DeepIndex, CirInfos.Count()) == DeepIndex.Count()) OpenAfter(kPause, Blocker::UI);
}

void LockRoundBox::ReStart() {
    std::ranges::fill(DeepIndex, 0);
    for (const Ref<Object>& bar : m_IronBars) Tweens::MoveAnchored(bar, Vec2(0), kMoveTime);
    const auto turnBack = [this] {
        for (int ring = 0; ring < m_MyKey.Count(); ++ring) TurnRing(ring, -std::exchange(m_MyKey[ring], 0));
    };
    // The bars need 0.1 seconds to slide out and the rings wait 0.2, so no ring turns with a bar
    // still in it. The block covers the wait, when the depths are already 0 but the steps are not.
    BlockFor(kTurnBackDelay, Blocker::UI, {this, turnBack});
}

void LockRoundBox::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

}  // namespace Quenby
