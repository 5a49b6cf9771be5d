/*
 * Matches plugs to sockets in two taps. The first puts a plug in `CurrentIndex`; the second looks
 * up in `m_Key` whether the socket takes it, and if so records it in `m_MyKey` and swaps the plug
 * for its inserted picture. When the two lists agree the lock opens, and after a pause the
 * close-up is shut and the operations run.
 */
#include "chapters/m1/locks/LockComputerConnection.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"

namespace Quenby {

void LockComputerConnection::Describe(Class<LockComputerConnection, LockBase>& c) {
    c.Field("m_CompleteOperations", &LockComputerConnection::m_CompleteOperations)
        .Field("m_Inserted", &LockComputerConnection::m_Inserted)
        .Field("m_Socket", &LockComputerConnection::m_Socket)
        .Field("m_Key", &LockComputerConnection::m_Key)
        .Field("m_ParentTrans", &LockComputerConnection::m_ParentTrans)
        .Field("m_Childs", &LockComputerConnection::m_Childs)
        .Field("m_ParPop", &LockComputerConnection::m_ParPop);
}

void LockComputerConnection::CloseInit() {
    // A socket starts out empty, and one whose key is itself `kNoPlug` therefore counts as right
    // from the start.
    m_MyKey.assign(m_Key.size(), kNoPlug);
    for (int i = 0; i < m_Socket.Count(); ++i) WireTrigger(m_Socket[i], {this, [this, i] { Btn_SocketClick(i); }});
    LockBase::CloseInit();
}

void LockComputerConnection::OpenInit() {
    LockBase::OpenInit();
    ResumeLinked(*this, m_CompleteOperations);
}

void LockComputerConnection::Btn_TriggerClick(int plug) {
    constexpr float kSelectedScale = 1.3f, kGrowTime = 0.1f;
    SoundManager::PlayBtnClick();
    // Read before `Unselect` clears the index. A second tap on the selected plug thus puts it down
    // instead of picking it up again.
    const bool wasSelected = plug == CurrentIndex;
    Unselect();
    if (wasSelected) return;
    CurrentIndex = plug;
    Tweens::Scale(m_Triggers[plug]->GetObject(), kSelectedScale, kGrowTime);
}

void LockComputerConnection::Btn_SocketClick(int socket) {
    SoundManager::PlayBtnClick();
    // A wrong socket leaves the plug selected, so the player can try another at once. The first
    // test also keeps an index of -1 from reaching the picture lists.
    if (CurrentIndex == kNoPlug || m_Key[socket] != CurrentIndex) return;
    m_MyKey[socket] = CurrentIndex;
    ShowPluggedIn(CurrentIndex);
    // Last to touch the selection, because the two steps before it still need the index.
    Unselect();
    CheckVictory();
}

void LockComputerConnection::CheckVictory() {
    if (m_MyKey == m_Key) LockOpen();
}

void LockComputerConnection::Unselect() {
    if (CurrentIndex == kNoPlug) return;
    Object& plug = m_Triggers[std::exchange(CurrentIndex, kNoPlug)]->GetObject();
    // The growth from the tap may still be running and would go on enlarging the plug after its
    // scale is reset.
    Tweens::Kill(plug);
    plug.SetScale(1);
}

void LockComputerConnection::ShowPluggedIn(int plug) {
    m_Triggers[plug]->GetObject().SetActive(false);
    m_Inserted[plug]->GetObject().SetActive(true);
}

void LockComputerConnection::ShowSolved() {
    for (int plug = 0; plug < m_Inserted.Count(); ++plug) ShowPluggedIn(plug);
    for (const Ref<Object>& child : m_Childs) {
        child->SetParent(&*m_ParentTrans, Keep::World);
        child->SetActive(true);
    }
}

void LockComputerConnection::PlayOpening() {
    constexpr float kPause = 1;
    LockBase::PlayOpening();
    AfterUnderWay(kPause, KeyOfUndone(m_CompleteOperations), [this] {
        // The player may have left it meanwhile, and closing would then shut some other close-up.
        if (m_ParPop && m_ParPop->IsActiveAndEnabled()) m_ParPop->Btn_Close();
        // Stands outside the test, so the operations run even when the close-up has already been
        // left.
        RunUndone(m_CompleteOperations);
    });
}

}  // namespace Quenby
