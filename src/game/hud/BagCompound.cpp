/*
 * Combines a bag item with one or two others. ShowBagCompound sets the recipe, AddChildItem fills
 * the part slots, and Btn_Compound checks them and plays the animation, which hands over to
 * BagCompoundGetItem to offer the result. Items change hands only in Grant, when the result is
 * taken; until then nothing leaves the bag. m_IsCombining freezes the slots during the animation,
 * and EndAnimation lowers it before closing the panel.
 */
#include "game/hud/BagCompound.h"

#include "core/audio/SoundManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/hud/Window_Main.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

constexpr float kPartFadeTime = 0.5f;
constexpr float kResultGrowTime = 0.3f;
constexpr float kLightTurnTime = 5;

// The combining animation, in seconds from the press.
constexpr float kGatherTime = 0.5f;
// Gathering ends at 0.5, the light grows from 0.25 to 0.75, the group shrinks from 0.75 to 1.05,
// and the result then grows until 1.05 + 0.3 = 1.35, which is the end. Changing one time means
// moving those that follow from it.
constexpr float kLightAt = 0.25f, kLightGrowTime = 0.5f, kLightScale = 2;
constexpr float kShrinkAt = 0.75f, kShrinkTime = 0.3f;
constexpr float kResultAt = 1.05f;
constexpr float kEndAt = 1.35f;

void Spin(Object& light) {
    // An endless turn left from before would go on beside the new one.
    Tweens::Kill(light);
    Tweens::Rotate(light, 360, kLightTurnTime, Turn::Added).SetEase(Ease::Linear).SetLoops(kEndless);
}

void ShowPart(const ItemInfo& info, Image& icon, Image& deleteIcon, Object& deleteButton) {
    icon.SetSprite(info.m_Sprite);
    for (Image* image : {&icon, &deleteIcon}) Tweens::Fade(image, 1, kPartFadeTime);
    deleteButton.SetActive(true);
}

void HidePart(Image& icon, Image& deleteIcon, Object& deleteButton) {
    for (Image* image : {&icon, &deleteIcon}) {
        // A fade in progress would bring the image back.
        Tweens::Kill(image);
        image->SetAlpha(0);
    }
    deleteButton.SetActive(false);
}

}  // namespace

void BagCompoundGetItem::Describe(Class<BagCompoundGetItem, Component>& c) {
    c.Field("_LightImg", &BagCompoundGetItem::_LightImg)
        .Field("_Icon", &BagCompoundGetItem::_Icon)
        .Field("_BgObj", &BagCompoundGetItem::_BgObj)
        .Method("Btn_GetItem", &BagCompoundGetItem::Btn_GetItem);
}

void BagCompoundGetItem::ShowGetItem(const std::string& iconName, Action getCallBack) {
    _getCall = std::move(getCallBack);
    GetObject().SetActive(true);
    _BgObj->SetScale(0);
    Tweens::Scale(_BgObj, 1, kResultGrowTime);
    Spin(*_LightImg);
}

void BagCompoundGetItem::Btn_GetItem() {
    // Cancel empties _getCall, so it is copied first; the offer is withdrawn before the grant
    // runs.
    const Action grant = _getCall;
    Cancel();
    grant();
}

void BagCompoundGetItem::Cancel() {
    _getCall = {};
    Tweens::Kill(_LightImg);
    GetObject().SetActive(false);
}

