/*
 * Opens the upper floor's close-ups and starts what happens in them. The peephole and the portrait
 * show their picture first and, a moment later, complete an operation whose value keeps it from
 * happening again. The art room's door and the toilet window record their opening in saved keys.
 */
#include "chapters/m1/operations/UpstairsPops.h"

#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"

namespace Quenby {
namespace {

/// How long a picture is seen before something moves in it.
constexpr float kGlanceTime = 0.1f;

}  // namespace

void CatEyePop::Open() {
    PopBase::Open();
    // Tested on opening, so a view whose operation already has a value stays still.
    if (m_OP->m_Value() == 0) DelayDo(kGlanceTime, [this] { m_OP->DoCompleteTween(); });
}

void ArtRoomGate::Describe(Class<ArtRoomGate, PopBase>& c) {
    c.Field("m_FlagName", &ArtRoomGate::m_FlagName)
        .Field("m_NextPanel", &ArtRoomGate::m_NextPanel)
        .Field("m_Operations", &ArtRoomGate::m_Operations)
        .Field("m_ItemName", &ArtRoomGate::m_ItemName, Names::Item)
        .Field("m_ItemOriBigPicName", &ArtRoomGate::m_ItemOriBigPicName)
        .Field("m_ItemNewBigPicName", &ArtRoomGate::m_ItemNewBigPicName);
}

void ArtRoomGate::Btn_Open() {
    LogInfo("进入美术教室门口了");
    // Going through the door returns before the flag is saved, so the flag stands only for the
    // close-up.
    if (AllDone(m_Precondition)) return MissionManager::Instance().m_MissionNow->Btn_NextMPanel(m_NextPanel);
    PopBase::Btn_Open();
    SaveDo(m_FlagName);
}

void ArtRoomGate::Close() {
    LogInfo("离开美术教室门口了");
    PopBase::Close();
    // Undoes what Btn_Open() saved; a flag left at done would say that the close-up is still open.
    SaveDo(m_FlagName, "0");
}

void PaintingBagPop::Describe(Class<PaintingBagPop, PopBase>& c) {
    c.Field("m_CheckOp", &PaintingBagPop::m_CheckOp)
        .Field("m_JumpScare", &PaintingBagPop::m_JumpScare)
        .Field("m_ScareSoundName", &PaintingBagPop::m_ScareSoundName, Names::Sound)
        .Field("Anim", &PaintingBagPop::Anim)
        .Field("m_LightBg", &PaintingBagPop::m_LightBg);
}

void PaintingBagPop::Open() {
    PopBase::Open();
    const bool isLit = !m_CheckOp.empty() && IsDo(m_CheckOp);
    if (isLit) ActiveObject({Anim, m_LightBg}, true);
    if (m_JumpScare.empty()) return;

    // Entry 0 is the scare in the dark and entry 1 the one in the light, so the list needs two
    // entries once m_CheckOp is done. Each has its own value, so having seen one does not use up
    // the other.
    const Ref<OperationBase> scare = m_JumpScare[isLit ? 1 : 0];
    if (scare->m_Value() != 0) return;
    DelayDo(kGlanceTime, [this, scare] {
        PlayEffect(m_ScareSoundName);
        scare->DoCompleteTween();
    });
}

void ToiletWindowPop::Open() {
    PopBase::Open();
    SaveDo(m_FlagName);
}

}  // namespace Quenby
