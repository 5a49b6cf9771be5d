#pragma once

// The rooms of Lina's house, from the flat down to the bookshop.

#include "engine/audio/AudioSource.h"
#include "game/operations/OperationBase.h"
#include "game/scene/PanelBase.h"

namespace Quenby {

class PopVentilatingDuct;

/// The dining end, where things change while the player is away. One change plays to an entry.
class M2_9_LivingRoom1 : public MPanelBase {
public:
    static void Describe(Class<M2_9_LivingRoom1, MPanelBase>& c);

    void Open() override;

    std::string m_DollPreOp;
    Ref<OperationBase> m_DollOp;
    Strings m_TaskPreOp;
    Ref<OperationBase> m_TaskOp;
};

/// The sofa end, with the television's hiss.
class M2_10_LivingRoom2 : public MPanelBase {
public:
    static void Describe(Class<M2_10_LivingRoom2, MPanelBase>& c);

    void Open() override;
    void ChatEnd() override;
    /// To the volume at the set, and back to that of the room.
    void SoundVolAdd();
    void SoundVolSub();
    /// Takes over from a ramp that is still running.
    void SoundGradualChange(float target, float duration);

    std::string m_PhoneChatID, m_RemindID;
    Ref<AudioSource> m_Audio1;
};

/// The wall of boxes.
class M2_11_StorageRoom1 : public MPanelBase {
public:
    static void Describe(Class<M2_11_StorageRoom1, MPanelBase>& c);

    /// Also checks the boxes, for a game that was quit between the last box and the way clearing.
    void Open() override;
    /// For each box's completion event: clears the way after the last.
    void DOCompleteBoxOp();

    Strings m_BoxPreOp;
    std::string m_SuccessSound;
    Ref<OperationBase> m_BoxOp;
};

/// The room behind the boxes.
class M2_12_StorageRoom2 : public MPanelBase {
public:
    static void Describe(Class<M2_12_StorageRoom2, MPanelBase>& c);

    void Open() override;

    Ref<PopVentilatingDuct> m_VentilatingDuct;
};

class M2_13_Basement1 : public MPanelBase {};

/// The generator's room, which hums once m_PreOp is done.
class M2_14_Basement2 : public MPanelBase {
public:
    static void Describe(Class<M2_14_Basement2, MPanelBase>& c);

    void Open() override;
    void PlayGeneratorLoop();

    /// Disabled in the template.
    Ref<AudioSource> m_Audio;
    std::string m_PreOp;
};

class M2_15_BookStore1 : public MPanelBase {};
class M2_16_BookStore2 : public MPanelBase {};

}  // namespace Quenby
