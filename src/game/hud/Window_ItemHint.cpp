/*
 * Shows one item's details, with its hint hidden under a cover. Open copies the item and puts the
 * cover back; ShowHint then fetches the hint by the copied item's id and fades the cover away, and
 * ShowHintNow ends that fade at once.
 */
#include "game/hud/Window_ItemHint.h"

#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/PhoneLink.h"

namespace Quenby {
namespace {

constexpr float kUncoverTime = 0.3f;
constexpr float kLongHintWidth = 370;

}  // namespace

void Window_ItemHint::Describe(Class<Window_ItemHint, Component>& c) {
    c.Field("m_ItemIcon", &Window_ItemHint::m_ItemIcon)
        .Field("m_ItemName", &Window_ItemHint::m_ItemName)
        .Field("m_ItemDescription", &Window_ItemHint::m_ItemDescription)
        .Field("m_ItemHint", &Window_ItemHint::m_ItemHint)
        .Field("m_Cover", &Window_ItemHint::m_Cover)
        .Field("m_Button", &Window_ItemHint::m_Button)
        .Field("m_BtnText", &Window_ItemHint::m_BtnText)
        .Field("m_Gold", &Window_ItemHint::m_Gold)
        .Field("m_GoldNumText", &Window_ItemHint::m_GoldNumText);
}

void Window_ItemHint::Open(const ItemInfo& info) {
    m_info = info;
    isOpen = true;
    GetObject().SetActive(true);

    m_ItemName->SetText(LanguageManager::GetText(info.m_ItemName));
    m_ItemIcon->SetSprite(info.m_Sprite);
    m_ItemDescription->SetText(GameDataManager::GetItemDes(ItemId()));

    // A fade left from the previous item would go on clearing the cover after it is set to white.
    Tweens::Kill(m_Cover);
    m_Cover->SetColor(Color::White());
    m_ItemHint->SetText({});
    m_Button->SetActive(true);
    m_BtnText->SetText(LanguageManager::GetText("167"));
    if (m_Gold) m_Gold->SetActive(false);
}

void Window_ItemHint::Close() {
    isOpen = false;
    GetObject().SetActive(false);
    m_ItemDescription->SetText({});
}

// Empty when the item has no row; the description and the hint are then asked for with that empty
// id.
std::string Window_ItemHint::ItemId() const { return m_info.m_bagItemInfo ? m_info.m_bagItemInfo->ID : std::string(); }

void Window_ItemHint::ShowHint() {
    m_ItemHint->SetText(HintHooks::Get().GetItemTipWord(ItemId()));
    Tweens::Fade(m_Cover, 0, kUncoverTime);
    // Comes after the text is set, because the alignment depends on the new hint's width.
    CheckLength();
    m_Button->SetActive(false);
}

void Window_ItemHint::ShowHintNow() {
    ShowHint();
    Tweens::Complete(m_Cover);
}

void Window_ItemHint::CheckLength() {
    // A width of exactly 370 already counts as long.
    const bool isLong = m_ItemHint->PreferredWidth() >= kLongHintWidth;
    m_ItemHint->SetAlignment(isLong ? Alignment::MiddleLeft : Alignment::MiddleCenter);
}

}  // namespace Quenby
