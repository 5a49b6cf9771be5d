// The HUD's selected item, and the panels that selecting one opens.
#include "core/audio/SoundManager.h"
#include "core/save/GameDataManager.h"
#include "engine/ui/Image.h"
#include "game/hud/BagCompound.h"
#include "game/hud/Window_ItemHint.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PopMgr.h"
#include "game/ui/UIRoot.h"

namespace Quenby {

// A first tap goes to A and then makes the slot the selection; a tap on the selected slot goes to
// B, or closes the close-up of a BagPop item. Ignored are empty slots, taps during a combination,
// and the item that the open combination panel is about.
void Window_Main::SelectItem(BagItem& slot) {
    if (!slot.m_Info || _bagCompound->IsCombining()) return;
    if (_bagCompound->isShow && slot.Holds(_bagCompound->mainItemInfo->m_ItemName)) return;

    if (m_SelectedItem != &slot) {
        A(slot);
        // Opening one close-up closes another, which may use items up.
        if (slot.m_Info) OnSelectItem(slot);
    } else if (slot.m_Info->m_ItemType == ItemType::BagPop) {
        UIRoot::Instance().Btn_CloseBagPop();
        UnSelect();
    } else {
        B(slot);
    }
}

void Window_Main::A(BagItem& slot) {
    // A copy, because closing a panel can use items up and empty this very slot while its info is
    // still needed.
    const ItemInfo info = slot.m_Info.value();
    // While the combination panel is open, an ordinary item is added to it as a further part.
    // Another Combi item closes the panel and opens it anew for itself.
    if (_bagCompound->isShow) {
        if (info.m_ItemType != ItemType::Combi) {
            IsFullAddSecondaryCompound(info, slot);
            return;
        }
        _bagCompound->Btn_Close();
        return OpenCompound(info);
    }

    // Read before anything closes. If the hint panel was open, tapping a Normal item turns it to
    // that item, while BagPop, Tip and Combi items close it and open their own view.
    const bool wasHintOpen = IsOpenItemHint();
    const auto closeHint = [&] {
        if (wasHintOpen) CloseWindowItemHint();
    };
    switch (info.m_ItemType) {
        case ItemType::Normal:
            if (wasHintOpen) OpenWindowItemHint(slot);
            return slot.ShowCheck();
        case ItemType::BagPop: closeHint(); return OpenBagPop(info);
        case ItemType::Tip: closeHint(); return OpenBig(info);
        case ItemType::Combi: closeHint(); return OpenCompound(info);
        case ItemType::Split:
            if (!wasHintOpen) LogError("暂时不支持此种类型");
            return;
        case ItemType::NormalNoClue:
            if (!wasHintOpen) slot.ShowCheck();
            return;
    }
}

// For a Normal item the taps go round in three steps: the first selects it, the second opens the
// hint panel, and the third finds it in m_SecondSelect, closes the panel and deselects. Other
// types are deselected by the second tap.
void Window_Main::B(BagItem& slot) {
    if (m_SecondSelect == &slot) return CloseWindowItemHint();
    const ItemType type = slot.m_Info.value().m_ItemType;
    if (type == ItemType::Tip) CloseBig();
    if (type != ItemType::Normal || _bagCompound->isShow) return UnSelect();

    PopMgr::Instance().CloseBagPop();
    // Closing the close-up may have used the item up, so the slot is checked again before its info
    // is read.
    if (slot.m_Info) OpenWindowItemHint(slot);
}

void Window_Main::OnSelectItem(BagItem& slot) {
    if (m_SelectedItem && m_SelectedItem != &slot) m_SelectedItem->UnSelect();
    m_SelectedItem = slot;
    slot.Select();
}

// Without a slot, it drops the current selection. With one, that slot loses its mark, and the
// selection goes only if it is the same slot. m_SecondSelect is forgotten in either case.
void Window_Main::UnSelect(const Ref<BagItem>& slot) {
    m_SecondSelect = nullptr;
    if (slot) slot->CancelChooseCompound();
    if (!m_SelectedItem || (slot && slot != m_SelectedItem)) return;
    m_SelectedItem->UnSelect();
    m_SelectedItem = nullptr;
}

void Window_Main::CloseBagPop(const std::string& itemName) {
    // The name is compared so that a close-up that shuts late does not drop an item selected
    // since.
    if (IsSelect(itemName)) UnSelect();
}

void Window_Main::OpenBig(const ItemInfo& info) {
    m_CSIcon->SetSprite(info.m_BigSprite);
    // Takes the size from the sprite, so the sprite has to be set first.
    m_CSIcon->SetNativeSize();
    m_CSIcon->SetEnabled(true);
    m_CSBg->SetEnabled(true);
    m_CSFrame->SetActive(true);
}

// Leaves the selection alone, unlike CloseBig, so that OpenBagPop can clear the screen without
// deselecting.
void Window_Main::HideBig() {
    m_CSIcon->SetSprite(nullptr);
    m_CSIcon->SetEnabled(false);
    m_CSBg->SetEnabled(false);
    m_CSFrame->SetActive(false);
}

void Window_Main::CloseBig() {
    UnSelect();
    HideBig();
}

void Window_Main::Btn_CloseBig() {
    SoundManager::PlayBtnClick();
    CloseBig();
}

void Window_Main::Btn_BigIconClick() {
    if (!m_SelectedItem || m_SelectedItem->m_Info.value().m_ItemType != ItemType::Tip) CloseBig();
}

void Window_Main::OpenBagPop(const ItemInfo& info) {
    HideBig();
    PopMgr::Instance().OpenBagPop(info.m_ItemName);
}

void Window_Main::OpenCompound(const ItemInfo& info) {
    _bagCompound->ShowBagCompound(info, *this, {this, [this] { UnSelect(); }});
}

bool Window_Main::IsFullAddSecondaryCompound(const ItemInfo& info, BagItem& slot) {
    _bagCompound->AddChildItem(info, slot);
    slot.ChooseChooseCompound();
    return false;
}

bool Window_Main::IsOpenItemHint() const { return m_WindowItemHint->isOpen; }

void Window_Main::OpenWindowItemHint(BagItem& slot) {
    SoundManager::Instance().PlayEffect("sound_102");
    // This is how B later knows that a tap on the slot should close the panel.
    m_SecondSelect = slot;
    m_WindowItemHint->Open(slot.m_Info.value());
    if (GameDataManager::HasItemTip(m_WindowItemHint->ItemId())) m_WindowItemHint->ShowHintNow();
}

// Deselects as well. In A this runs before the tapped slot is selected, so it is the previous item
// that goes.
void Window_Main::CloseWindowItemHint() {
    m_WindowItemHint->Close();
    UnSelect();
}

void Window_Main::Btn_GetItemHint() {
    SoundManager::PlayBtnClick();
    // Once saved, the hint shows at once whenever OpenWindowItemHint opens the panel for this item
    // again.
    GameDataManager::SaveItemTipById(m_WindowItemHint->ItemId());
    m_WindowItemHint->ShowHint();
}

}  // namespace Quenby