void BagCompound::Describe(Class<BagCompound, Component>& c) {
    c.Field("_LightImg", &BagCompound::_LightImg)
        .Field("_ObjGroup", &BagCompound::_ObjGroup)
        .Field("_MainIcon", &BagCompound::_MainIcon)
        .Field("_mainPoint", &BagCompound::_mainPoint)
        .Field("_2sdIcon", &BagCompound::_2sdIcon)
        .Field("_2sdDeleteIcon", &BagCompound::_2sdDeleteIcon)
        .Field("_2sdDeleteBtn", &BagCompound::_2sdDeleteBtn)
        .Field("_2sdPoint", &BagCompound::_2sdPoint)
        .Field("_3rdObj", &BagCompound::_3rdObj)
        .Field("_3rdIcon", &BagCompound::_3rdIcon)
        .Field("_3rdDeleteIcon", &BagCompound::_3rdDeleteIcon)
        .Field("_3rdDeleteBtn", &BagCompound::_3rdDeleteBtn)
        .Field("_3rdPoint", &BagCompound::_3rdPoint)
        .Field("_CompoundGetItem", &BagCompound::_CompoundGetItem)
        .Method("Clear2sdItem", &BagCompound::Clear2sdItem)
        .Method("Clear3rdItem", &BagCompound::Clear3rdItem)
        .Method("Btn_Compound", &BagCompound::Btn_Compound)
        .Method("Btn_Close", &BagCompound::Btn_Close);
}

void BagCompound::ShowBagCompound(const ItemInfo& itemInfo, Window_Main& wm, Action closeCall) {
    mainItemInfo = itemInfo;
    _windowMain = wm;
    _closeCall = std::move(closeCall);
    isShow = true;
    GetObject().SetActive(true);
    _MainIcon->SetSprite(itemInfo.m_Sprite);
    _MainIcon->SetAlpha(1);
    // Combining shrinks the group to 0 and EndAnimation does not restore it, so its size comes
    // back here.
    _ObjGroup->SetScale(1);
    _3rdObj->SetActive(NeedsTwoParts());
}

bool BagCompound::NeedsTwoParts() const { return mainItemInfo && mainItemInfo->m_SecondaryCompound.Count() == 2; }

void BagCompound::AddChildItem(const ItemInfo& itemInfo, BagItem& item) {
    // One thing cannot be both parts.
    if (m_IsCombining || _2sd.slot == &item || _3rd.slot == &item) return;
    // With two parts needed, the first pick fills _2sd, the second _3rd, and a third replaces
    // _3rd. With one needed, each new pick replaces _2sd. Release gives up the replaced item's
    // selection.
    const bool isSecond = NeedsTwoParts() && _2sd.info;
    Part& part = isSecond ? _3rd : _2sd;
    Release(part);
    part = {itemInfo, item};
    isSecond ? Show3rdItem() : Show2sdItem();
}

void BagCompound::Show2sdItem() { ShowPart(_2sd.info.value(), *_2sdIcon, *_2sdDeleteIcon, *_2sdDeleteBtn); }

void BagCompound::Show3rdItem() { ShowPart(_3rd.info.value(), *_3rdIcon, *_3rdDeleteIcon, *_3rdDeleteBtn); }

void BagCompound::Clear2sdItem() {
    if (m_IsCombining) return;
    HidePart(*_2sdIcon, *_2sdDeleteIcon, *_2sdDeleteBtn);
    Release(_2sd);
}

void BagCompound::Clear3rdItem() {
    if (m_IsCombining) return;
    HidePart(*_3rdIcon, *_3rdDeleteIcon, *_3rdDeleteBtn);
    Release(_3rd);
}

// The part is already empty when UnSelect runs. An unfilled part passes an empty slot, which
// happens whenever the panel closes before each part is chosen.
void BagCompound::Release(Part& part) { _windowMain->UnSelect(std::exchange(part, {}).slot); }

bool BagCompound::isCompound() const {
    if (!mainItemInfo) return false;
    const List<std::string>& parts = mainItemInfo->m_SecondaryCompound;
    const auto holds = [](const Part& part, const std::string& name) {
        return part.info && part.info->m_ItemName == name;
    };
    if (parts.Count() == 1) return holds(_2sd, parts[0]);
    const auto isPart = [&](const Part& part) { return holds(part, parts[0]) || holds(part, parts[1]); };
    // Either order will do: for a recipe of A and B, _2sd may hold B and _3rd A. The count is
    // tested first, because isPart reads parts[1].
    return NeedsTwoParts() && isPart(_2sd) && isPart(_3rd);
}

