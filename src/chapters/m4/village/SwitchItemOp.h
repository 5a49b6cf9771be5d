#pragma once

#include "engine/input/Pointer.h"
#include "game/scene/GameBase.h"

namespace Quenby {

/// One trade: what is handed over, what comes back, and what is said. Only the key is needed.
struct SwitchItem {
    static void Describe(Class<SwitchItem>& c);

    std::string m_OpName;
    std::string m_GiveItem, m_GetItem, m_GetClue;
    /// Plays before the exchange.
    std::string m_ChatID;
    /// A chat takes the place of its tip.
    std::string m_NoSelectChatID, m_NoSelectTipID;
    std::string m_WrongSelectChatID, m_WrongSelectTipID;
    Objects m_EndTrue, m_EndFalse;
};

/// Someone who trades, in a fixed order: a tap is about the first trade that is not done.
class SwitchItemOp : public GameBase, public PointerClickHandler {
public:
    static void Describe(Class<SwitchItemOp, GameBase>& c) { c.Field("m_Switchs", &SwitchItemOp::m_Switchs); }

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override;

    List<SwitchItem> m_Switchs;

private:
    void Exchange(const SwitchItem& trade);
    void ShowDone(const SwitchItem& trade) const;
};

}  // namespace Quenby
