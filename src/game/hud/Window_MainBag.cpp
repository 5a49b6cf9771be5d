// What the HUD's bag holds: its slots, and how items come and go.
#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/save/GameDataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/MissionManager.h"
#include "game/hud/BagCompound.h"
#include "game/hud/Window_Main.h"

namespace Quenby {
namespace {

// The scroll is shorter than the flight, 0.1 s against 0.4 s, so a new slot has normally come into
// view before its item lands.
constexpr float kScrollTime = 0.1f;
constexpr float kFlyTime = 0.4f;
constexpr float kFlyingItemSize = 100;
constexpr float kFlyingClueSize = 220, kLandedClueScale = 0.1f;

}  // namespace

// GetItemId runs with both flags on, so the item is already saved and its flight arranged before
// `showPop` is looked at. An item of another type than Normal still comes back as its slot, but
// leaves the selection as it was.
Ref<BagItem> Window_Main::GetItem(const std::string& itemName, bool showPop) {
    const Ref<BagItem> slot = GetItemId(itemName, true, true);
    if (!slot) {
        LogError("没有对应要获得的道具:{}", itemName);
        return {};
    }
    if (showPop && slot->m_Info->m_ItemType == ItemType::Normal) {
        // Passing each slot takes the combination marks off all of them and drops the old
        // selection along the way. It has to come before OnSelectItem and OpenWindowItemHint,
        // because UnSelect also forgets m_SecondSelect, which the panel sets.
        for (const Ref<BagItem>& each : m_ItemList) UnSelect(each);
        OnSelectItem(*slot);
        slot->ShowCheck();
        OpenWindowItemHint(*slot);
    }
    return slot;
}

Ref<BagItem> Window_Main::GetItemId(const std::string& itemName, bool floating, bool saveData) {
    const std::optional<ItemInfo> info = GameDataManager::GetItemInfo(itemName);
    return info ? GetItem(*info, floating, saveData) : nullptr;
}

// The shared way in for new and restored items. The count goes up first because the scroll
// distance is worked out from it, and the slot is filled before Sort so that it counts as taken.
// The seventh item makes the count 7, above the 6 that fit, and the bag scrolls by one spacing.
Ref<BagItem> Window_Main::GetItem(const ItemInfo& info, bool floating, bool saveData) {
    if (saveData) GameDataManager::SaveGetBagData(info.m_ItemName);
    ++m_ItemCount;
    const Ref<BagItem> slot = FreeSlot();
    slot->Refresh(info);
    Sort();
    if (m_ItemCount > ItemCount) ScrollToLastItem();

    if (floating) {
        SoundManager::Instance().PlayEffect(SoundName::pickup);
        // The slot may have been emptied again by the time this runs, which is why FlyIntoSlot
        // starts with a check. The icon is switched on by the landing, not here.
        After(0, [this, slot] { FlyIntoSlot(slot); });
    } else {
        slot->m_Icon->SetEnabled(true);
    }
    return slot;
}

// Emptied slots are used again before another is made, so the list grows only when every slot is
// taken.
BagItem& Window_Main::FreeSlot() {
    for (const Ref<BagItem>& slot : m_ItemList) {
        if (!slot->m_Info) return *slot;
    }
    return AddItem();
}

BagItem& Window_Main::AddItem() {
    BagItem& slot = *m_BagItemPrefab->Instantiate(m_VerticalTrans.Get()).Get<BagItem>();
    slot.Init(*this);
    m_ItemList.push_back(slot);
    return slot;
}

// Changes the order on screen and leaves m_ItemList alone. Filled slots keep their order, and the
// empty ones line up behind them in list order: A, empty, B becomes A, B, empty. The slot that
// FreeSlot picks next is thus the first empty one on screen, and a new item appears right after
// the others.
void Window_Main::Sort() {
    for (const Ref<BagItem>& slot : m_ItemList) {
        if (!slot->m_Info) slot->GetObject().SetAsLastSibling();
    }
}

// Moves the content by one spacing for each item beyond six: with 8 items and a spacing of 100
// that is 200, negative along x and positive along y. With exactly 6 it is 0, back at the start.
// Callers must not come here with fewer, or the distance would change sign.
void Window_Main::ScrollToLastItem() {
    const auto distance = static_cast<float>(m_ItemSpacing * (m_ItemCount - ItemCount));
    m_ScroolRect->SetMovement(ScrollMovement::Clamped);
    // An earlier scroll still under way would pull the same content towards its old target. The
    // new tween's completion then sets the movement back to Elastic.
    Tweens::Kill(m_VerticalTrans);
    const Tween scroll = m_ScroolRect->IsHorizontal() ? Tweens::MoveAnchoredX(m_VerticalTrans, -distance, kScrollTime)
                                                      : Tweens::MoveAnchoredY(m_VerticalTrans, distance, kScrollTime);
    scroll.OnComplete({this, [this] { m_ScroolRect->SetMovement(ScrollMovement::Elastic); }});
}

void Window_Main::FlyIntoSlot(const Ref<BagItem>& slot) {
    if (!slot->m_Info) return;
    Image& image = TakeFloatingImage(slot->m_Info->m_Sprite, kFlyingItemSize);
    // The flight begins at the pointer, so the item seems to leave the spot that was tapped. Both
    // ends are in the HUD's local space, where the image lives.
    const Vec2 start = GetObject().ScreenToLocal(Input::PointerPosition());
    // It homes in on the slot, which may be scrolling or closing up a gap meanwhile.
    const auto place = [this, &image, slot, start](float progress) {
        const Vec2 end = GetObject().ScreenToLocal(slot->m_IconTrans->ScreenCenter());
        image.GetObject().SetLocalPosition(glm::mix(start, end, progress));
    };
    const auto land = [this, &image, slot] {
        // The item can be used up during the flight; the icon then stays off instead of showing in
        // an empty slot.
        slot->m_Icon->SetEnabled(slot->m_Info.has_value());
        PutBackFloatingImage(image);
    };
    // A reused image still stands where its last flight ended, so it is put at the start before
    // the tween's first step.
    place(0);
    Tweens::Float(image, 0, 1, kFlyTime, place).OnComplete({this, land});
}

// The clue starts at the HUD's own position and shrinks from 220 to 22 units while it travels.
// Unlike in FlyIntoSlot, the target is read once, at the start.
void Window_Main::FlyIntoPhone(const Shared<Sprite>& picture) {
    Image& image = TakeFloatingImage(picture, kFlyingClueSize);
    image.GetObject().SetPosition(GetObject().Position());
    Tweens::Scale(image.GetObject(), kLandedClueScale, kFlyTime);
    Tweens::MoveWorld(image.GetObject(), m_PhoneRectTrans->Position(), kFlyTime).OnComplete({this, [this, &image] {
                                                                                                 PutBackFloatingImage(
                                                                                                     image);
                                                                                             }});
}

// Images are lent out from a stack and made when it is empty, so flights that overlap each have
// their own. Whoever takes one must hand it to PutBackFloatingImage. Size and scale are set each
// time because a clue's flight leaves its image at a scale of 0.1.
Image& Window_Main::TakeFloatingImage(const Shared<Sprite>& picture, float size) {
    if (m_FloatingImageStack.empty()) {
        Image& made = Object::Create("Floating", &GetObject()).Add<Image>();
        // A flying picture must not catch taps meant for what lies under it.
        made.SetRaycastTarget(false);
        made.SetPreserveAspect(true);
        m_FloatingImageStack.push_back(made);
    }
    Image& image = *m_FloatingImageStack.back();
    m_FloatingImageStack.pop_back();
    image.SetSprite(picture);
    image.SetEnabled(true);
    image.GetObject().SetSize(Vec2(size));
    image.GetObject().SetScale(1);
    return image;
}

void Window_Main::PutBackFloatingImage(Image& image) {
    image.SetEnabled(false);
    m_FloatingImageStack.push_back(image);
}

bool Window_Main::DeleteItem(const std::string& name) {
    const Ref<BagItem> slot = GetItemByName(name);
    if (!slot) return false;
    RemoveItem(*slot);
    Sort();
    return true;
}

void Window_Main::UseItem(bool destroy) {
    // UnSelect empties m_SelectedItem, so the slot is kept here for the removal that follows.
    const Ref<BagItem> slot = m_SelectedItem;
    UnSelect();
    if (!slot || !destroy) return;
    RemoveItem(*slot);
    Sort();
}

// Does not sort; both DeleteItem and UseItem call Sort afterwards to close the gap.
void Window_Main::RemoveItem(BagItem& slot) {
    if (!slot.m_Info) return;
    // Has to happen while the slot is still filled, since m_SelectedItem may not point at an empty
    // one. The name is likewise read for the archive before Clear.
    if (m_SelectedItem == &slot) UnSelect();
    GameDataManager::SaveDeleteBagData(slot.m_Info->m_ItemName);
    --m_ItemCount;
    slot.Clear();
    // Six slots stay in view even when empty. Going from 6 items to 5 leaves the emptied slot
    // showing; going from 7 to 6 hides it and scrolls back to 0.
    if (m_ItemCount < ItemCount) return;
    slot.GetObject().SetActive(false);
    ScrollToLastItem();
}

Ref<BagItem> Window_Main::GetItemByName(const std::string& name) const {
    for (const Ref<BagItem>& slot : m_ItemList) {
        if (slot->Holds(name)) return slot;
    }
    return {};
}

Ref<BagItem> Window_Main::GetBagItemByName(const std::string& name) const {
    // A filled slot is never hidden by itself, so all of them are active or none is.
    const Ref<BagItem> slot = GetItemByName(name);
    return slot && slot->GetObject().ActiveInHierarchy() ? slot : nullptr;
}

// Changes the info held by the slot, which the next OpenBig for it will use. A big picture already
// on screen keeps its sprite.
void Window_Main::ChangeItemBigPic(const std::string& itemName, const std::string& bigPicName) {
    if (const Ref<BagItem> slot = GetItemByName(itemName)) {
        slot->m_Info->m_BigSprite =
            AssetBundleManager::LoadAsset<Sprite>(MissionManager::LoadNowChapterAsset("textures"), bigPicName);
    }
}

void Window_Main::ResetMission() {
    ResetBagInfo();
    UnlockMap();
}

void Window_Main::ResetBagInfo() {
    Clear();
    for (const std::string& name : GameDataManager::GetArcBagItems()) {
        // The names come from the archive, so they are not saved to it a second time, and they
        // appear without flight or sound.
        if (GetItemId(name, false, false)) continue;
        LogError("没有道具[{}]的配置 请检查配置表", name);
        ++m_ItemCount;
    }
}

// The panels are closed first, while the slots are still filled, because closing them also drops
// the selection. Emptying the slots directly, not through RemoveItem, is what leaves the archive
// untouched.
void Window_Main::Clear() {
    _bagCompound->Cancel();
    CloseWindowItemHint();
    CloseBig();
    LogInfo("ItemList Num{}", m_ItemList.Count());
    for (int index = 0; index < m_ItemList.Count(); ++index) {
        const Ref<BagItem>& slot = m_ItemList[index];
        LogInfo("Info is{}", slot->m_Info ? slot->m_Info->m_ItemName : "");
        slot->Clear();
        // Empty slots beyond those that always show are put away, as when an item is used up: the bag's arrows
        // would otherwise promise more.
        if (index >= ItemCount) slot->GetObject().SetActive(false);
    }
    m_ItemCount = 0;
    Sort();
    // Finishing the scroll, rather than killing it, lets its completion set the movement back to
    // Elastic. The position is reset afterwards, or the scroll's end value would replace it.
    Tweens::Complete(m_VerticalTrans);
    m_VerticalTrans->SetAnchoredPosition(Vec2(0));
}

}  // namespace Quenby
