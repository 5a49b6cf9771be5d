/*
 * Turns limbs by dragging and judges two figures against a series of poses. A drag writes a limb's
 * angle straight to its object, and the confirm button reads that same angle back, so no second
 * copy can disagree. When both figures hold the pose at m_currentIndex, its lamp lights and the
 * index moves on, and passing the last pose opens the lock. A miss takes the index back to 0 and
 * fades the lamps out.
 */
#include "puzzles/minigames/FigureGame.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kLampTime = 0.25f;

}  // namespace

void DragFigure::Describe(Class<DragFigure, DragBase>& c) {
    c.Field("MinRotateLimit", &DragFigure::MinRotateLimit)
        .Field("MaxRotateLimit", &DragFigure::MaxRotateLimit)
        .Field("m_Origin", &DragFigure::m_Origin)
        .Field("m_StandardAxis", &DragFigure::m_StandardAxis)
        .Field("isleft", &DragFigure::isleft);
}

float DragFigure::AngleTowards(Vec2 direction) const {
    // The difference below is not wrapped, so both bearings must count from the same jump. With
    // isleft and a rest direction of 180, a pointer at -170 counts as 190 and gives a turn of 10;
    // uncorrected it would be -350 and stick at the lower limit.
    const auto bearing = [this](Vec2 way) { return isleft ? NormalizeAngle(AngleOf(way)) : AngleOf(way); };
    return glm::clamp(bearing(direction) - bearing(m_StandardAxis), MinRotateLimit, MaxRotateLimit);
}

void DragFigure::OnDrag(const PointerEvent& event) {
    // The angle is set afresh from the pointer, not added to the last one, so small errors do not
    // pile up over a drag.
    m_trans->SetAngle(AngleTowards(PointerInParent(event) - m_Origin));
}

float DragFigure::Result() const {
    LogInfo("这个肢体是 {}", GetObject().Angle());
    return GetObject().Angle();
}

void FigureGame::FigureKey::Describe(Class<FigureKey>& c) {
    c.Field("leftHand", &FigureKey::leftHand)
        .Field("rightHand", &FigureKey::rightHand)
        .Field("leftFoot", &FigureKey::leftFoot)
        .Field("RightFoot", &FigureKey::RightFoot);
}

void FigureGame::Describe(Class<FigureGame, LockBase>& c) {
    c.Field("range", &FigureGame::range)
        .Field("RedFigure", &FigureGame::RedFigure)
        .Field("GreenFigure", &FigureGame::GreenFigure)
        .Field("m_RedFigureKey", &FigureGame::m_RedFigureKey)
        .Field("m_GreenFigureKey", &FigureGame::m_GreenFigureKey)
        .Field("m_Light", &FigureGame::m_Light)
        .Method("InputKey", &FigureGame::InputKey)
        .Method("ReStart", &FigureGame::ReStart)
        .Method("Btn_ReStart", &FigureGame::Btn_ReStart);
}

bool FigureGame::Holds(const Limbs& figure, const FigureKey& pose) const {
    const auto angles = pose.Angles();
    for (int limb = 0; limb < std::ssize(angles); ++limb) {
        // The shorter way round counts: with a range of 10, a limb at 355 satisfies a key of 3,
        // being 8 off.
        if (!In360(figure[limb]->Result(), angles[limb], range)) return false;
    }
    return true;
}

void FigureGame::FadeLamp(int pose, float alpha) const {
    // A fade still running on this lamp would pull its alpha against the new one.
    Tweens::Kill(m_Light[pose]);
    Tweens::Fade(m_Light[pose], alpha, kLampTime);
}

void FigureGame::InputKey() {
    if (Holds(RedFigure, m_RedFigureKey[m_currentIndex]) && Holds(GreenFigure, m_GreenFigureKey[m_currentIndex])) {
        // The lamp takes the index before the step, the test below the one after it: the third of
        // three poses lights lamp 2 and leaves 3, the count.
        FadeLamp(m_currentIndex++, 1);
        if (m_currentIndex == m_GreenFigureKey.Count()) LockOpen();
        return;
    }
    m_currentIndex = 0;
    LogInfo("没对!!!!!");
    for (int pose = 0; pose < m_Light.Count(); ++pose) FadeLamp(pose, 0);
}

void FigureGame::ShowSolved() {
    const auto pose = [](const Limbs& figure, const List<FigureKey>& keys) {
        if (keys.empty()) return;
        const auto angles = keys.back().Angles();
        for (int limb = 0; limb < std::min<int>(figure.Count(), std::ssize(angles)); ++limb) {
            figure[limb]->GetObject().SetAngle(angles[limb]);
        }
    };
    pose(RedFigure, m_RedFigureKey);
    pose(GreenFigure, m_GreenFigureKey);
}

void FigureGame::ReStart() {
    for (const Ref<DragFigure>& limb : RedFigure) limb->ReInitPos();
    for (const Ref<DragFigure>& limb : GreenFigure) limb->ReInitPos();
    for (const Ref<Image>& lamp : m_Light) {
        Tweens::Kill(lamp);
        lamp->SetAlpha(0);
    }
    m_currentIndex = 0;
}

void FigureGame::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

}  // namespace Quenby