void BagCompound::Btn_Compound() {
    if (m_IsCombining) return;
    SoundManager::PlayBtnClick();
    if (!isCompound()) return UIRoot::Instance().ShowTop("合成需要的物品错误或不足!");

    m_IsCombining = true;
    // From the tap to the taking of the result the bag is as it was: a quit lets the animation run and takes the
    // result for the player, who saw it made.
    UnderWay::End(m_UnderWay, false);
    m_UnderWay = UnderWay::Begin(*this, mainItemInfo->m_compoundName, {this, [this] {
                                                                           if (_CompoundGetItem->IsOffering())
                                                                               return _CompoundGetItem->Btn_GetItem();
                                                                           // With neither an offer nor an animation there is
                                                                           // nothing left to finish. While combining, the
                                                                           // record stays open until the result is there.
                                                                           if (!m_IsCombining)
                                                                               UnderWay::End(m_UnderWay, false);
                                                                       }});
    const auto gather = [](const Ref<Image>& icon, const Ref<Object>& point) {
        return Tweens::MoveLocal(icon->GetObject(), point->AnchoredPosition(), kGatherTime);
    };
    // The recipe is copied, because the panel closes at the end of the animation and resets
    // mainItemInfo, while the offer may be taken long after.
    const auto announce = [this, recipe = *mainItemInfo] {
        _CompoundGetItem->ShowGetItem(recipe.m_compoundName, {this, [this, recipe] { Grant(recipe); }});
    };
    m_Animation = Tweens::NewSequence(this)
                      .Insert(0, gather(_MainIcon, _mainPoint))
                      .Insert(0, gather(_2sdIcon, _2sdPoint))
                      .Insert(0, gather(_3rdIcon, _3rdPoint))
                      .Insert(kLightAt, Tweens::Scale(_LightImg, kLightScale, kLightGrowTime))
                      .InsertCallback(kLightAt, {this, [this] { Spin(*_LightImg); }})
                      .Insert(kShrinkAt, Tweens::Scale(_ObjGroup, 0, kShrinkTime))
                      .InsertCallback(kResultAt, {this, announce})
                      .InsertCallback(kEndAt, {this, &BagCompound::EndAnimation});
}

void BagCompound::EndAnimation() {
    m_Animation.Kill();
    // Btn_Close and both clears return early while the flag is up, so it has to go down first.
    m_IsCombining = false;
    Tweens::Kill(_LightImg);
    _LightImg->SetScale(0);
    for (const Ref<Image>& icon : {_MainIcon, _2sdIcon, _3rdIcon}) {
        icon->GetObject().SetAnchoredPosition(Vec2(0));
        icon->GetObject().SetScale(1);
    }
    Btn_Close();
}

void BagCompound::Grant(const ItemInfo& recipe) {
    // Closing drops the selection, so it must not come after the result has been selected.
    if (m_IsCombining) EndAnimation();
    // The ingredients go only if the result was received; otherwise they stay and the record is
    // ended as not done.
    const bool isGranted = static_cast<bool>(_windowMain->GetItem(recipe.m_compoundName, true));
    if (isGranted) {
        for (const std::string& part : recipe.m_SecondaryCompound) _windowMain->DeleteItem(part);
        _windowMain->DeleteItem(recipe.m_ItemName);
    }
    UnderWay::End(m_UnderWay, isGranted);
}

void BagCompound::Btn_Close() {
    // EndAnimation also comes through here, possibly when the panel is closed already; isShow
    // keeps the close callback to one run per showing.
    if (m_IsCombining || !isShow) return;
    Clear2sdItem();
    Clear3rdItem();
    mainItemInfo.reset();
    isShow = false;
    _MainIcon->SetAlpha(0);
    _closeCall();
    GetObject().SetActive(false);
}

void BagCompound::Cancel() {
    // The offer goes first, so that it can no longer be taken while the panel closes. EndAnimation
    // also serves when no animation is running, since it closes the panel either way.
    _CompoundGetItem->Cancel();
    EndAnimation();
    UnderWay::End(m_UnderWay, false);
}

// Returned by reference, so that the world's entry can be assigned as well as read.
Ref<BagCtr>& BagCtr::Instance() { return PerWorld<Ref<BagCtr>>(); }

}  // namespace Quenby
