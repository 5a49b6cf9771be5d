#pragma once

#include "game/flow/MissionBase.h"
#include "game/operations/OperationBase.h"
#include "game/scene/PanelBase.h"

namespace Quenby {

class M2StartOp;

/// The room in which the chapter opens. It is never a place to resume from.
class M2StartCutPanel : public MPanelBase {
public:
    static void Describe(Class<M2StartCutPanel, MPanelBase>& c);

    M2StartCutPanel() { isSaveExitScene = false; }

    void Open() override;

    Ref<M2StartOp> m_CutOp;
    /// True while the cut runs.
    bool isCut = false;
};

/// The opening cut: a paragraph in each of several rooms, then a mail and a phone chat. Its key marks it as played.
/// No room is saved to resume from before its end, so a cut that a kill interrupts starts again; a quit plays it out.
class M2StartOp : public OperationBase {
public:
    static void Describe(Class<M2StartOp, OperationBase>& c);

    void Init() override;
    void StartCut();
    void CutChatEnd();
    void CutEnd();

    Ref<MissionBase> m_Mission;
    /// At least two.
    Strings m_StartCutChats;
    Ref<M2StartCutPanel> m_StartCutPlaces;
    /// Where the player is left.
    Ref<MPanelBase> m_1panel;
    /// The room number of each paragraph; the first is not read.
    List<int> m_MpanelIndex;
    std::string m_PhoneChat, m_MailID, m_RemindID;
    /// Templates may set these two; nothing reads them.
    Ref<MPanelBase> m_Mpanel;
    std::string m_StartCutChat2;
    int m_NowIndex = 0;

private:
    void KeepFromSaving(const Ref<MPanelBase>& room);
    void RetireCutRoom() const;

    /// The rooms that save themselves again when the cut is over.
    List<Ref<MPanelBase>> m_HeldRooms;
    std::uint64_t m_UnderWay = 0;
};

}  // namespace Quenby
