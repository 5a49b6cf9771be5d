#pragma once

#include "game/scene/PanelBase.h"

namespace Quenby {

class OperationBase;

/// A room in which something happens by itself once the opening chat is over.
class EventRoom : public MPanelBase {
public:
    void ChatEnd() override;

protected:
    /// Each room's template has a name of its own for it.
    Ref<OperationBase> m_Event;
};

/// The front of the night tram.
class M3_1_Tramcar1 : public EventRoom {
public:
    static void Describe(Class<M3_1_Tramcar1, MPanelBase>& c) { c.Field("m_StartOp", &M3_1_Tramcar1::m_Event); }
};

/// The rear of the night tram.
class M3_2_Tramcar2 : public EventRoom {
public:
    static void Describe(Class<M3_2_Tramcar2, MPanelBase>& c) { c.Field("m_StartOp", &M3_2_Tramcar2::m_Event); }
};

/// The end of the platform.
class M3_4_Platform2 : public EventRoom {
public:
    static void Describe(Class<M3_4_Platform2, MPanelBase>& c) { c.Field("m_EnterEvent", &M3_4_Platform2::m_Event); }
};

/// The flood gate.
class M3_8_Gate : public EventRoom {
public:
    static void Describe(Class<M3_8_Gate, MPanelBase>& c) { c.Field("m_AnimOperation", &M3_8_Gate::m_Event); }
};

/// The rear of the old tram. The first entry is a scene without HUD or music.
class M3_14_Tramcar3 : public MPanelBase {
public:
    static void Describe(Class<M3_14_Tramcar3, MPanelBase>& c);

    void Open() override;
    void ChatEnd() override;

    Ref<OperationBase> m_EnterOp;
    std::string m_PhoneChatID;

private:
    void OpenAfterScene();
};

class M3_3_Platform1 : public MPanelBase {};
class M3_5_Platform3 : public MPanelBase {};
class M3_6_DispatchingRoom1 : public MPanelBase {};
class M3_7_DispatchingRoom2 : public MPanelBase {};
class M3_9_CheckPoint : public MPanelBase {};
class M3_10_TicketOfficeOut : public MPanelBase {};
class M3_11_TicketOfficeIn : public MPanelBase {};
class M3_12_Toilet1 : public MPanelBase {};
class M3_13_Toilet2 : public MPanelBase {};
class M3_15_Tramcar4 : public MPanelBase {};
class M3_16_Tramcar5 : public MPanelBase {};

}  // namespace Quenby
