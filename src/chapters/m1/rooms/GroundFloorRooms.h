#pragma once

#include "game/scene/PanelBase.h"

namespace Quenby {

class ElinePop;
class M1Guide;
class Material;
class OperationBase;

/// The corridor, where the first mail arrives and the tutorial begins.
class M1_1_MainPanel : public MPanelBase {
public:
    static void Describe(Class<M1_1_MainPanel, MPanelBase>& c);

    void ChatEnd() override;

    Ref<M1Guide> m_M1Guide;
    std::string m_MailName;
};

/// The stairs. The first entry plays an operation before the room opens, and brings the first phone chat.
class M1_2_StairwayPanel : public MPanelBase {
public:
    static void Describe(Class<M1_2_StairwayPanel, MPanelBase>& c);

    void Open() override;
    void ChatEnd() override;
    /// Waits one frame, whatever `frames` says.
    static Routine DelayFrameStart(int frames, Action action);

    std::string m_PhoneChatID;
    Ref<OperationBase> m_FirstEnter;

private:
    void GiveFirstChat();
    void TeachReplying();
};

/// The classroom.
class M1_3_Panel : public MPanelBase {};

/// The radio room. Entering it delivers the telephone's chat, if the game was left before its close-up was shut.
class M1_4_Panel : public MPanelBase {
public:
    static void Describe(Class<M1_4_Panel, MPanelBase>& c);

    void Open() override;

    Ref<ElinePop> m_PhoneEvent;
};

/// The yard, whose light changes once the gazebo's lamps are lit.
class M1_5_GazeboPanel : public MPanelBase {
public:
    static void Describe(Class<M1_5_GazeboPanel, MPanelBase>& c);

    void SwitchTouch(bool value) override;
    void Open() override;
    void ChangePostprocess();

    Ref<ComponentPostprocessBase> m_Postprocess;
    /// The light once `m_PreOp` is done.
    Shared<Material> m_Material;
    std::string m_PreOp;
    /// Follows the room's touch, but goes off a moment later.
    Ref<Canvas> m_Touch2;

private:
    DelayHandle m_Touch2Off;
};

}  // namespace Quenby
