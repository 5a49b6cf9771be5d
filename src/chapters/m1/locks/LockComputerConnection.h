#pragma once

#include "game/operations/LinkedOperations.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// The back of the computer: tap a plug, which is a trigger, and then the socket that takes it.
class LockComputerConnection : public LockBase {
public:
    static constexpr int kNoPlug = -1;

    static void Describe(Class<LockComputerConnection, LockBase>& c);

    void Btn_TriggerClick(int plug) override;
    void Btn_SocketClick(int socket);

    /// They run a second after it is solved, when `m_ParPop` is closed.
    Operations m_CompleteOperations;
    Ref<PopBase> m_ParPop;
    /// For each plug, its picture when it is plugged in.
    Images m_Inserted;
    Images m_Socket;
    /// For each socket, the plug that it takes and the plug that is in it.
    List<int> m_Key, m_MyKey;
    /// The selected plug.
    int CurrentIndex = kNoPlug;
    /// Once it is solved, the children show under this parent.
    Ref<Object> m_ParentTrans;
    Objects m_Childs;

protected:
    void OpenInit() override;
    void CloseInit() override;
    /// Every plug in its socket, and the children shown under their parent.
    void ShowSolved() override;
    void PlayOpening() override;

private:
    void Unselect();
    void ShowPluggedIn(int plug);
    void CheckVictory();
};

}  // namespace Quenby
