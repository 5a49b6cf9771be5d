#pragma once

#include "game/operations/LinkedOperations.h"
#include "game/scene/PanelBase.h"

namespace Quenby {

class AudioSource;
class Material;

/// The washroom, where something knocks. Its opening list has three paragraphs: before the first knocks, after them,
/// and the player's answer to them.
class M1_6_ToiletPanel : public MPanelBase {
public:
    static void Describe(Class<M1_6_ToiletPanel, MPanelBase>& c);

    void Open() override;
    void ChatEnd() override;
    void FirstAudioEvent();
    void PlayThirdChat();
    /// Blocks UI touch, and runs `action` once the sound has stopped.
    Routine WaitAudioEnd(Action action);

    /// Between two plays of the sound.
    float m_WaitTime = 0;
    Ref<AudioSource> m_AudioSourece;
    std::string m_AudioChatID;
    /// Once this key is done, the next entry plays the sound and then `m_SecondChatID`.
    std::string m_SecondChatPre, m_SecondChatID;

private:
    bool HasHeardSound() const { return WasWatched(m_OpenChatID[0]); }
    void PlaySecondeChat();
    void SaveChat();
    void StartAudioLoop();
    Routine AudioLoop();

    RoutineHandle m_Loop;
};

/// The cubicle. Until its first operation is done, entering it closes in on the scene.
class M1_7_CompartmentPanel : public MPanelBase {
public:
    static void Describe(Class<M1_7_CompartmentPanel, MPanelBase>& c);

    void Init() override;
    void Open() override;
    void EnableTouch() { SwitchTouch(true); }

    Ref<OperationBase> m_FirstEnter;
    Ref<Object> m_MaskImg;

private:
    void EntryAnim();

    Ref<Object> _rectTransform;
};

/// A room whose light changes step by step: material i shows once the first i + 1 keys are done.
class RelitRoom : public MPanelBase {
public:
    static void Describe(Class<RelitRoom, MPanelBase>& c);

    void ChangePostMat();

    Ref<ComponentPostprocessBase> m_Postprocess;
    List<Shared<Material>> m_Mat;
    Strings m_PreOp;
};

/// The laboratory.
class M1_8_PhysicochemicalRoomPanel : public RelitRoom {
public:
    void Complete() override;
};

/// The art room, whose opening chat sets operations off.
class M1_9_ArtClassRoomPanel : public RelitRoom {
public:
    static void Describe(Class<M1_9_ArtClassRoomPanel, RelitRoom>& c);

    void Complete() override;
    void ChatEnd() override;

    Operations m_Operations;
};

/// The infants' classroom.
class M1_10_HiddenRoomPanel : public MPanelBase {};

/// The landing.
class M1_14_ToiletGatePanel : public MPanelBase {};

}  // namespace Quenby
