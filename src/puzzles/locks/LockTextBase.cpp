/*
 * Gives wheels a text face, as numbers or letters, and lets a step either change the text at once
 * or slide it. WheelLock advances the entry first; Face then turns the value into text, so
 * subclasses change the lettering without touching the comparison with the answer. Some kinds add
 * their own pause or opening.
 */
#include "puzzles/locks/LockTextBase.h"

#include "engine/tween/Tweens.h"
#include "game/operations/LinkedOperations.h"

namespace Quenby {
namespace {

// Counts from zero: 0 gives "A" and 2 gives "C".
std::string Letter(int distanceFromA) { return std::string(1, static_cast<char>('A' + distanceFromA)); }

}  // namespace

void LockTextBase::Describe(Class<LockTextBase, WheelLock>& c) {
    c.Field("m_Texts", &LockTextBase::m_Texts)
        .Field("m_MoveDir", &LockTextBase::m_MoveDir)
        .Field("m_Texts2", &LockTextBase::m_Texts2)
        .Field("m_TriggerSound", &LockTextBase::m_TriggerSound, Names::Sound);
}

void LockTextBase::Prepare() {
    // Rest positions are noted afresh before any slide, since each slide starts from them and
    // returns to them.
    m_Trans.clear();
    for (const Ref<Text>& text : m_Texts) m_Trans.push_back(text->GetObject().AnchoredPosition());
}

void LockTextBase::ShowValue(int wheel) { m_Texts[wheel]->SetText(Face(wheel, m_MyKey[wheel])); }

void LockTextBase::ShowStep(int wheel) { m_MoveDir == Vec2(0) ? ShowValue(wheel) : MoveAnim(wheel); }

void LockTextBase::MoveAnim(int index) {
    // The entry has already advanced while the old text is still sliding, so the new value appears
    // only in ReTouch.
    SlideAway(index, m_Texts[index]->GetObject(), m_Trans[index], m_MoveDir, {this, [this, index] { ReTouch(index); }});
}

void LockTextBase::ReTouch(int index) {
    ShowValue(index);
    // The second text is prepared for the next slide: on a wheel of ten values showing 9, it gets
    // the face of 0.
    m_Texts2[index]->SetText(Face(index, NextValue(m_MyKey[index], ValueCount(index))));
}

void LockTextBase::PlayStepSound() {
    m_TriggerSound.empty() ? WheelLock::PlayStepSound() : PlayEffectIfSet(m_TriggerSound);
}

void LockTextBase::OnRight() {
    constexpr float kPause = 0.8f;
    OpenAfter(kPause, Blocker::Scene);
}

void M1_LockBox::Describe(Class<M1_LockBox, LockTextBase>& c) { c.Field("m_LockHook", &M1_LockBox::m_LockHook); }

void M1_LockBox::PlayOpening() {
    constexpr float kLiftedY = 255, kLiftTime = 0.4f, kPause = 0.7f;
    // The rewards wait 0.7 seconds, which leaves 0.3 seconds after the 0.4-second lift of the
    // hook.
    RewardAfter(kPause, Blocker::UI);
    Tweens::MoveLocalY(m_LockHook, kLiftedY, kLiftTime);
}

void LockTextKai::Describe(Class<LockTextKai, LockTextBase>& c) {
    c.Field("m_CompleteOperation", &LockTextKai::m_CompleteOperation);
}

void LockTextKai::OpenInit() {
    LockTextBase::OpenInit();
    ResumeLinked(*this, m_CompleteOperation);
}

void LockTextKai::OnRight() {
    constexpr float kPause = 0.5f;
    EnableTriggerButtons(false);
    OpenAfter(kPause);
}

void LockTextKai::PlayOpening() {
    GiveRewards();
    for (const auto& operation : m_CompleteOperation) operation->DoCompleteTween();
}

void LockAlphabet::Describe(Class<LockAlphabet, LockTextBase>& c) { c.Field("test", &LockAlphabet::test); }

std::string LockAlphabet::Face(int wheel, int value) const { return Letter(value); }

void LockAlphabet2::Describe(Class<LockAlphabet2, LockTextBase>& c) {
    c.Field("m_SelectKey", &LockAlphabet2::m_SelectKey);
}

// The value is a position in m_SelectKey, not a letter: with {0, 4, 8}, value 1 picks 4 and shows
// "E".
std::string LockAlphabet2::Face(int wheel, int value) const { return Letter(m_SelectKey[value]); }

void LockAlphabet2::OnRight() {
    constexpr float kPause = 0.6f;
    OpenAfter(kPause, Blocker::Scene);
}

}  // namespace Quenby
