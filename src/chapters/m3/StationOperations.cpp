/*
 * Runs two station puzzles: a door that answers one near-fitting item with its own tip, and a
 * trough of fish. Each fish has a routine that counts its rest and then starts a tween to a random
 * point; slot i of IsMove and MyCoros belongs to object i of m_FishTrans. Enabling the trough
 * leads to CheckFish, which restarts the swimming or, once the key is done, plays the dead state.
 */
#include "chapters/m3/StationOperations.h"

#include "core/config/Names.h"
#include "core/lib/Log.h"
#include "engine/anim/Animation.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"

namespace Quenby {
namespace {

constexpr const char* kDeadState = "Dead";

}  // namespace

void M3_HandleOp::Describe(Class<M3_HandleOp, OperationBase>& c) {
    c.Field("m_SpecialItemID", &M3_HandleOp::m_SpecialItemID, Names::Item)
        .Field("m_SpecialTopTipsID", &M3_HandleOp::m_SpecialTopTipsID, Names::Text)
        .Field("m_soundName", &M3_HandleOp::m_soundName, Names::Sound)
        .Field("m_FailsoundName", &M3_HandleOp::m_FailsoundName, Names::Sound);
}

void M3_HandleOp::OnPointerClick(const PointerEvent& event) {
    if (IgnoresTap()) return;
    // The special item is caught before TryComplete, which would otherwise handle it like the rest
    // and never show its tip.
    if (Bag()->IsSelect(m_SpecialItemID)) {
        PlayWrongItem();
        return ShowTopIfSet(m_SpecialTopTipsID);
    }
    TryComplete(m_soundName, m_FailsoundName);
}

void M3_FishMove::Describe(Class<M3_FishMove, OperationItem>& c) {
    c.Field("m_FishTrans", &M3_FishMove::m_FishTrans)
        .Field("m_FishAnimator", &M3_FishMove::m_FishAnimator)
        .Field("m_DeadFish", &M3_FishMove::m_DeadFish)
        .Field("m_MoveSpeed", &M3_FishMove::m_MoveSpeed)
        .Field("m_MoveZone", &M3_FishMove::m_MoveZone)
        .Field("m_WaitTime", &M3_FishMove::m_WaitTime)
        .Method("CheckFish", &M3_FishMove::CheckFish);
}

void M3_FishMove::Init() {
    OperationItem::Init();
    StopSwimming();
}

void M3_FishMove::CheckFish() {
    constexpr float kFirstRest = 1;
    // Routines and tweens of an earlier enabling go first. Otherwise a fish could get two
    // routines, or keep IsMove true for a tween that never reports its end.
    StopSwimming();
    if (!IsDo(m_OperationName)) {
        for (int fish = 0; fish < m_FishTrans.Count(); ++fish) MyCoros[fish] = StartRoutine(Swim(fish, kFirstRest));
        return;
    }
    for (const Ref<Animator>& animator : m_FishAnimator) {
        LogInfo("死鱼");
        animator->Play(kDeadState);
    }
}

Routine M3_FishMove::Swim(int fish, float rested) {
    while (!IsDo(m_OperationName)) {
        // Rest counts only while the fish is still. It starts with 1 second in hand, so with a
        // wait of 3 the first move comes after about 2 seconds, and later ones about 3 seconds
        // after each arrival.
        if (!IsMove[fish]) {
            rested += Time::Delta();
            if (rested >= m_WaitTime) {
                rested -= m_WaitTime;
                Move(fish);
            }
        }
        co_await NextFrame{};
    }
}

void M3_FishMove::Move(int fish) {
    constexpr float kFacingRight = 180;
    const Ref<Object>& body = m_FishTrans[fish];
    const Vec2 from = body->LocalPosition();
    const Vec2 to{Random::Range(m_MoveZone[0], m_MoveZone[2]), Random::Range(m_MoveZone[1], m_MoveZone[3])};
    IsMove[fish] = true;
    body->SetRotation({0, to.x > from.x ? kFacingRight : 0, 0});
    // The time is distance over speed, which keeps the pace equal for short and long moves: 300
    // units at 100 a second take 3 seconds. The speed must therefore not be zero.
    Tweens::MoveLocal(body, to, glm::distance(from, to) / m_MoveSpeed).OnComplete({this, [this, fish] {
                                                                                       IsMove[fish] = false;
                                                                                   }});
}

void M3_FishMove::StopSwimming() {
    for (RoutineHandle& swim : MyCoros) swim.Stop();
    for (const Ref<Object>& body : m_FishTrans) Tweens::Kill(body);
    // Sizing both lists by m_FishTrans is what lets CheckFish, Swim and Move index them without a
    // range check.
    MyCoros.assign(m_FishTrans.size(), {});
    IsMove.assign(m_FishTrans.size(), false);
}

void M3_FishMove::PlayDead() const {
    for (const Ref<Animator>& animator : m_FishAnimator) animator->Play(kDeadState);
}

void M3_FishMove::Complete() {
    OperationItem::Complete();
    PlayDead();
    for (const Ref<Animator>& animator : m_FishAnimator) animator->GetObject().SetActive(false);
    ActiveObject(m_DeadFish, true);
}

void M3_FishMove::CompleteEnd(Action callBack) {
    OperationItem::CompleteEnd(std::move(callBack));
    // This also kills a tween still under way, so no fish glides on in its dead state.
    StopSwimming();
    PlayDead();
}

}  // namespace Quenby
