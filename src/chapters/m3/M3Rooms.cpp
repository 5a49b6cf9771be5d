/*
 * Starts what happens by itself in the chapter's rooms. An EventRoom runs its event after the
 * opening chat, while the rear of the old tram plays a scene before the base class's Open and
 * restores bag, music and touch afterwards.
 */
#include "chapters/m3/M3Rooms.h"

#include "chapters/shared/FirstVisit.h"
#include "core/audio/SoundManager.h"
#include "core/config/Names.h"
#include "game/hud/Window_Main.h"
#include "game/operations/LinkedOperations.h"

namespace Quenby {

void EventRoom::ChatEnd() {
    MPanelBase::ChatEnd();
    RunIfUndone(m_Event);
}

void M3_14_Tramcar3::Describe(Class<M3_14_Tramcar3, MPanelBase>& c) {
    c.Field("m_EnterOp", &M3_14_Tramcar3::m_EnterOp)
        .Field("m_PhoneChatID", &M3_14_Tramcar3::m_PhoneChatID, Names::PhoneChat);
}

void M3_14_Tramcar3::Open() {
    // The base Open is put off until the scene is over, so the panel must be activated here for
    // the scene to play in it.
    GetObject().SetActive(true);
    SetCanTouch(false);
    if (IsDo(m_EnterOp->m_OperationName)) return MPanelBase::Open();

    Bag()->SetVisible(false);
    SoundManager::Instance().PauseBGM();
    m_EnterOp->CompleteTween({this, &M3_14_Tramcar3::OpenAfterScene});
}

void M3_14_Tramcar3::OpenAfterScene() {
    Bag()->SetVisible(true);
    SoundManager::Instance().PlayBGM();
    MPanelBase::Open();
    SetCanUITouch(true);
}

void M3_14_Tramcar3::ChatEnd() {
    GiveChatOnFirstVisit(*this, m_PhoneChatID);
    MPanelBase::ChatEnd();
}

}  // namespace Quenby
