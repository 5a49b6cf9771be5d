/*
 * Shows wheel values as characters, and slides pictures or numbers out and back when a wheel
 * steps. Slide chains two tweens: the face leaves, is changed out of view, returns from the
 * opposite side, and only then is the entry judged. The sliding locks leave OnRight empty, so
 * CheckCorrect is what opens them.
 */
#include "puzzles/minigames/FaceWheels.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzles/minigames/Common.h"

namespace Quenby {

void LockMixPassword::Describe(Class<LockMixPassword, LockTextBase>& c) {
    c.Field("m_SelectKey", &LockMixPassword::m_SelectKey);
}

std::string LockMixPassword::Face(int wheel, int value) const {
    // value is a position, not a code: with 65, 66, 67 in m_Index, value 1 shows B.
    return CharacterText(m_SelectKey[wheel].m_Index[value]);
}

void LockMixPassword::OnRight() {
    constexpr float kPause = 0.6f;
    OpenAfter(kPause, Blocker::UI);
}

void FaceSlide::PlaySlideSound() const {
    m_TriggerSound.empty() ? SoundManager::PlayBtnClick() : GameBase::PlayEffectIfSet(m_TriggerSound);
}

void FaceSlide::Slide(WheelLock& lock, int wheel, Object& face, Action changeFace) const {
    lock.m_Triggers[wheel]->SetRaycastTarget(false);
    const Action arrive{&lock, [&lock, wheel] {
                            // The wheel wakes only if the lock takes input at this moment, so a
                            // slide that ends late does not revive it.
                            lock.m_Triggers[wheel]->SetRaycastTarget(lock.AcceptsInput());
                            CheckCorrect(lock);
                        }};
    const Action comeBack{&lock, [this, &face, changeFace, arrive] {
                              changeFace();
                              // With an offset of (0, 50) the face leaves to (0, 50), is put at
                              // (0, -50) and slides on to zero, so it seems to keep its direction.
                              face.SetAnchoredPosition(-m_MoveOffset);
                              Tweens::MoveAnchored(face, Vec2(0), m_Duration).OnComplete(arrive);
                          }};
    // A face that takes hits lets a tap through to its trigger's button even now.
    Tweens::Kill(face);
    Tweens::MoveAnchored(face, m_MoveOffset, m_Duration).OnComplete(comeBack);
}

void FaceSlide::CheckCorrect(WheelLock& lock) {
    constexpr float kPause = 0.8f;
    if (lock.IsRight()) lock.OpenAfter(kPause, LockBase::Blocker::Scene);
}

void LockSpriteMove::Describe(Class<LockSpriteMove, LockSpriteBase>& c) {
    DescribeSlide(c);
    c.Field("m_TriggerImages", &LockSpriteMove::m_TriggerImages);
}

void LockSpriteMove::DoMoveImage(int wheel) {
    // ShowValue reads m_MyKey while the face is away, so a slide cut off by another tap still ends
    // on the latest value.
    Slide(*this, wheel, m_TriggerImages[wheel]->GetObject(), {this, [this, wheel] { ShowValue(wheel); }});
}

void LockTextMove::Describe(Class<LockTextMove, WheelLock>& c) {
    DescribeSlide(c);
    c.Field("m_Texts", &LockTextMove::m_Texts);
}

void LockTextMove::DoMoveText(int wheel) {
    Slide(*this, wheel, m_Texts[wheel]->GetObject(), {this, [this, wheel] { ShowValue(wheel); }});
}

}  // namespace Quenby
