/*
 * Gives the indoor rooms their behaviour on entry, much of it catching up on what became due
 * elsewhere. An Open here runs the base class first, then checks keys and starts or switches on
 * what is due. The sofa room and the generator's room also control a sound each: the television
 * close-up lowers the one, and the generator's starter sets off the other.
 */
#include "chapters/m2/house/HouseRooms.h"

#include "chapters/m2/house/HousePops.h"
#include "chapters/shared/FirstVisit.h"
#include "engine/tween/Tweens.h"
#include "game/operations/LinkedOperations.h"

namespace Quenby {
namespace {

constexpr float kRoomVolume = 0.5f, kCloseVolume = 0.9f, kRampTime = 0.5f;

}  // namespace

void M2_9_LivingRoom1::Describe(Class<M2_9_LivingRoom1, MPanelBase>& c) {
    c.Field("m_DollPreOp", &M2_9_LivingRoom1::m_DollPreOp)
        .Field("m_DollOp", &M2_9_LivingRoom1::m_DollOp)
        .Field("m_TaskPreOp", &M2_9_LivingRoom1::m_TaskPreOp)
        .Field("m_TaskOp", &M2_9_LivingRoom1::m_TaskOp);
}

void M2_9_LivingRoom1::Open() {
    MPanelBase::Open();
    // The doll goes first. If both changes are due, this entry plays the doll and the task waits
    // for a later one, when m_DollOp is above 0.
    if (IsDo(m_DollPreOp) && m_DollOp->m_Value() <= 0) {
        m_DollOp->DoCompleteTween();
    } else if (AllDone(m_TaskPreOp)) {
        RunIfUndone(m_TaskOp);
    }
}

void M2_10_LivingRoom2::Describe(Class<M2_10_LivingRoom2, MPanelBase>& c) {
    c.Field("m_PhoneChatID", &M2_10_LivingRoom2::m_PhoneChatID, Names::PhoneChat)
        .Field("m_RemindID", &M2_10_LivingRoom2::m_RemindID, Names::Paragraph)
        .Field("m_Audio1", &M2_10_LivingRoom2::m_Audio1)
        .Method("SoundVolAdd", &M2_10_LivingRoom2::SoundVolAdd)
        .Method("SoundVolSub", &M2_10_LivingRoom2::SoundVolSub)
        .Method("SoundGradualChange", &M2_10_LivingRoom2::SoundGradualChange);
}

void M2_10_LivingRoom2::Open() {
    MPanelBase::Open();
    SoundVolSub();
}

void M2_10_LivingRoom2::ChatEnd() {
    GiveChatOnFirstVisit(*this, m_PhoneChatID, m_RemindID);
    MPanelBase::ChatEnd();
}

void M2_10_LivingRoom2::SoundVolAdd() { SoundGradualChange(kCloseVolume, kRampTime); }

void M2_10_LivingRoom2::SoundVolSub() { SoundGradualChange(kRoomVolume, kRampTime); }

void M2_10_LivingRoom2::SoundGradualChange(float target, float duration) {
    // Otherwise the old ramp would keep setting the volume against the new one. The new ramp
    // starts from the current volume: turned back halfway from 0.5 to 0.9, it goes down from 0.7
    // without a jump.
    Tweens::Kill(m_Audio1);
    const auto setVolume = [audio = m_Audio1](float volume) { audio->SetVolume(volume); };
    Tweens::Float(m_Audio1, m_Audio1->Volume(), target, duration, setVolume).SetEase(Ease::Linear);
}

void M2_11_StorageRoom1::Describe(Class<M2_11_StorageRoom1, MPanelBase>& c) {
    c.Field("m_BoxPreOp", &M2_11_StorageRoom1::m_BoxPreOp)
        .Field("m_SuccessSound", &M2_11_StorageRoom1::m_SuccessSound, Names::Sound)
        .Field("m_BoxOp", &M2_11_StorageRoom1::m_BoxOp)
        .Method("DOCompleteBoxOp", &M2_11_StorageRoom1::DOCompleteBoxOp);
}

void M2_11_StorageRoom1::Open() {
    MPanelBase::Open();
    DOCompleteBoxOp();
}

void M2_11_StorageRoom1::DOCompleteBoxOp() {
    // Both a box and an entry to the room can call this. The value rules out a finished run and
    // IsRunning one still going, so the sound is not played again.
    if (!AllDone(m_BoxPreOp) || m_BoxOp->m_Value() > 0 || m_BoxOp->IsRunning()) return;
    PlayEffectIfSet(m_SuccessSound);
    m_BoxOp->DoCompleteTween();
}

void M2_12_StorageRoom2::Describe(Class<M2_12_StorageRoom2, MPanelBase>& c) {
    c.Field("m_VentilatingDuct", &M2_12_StorageRoom2::m_VentilatingDuct);
}

void M2_12_StorageRoom2::Open() {
    MPanelBase::Open();
    // The duct's Close skips its check when the room is not active, so an end operation still due
    // is picked up here.
    m_VentilatingDuct->CheckEndOp();
}

void M2_14_Basement2::Describe(Class<M2_14_Basement2, MPanelBase>& c) {
    c.Field("m_Audio", &M2_14_Basement2::m_Audio)
        .Field("m_PreOp", &M2_14_Basement2::m_PreOp)
        .Method("PlayGeneratorLoop", &M2_14_Basement2::PlayGeneratorLoop);
}

void M2_14_Basement2::Open() {
    MPanelBase::Open();
    if (IsDo(m_PreOp)) m_Audio->SetEnabled(true);
}

// Needed when the engine starts, since no new entry then comes to switch the source on.
void M2_14_Basement2::PlayGeneratorLoop() {
    m_Audio->SetEnabled(true);
    m_Audio->Play();
}

}  // namespace Quenby
