/*
 * Offers a list of trades one after another on the same object. A click takes the first trade
 * whose key is not saved, checks the selected item against it, plays its chat and then exchanges.
 * Saving the key in Exchange is what moves later clicks on to the next trade, so progress lives in
 * the saved keys alone.
 */
#include "chapters/m4/village/SwitchItemOp.h"

#include "game/hud/Window_Main.h"
#include "game/scene/Remarks.h"

namespace Quenby {

void SwitchItem::Describe(Class<SwitchItem>& c) {
    c.Field("m_OpName", &SwitchItem::m_OpName)
        .Field("m_GiveItem", &SwitchItem::m_GiveItem, Names::Item)
        .Field("m_GetItem", &SwitchItem::m_GetItem, Names::Item)
        .Field("m_GetClue", &SwitchItem::m_GetClue, Names::Clue)
        .Field("m_ChatID", &SwitchItem::m_ChatID, Names::Paragraph)
        .Field("m_NoSelectChatID", &SwitchItem::m_NoSelectChatID, Names::Paragraph)
        .Field("m_NoSelectTipID", &SwitchItem::m_NoSelectTipID, Names::Text)
        .Field("m_WrongSelectChatID", &SwitchItem::m_WrongSelectChatID, Names::Paragraph)
        .Field("m_WrongSelectTipID", &SwitchItem::m_WrongSelectTipID, Names::Text)
        .Field("m_EndTrue", &SwitchItem::m_EndTrue)
        .Field("m_EndFalse", &SwitchItem::m_EndFalse);
}

void SwitchItemOp::Init() {
    GameBase::Init();
    // Applied in list order, so where two finished trades switch the same object, the later one
    // decides.
    for (const SwitchItem& trade : m_Switchs) {
        if (IsDo(trade.m_OpName)) ShowDone(trade);
    }
}

void SwitchItemOp::OnPointerClick(const PointerEvent& event) {
    const auto current = std::ranges::find_if(m_Switchs, [](const SwitchItem& trade) { return !IsDo(trade.m_OpName); });
    // With every trade done, a click does nothing.
    if (current == m_Switchs.end()) return;
    const SwitchItem& trade = *current;

    if (Bag()->IsSelectItem()) {
        if (!Bag()->IsSelect(trade.m_GiveItem)) {
            PlayWrongItem();
            return Explain(trade.m_WrongSelectChatID, trade.m_WrongSelectTipID);
        }
    } else if (!trade.m_GiveItem.empty()) {
        return Explain(trade.m_NoSelectChatID, trade.m_NoSelectTipID);
    }
    // The callback keeps a reference into m_Switchs, so the list must not change while the chat
    // runs.
    AfterChat(trade.m_ChatID, {this, [this, &trade] { Exchange(trade); }});
}

void SwitchItemOp::Exchange(const SwitchItem& trade) {
    if (!trade.m_GetItem.empty()) Bag()->GetItem(trade.m_GetItem, true);
    if (!trade.m_GetClue.empty()) Bag()->GetPhoneClue(trade.m_GetClue, true, true);
    SaveDo(trade.m_OpName);
    if (!trade.m_GiveItem.empty()) Bag()->DeleteItem(trade.m_GiveItem);
    ShowDone(trade);
}

// Shared by Init and Exchange, so a trade looks the same when restored as when just made. An
// object in both lists ends up active.
void SwitchItemOp::ShowDone(const SwitchItem& trade) const {
    ActiveObject(trade.m_EndFalse, false);
    ActiveObject(trade.m_EndTrue, true);
}

}  // namespace Quenby
