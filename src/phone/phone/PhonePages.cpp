/*
 * Moves pages between their open and away positions and looks up the labels, names and pictures
 * they show. A page is activated before it slides in and deactivated only after it has slid out,
 * so it can be seen during both moves.
 */
#include "phone/phone/PhonePages.h"

#include "core/assets/AssetBundleManager.h"
#include "core/lib/StringUtil.h"
#include "core/localization/LanguageManager.h"
#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"
#include "game/scene/GameBase.h"

namespace Quenby::PhonePages {

Tween SlideIn(Object& page, float seconds) {
    Tweens::Complete(page);
    page.SetActive(true);
    return Tweens::MoveLocal(page, kOpen, seconds);
}

void SlideInBlocking(Object& page) {
    SlideIn(page, kQuickSlide).OnComplete([] { GameBase::SetCanUITouch(true); });
    // Blocked after SlideIn, since that call completes a running slide whose handler may turn
    // touch back on.
    GameBase::SetCanUITouch(false);
}

Tween SlideOut(Object& page, float seconds, Action then) {
    Tweens::Complete(page);
    const auto arrive = [&page, then] {
        page.SetActive(false);
        then();
    };
    return Tweens::MoveLocal(page, kAway, seconds).OnComplete({&page, arrive});
}

void HideNow(Object& page) {
    Tweens::Kill(page);
    page.SetLocalPosition(kAway);
    page.SetActive(false);
}

void DestroyRows(const Ref<Object>& list) {
    for (const Ref<Object>& row : list->Children()) row->DestroyNow();
}

void SetLabel(const Ref<Text>& label, const std::string& textId) { label->SetText(LanguageManager::GetText(textId)); }

void SetPicture(const Ref<Image>& image, Shared<Sprite> sprite) {
    // Tested before the move below empties the pointer.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

// Role "AB" gives the text id "mab", while AvatarOfRole keeps the case and asks for "mABicon".
std::string NameOfRole(const std::string& roleId) { return LanguageManager::GetText("m" + ToLower(roleId)); }

Shared<Sprite> AvatarOfRole(const std::string& roleId) { return AssetBundleManager::GetSprite("m" + roleId + "icon"); }

void RefreshBadge() {
    // Without a HUD this does nothing.
    if (const Ref<Window_Main> hud = GameBase::Bag()) hud->CheckNew();
}

}  // namespace Quenby::PhonePages
