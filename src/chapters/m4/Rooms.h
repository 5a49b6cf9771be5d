#pragma once

#include "engine/audio/AudioSource.h"
#include "game/operations/OperationCheck.h"
#include "game/operations/OperationItem.h"
#include "game/scene/PanelBase.h"

namespace Quenby {

/// A room in which something happens by itself, once, after its opening chat.
class FirstOpRoom : public MPanelBase {
public:
    static void Describe(Class<FirstOpRoom, MPanelBase>& c) { c.Field("m_FirstOp", &FirstOpRoom::m_FirstOp); }

    void ChatEnd() override;

    Ref<OperationBase> m_FirstOp;
};

class M4_1_VillageEnt : public FirstOpRoom {};
class M4_20_FirewoodRoom : public FirstOpRoom {};

/// The foot of the cliff. Having seen it may be the last thing that its check was waiting for.
class M4_7_Cliff : public MPanelBase {
public:
    static void Describe(Class<M4_7_Cliff, MPanelBase>& c);

    void ChatEnd() override;

    Strings m_OpenOperations;
    Ref<OperationCheck3> m_CheckOp;
    Ref<OperationBase> m_FirstOp;
};

/// The top of the cliff, where a sound from far below announces the first operation.
class M4_7_Cliff1 : public MPanelBase {
public:
    static void Describe(Class<M4_7_Cliff1, MPanelBase>& c);

    void Open() override;
    /// Repeats the sound for ever.
    Routine AudioLoop();

    Ref<PhoneOperation> m_FirstOp;
    float m_AudioWaitTime = 2;
    float m_LoopInterval = 120;
    Ref<AudioSource> m_Audio;
    RoutineHandle m_audiocoro;

protected:
    void OnDisable() override { m_audiocoro.Stop(); }
};

/// The mill, where one operation finishes only while the player is away.
class M4_12_Mill : public MPanelBase {
public:
    static void Describe(Class<M4_12_Mill, MPanelBase>& c);

    void Open() override;

    Ref<OperationBase> m_LeavePreOp, m_CompleteOp;
};

/// The temple, which shows the last scene's objects once a key is done.
class M4_16_Temple : public MPanelBase {
public:
    static void Describe(Class<M4_16_Temple, MPanelBase>& c);

    void Open() override;

    std::string m_EndPreOp;
    Objects m_TrueObjs;
};

/// The graveyard, which tries its check on every entry.
class M4_5_Graveyard : public MPanelBase {
public:
    static void Describe(Class<M4_5_Graveyard, MPanelBase>& c) { c.Field("m_Op", &M4_5_Graveyard::m_Op); }

    void Open() override;

    Ref<OperationCheck3> m_Op;
};

class M4_2_Ruins : public MPanelBase {};
class M4_3_HutDoor : public MPanelBase {};
class M4_4_TempleDoor : public MPanelBase {};
class M4_6_MillDoor : public MPanelBase {};
class M4_8_House : public MPanelBase {};
class M4_9_House : public MPanelBase {};
class M4_10_House : public MPanelBase {};
class M4_11_House : public MPanelBase {};
class M4_12_Mill1 : public MPanelBase {};
class M4_22_Cave : public MPanelBase {};
class M4MP : public MPanelBase {};

}  // namespace Quenby
