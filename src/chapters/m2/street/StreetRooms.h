#pragma once

// The rooms out of doors: the street and the park.

#include "game/operations/OperationBase.h"
#include "game/scene/PanelBase.h"

namespace Quenby {

/// The front of the house. A mail arrives here.
class M2_1_Street1 : public MPanelBase {
public:
    static void Describe(Class<M2_1_Street1, MPanelBase>& c);

    void ChatEnd() override;

    std::string m_MailID;
};

class M2_2_Street2 : public MPanelBase {};

/// Where the car is parked. A key says whether the player is here, which the car key asks.
class M2_3_Street3 : public MPanelBase {
public:
    static void Describe(Class<M2_3_Street3, MPanelBase>& c);

    void Open() override;
    void Close() override;

    std::string m_StayOp;
};

class M2_4_Street4 : public MPanelBase {};

/// The avenue of lamps, with the cat on its bench.
class M2_5_Park1 : public MPanelBase {
public:
    static void Describe(Class<M2_5_Park1, MPanelBase>& c);

    void Open() override;
    void ChatEnd() override;
    /// Plays the latest remark on the lamps that is due, once. The second retires the first.
    void LampstandEventCheck();

    /// Once this key is done, the cat is gone.
    std::string m_CatEvent;
    Ref<Object> m_Cat;
    std::string m_LampstandardPre, m_LampstandardChatID;
    std::string m_Lampstandard2Pre, m_Lampstandard2ChatID;
    std::string m_PhoneChatID, m_RemindID;
};

class M2_6_Park2 : public MPanelBase {};
class M2_7_Park3 : public MPanelBase {};

/// The fountain. The cat is found here on the first entry after a key is done; the room has no other opening chat.
class M2_8_Park4 : public MPanelBase {
public:
    static void Describe(Class<M2_8_Park4, MPanelBase>& c);

    void Open() override;

    std::string m_CatPreOp;
    Ref<OperationBase> m_CatOp;
    std::string m_CatChatID;
};

}  // namespace Quenby
