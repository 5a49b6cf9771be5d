/*
 * Runs one bag slot: it holds an optional item, draws it and passes taps on to the bag's window.
 * Init has to run first, since later calls use the outline and the bag that it stores. Refresh
 * then fills the slot and Clear empties it, and whether m_Info is set decides if a tap selects
 * anything.
 */
#include "game/hud/BagItem.h"

#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/Window_Main.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

constexpr float kMarkFadeTime = 0.5f;

}  // namespace

void BagItem::Describe(Class<BagItem, Component>& c) {
    c.Field("m_Trigger", &BagItem::m_Trigger)
        .Field("m_Icon", &BagItem::m_Icon)
        .Field("m_Select", &BagItem::m_Select)
        .Field("m_Check", &BagItem::m_Check)
        .Field("m_CheckText", &BagItem::m_CheckText)
        .Field("m_compoundIcon", &BagItem::m_compoundIcon)
        .Field("m_chooseCompoundItem", &BagItem::m_chooseCompoundItem)
        .Method("Btn_ItemClick", &BagItem::Btn_ItemClick);
}

void BagItem::Init(Window_Main& bag) {
    m_Bag = bag;
    m_IconTrans = m_Icon->GetObject();
    m_OutLine = m_Icon->Get<Outline>();
}

void BagItem::Refresh(const ItemInfo& info) {
    m_Info = info;
    m_Icon->SetSprite(info.m_Sprite);
    m_Trigger->SetRaycastTarget(true);
    GetObject().SetActive(true);
    m_compoundIcon->GetObject().SetActive(info.m_ItemType == ItemType::Combi);
}

// Leaves the selection frame and the combination mark as they are; UnSelect and
// CancelChooseCompound take those off.
void BagItem::Clear() {
    m_Info.reset();
    m_Icon->SetEnabled(false);
    m_Trigger->SetRaycastTarget(false);
    m_compoundIcon->GetObject().SetActive(false);
}

void BagItem::Select() {
    m_OutLine->SetEnabled(true);
    m_Select->SetEnabled(true);
    if (m_Info) UIRoot::Instance().ShowTop(m_Info->m_ItemName);
}

void BagItem::UnSelect() {
    m_OutLine->SetEnabled(false);
    m_Select->SetEnabled(false);
    m_Check->GetObject().SetActive(false);
}

void BagItem::ShowCheck() {
    RefreLanguage();
    m_Check->GetObject().SetActive(true);
}

void BagItem::Btn_ItemClick() {
    RefreLanguage();
    // Asked before SelectItem, so that a tap on the slot already selected makes no sound.
    if (m_Bag->m_SelectedItem != this) SoundManager::PlayBtnClick();
    if (m_Info) m_Bag->SelectItem(*this);
}

void BagItem::RefreLanguage() { m_CheckText->SetText(LanguageManager::GetText("174_1")); }

void BagItem::ShowCompoundMark(bool shown) {
    // A fade still running is dropped first, or a quick show and hide would have two fades pulling
    // at one alpha. The taps switch at once, without waiting for the fade.
    Tweens::Kill(m_chooseCompoundItem);
    Tweens::Fade(m_chooseCompoundItem, shown ? 1 : 0, kMarkFadeTime);
    m_chooseCompoundItem->SetRaycastTarget(shown);
}

}  // namespace Quenby
