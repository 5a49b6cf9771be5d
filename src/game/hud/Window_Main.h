#pragma once

#include <string>

#include "core/config/ItemInfo.h"
#include "engine/tween/Tween.h"
#include "game/hud/BagItem.h"
#include "game/ui/WindowBase.h"

namespace Quenby {

class Animator;
class BagCompound;
class CanvasGroup;
class ScrollView;
class Template;
class Window_ItemHint;

/// The HUD: the bag with its panels, the way in to the phone, and the row of buttons.
class Window_Main : public WindowBase {
public:
    /// The slots made at the start, and as many as show without scrolling.
    static constexpr int ItemCount = 6;

    static void Describe(Class<Window_Main, WindowBase>& c);

    static Ref<Window_Main> GetWindow();
    static Ref<Window_Main> OpenWindow();
    static void CloseWindow();

    void Init(WindowName name) override;
    void Close() override;
    /// Hidden, it also lets taps through.
    void SetVisible(bool visible);
    /// Off, it stays in view and its buttons do nothing.
    void SetTakesInput(bool takesInput);

    // What the bag holds.

    /// Saves the item and flies it in. With `showPop`, a plain item is also selected and shown in the item-hint panel.
    /// An unknown name is logged and gives nothing.
    Ref<BagItem> GetItem(const std::string& itemName, bool showPop);
    Ref<BagItem> GetItem(const ItemInfo& info, bool floating, bool saveData);
    Ref<BagItem> GetItemId(const std::string& itemName, bool floating, bool saveData);
    /// Takes away the first of that name; false when there is none.
    bool DeleteItem(const std::string& name);
    /// Drops the selection, and with `destroy` its item too.
    void UseItem(bool destroy);
    void RemoveItem(BagItem& slot);
    bool HasItem(const std::string& name) const { return static_cast<bool>(GetItemByName(name)); }
    Ref<BagItem> GetItemByName(const std::string& name) const;
    Ref<BagItem> GetBagItemForName(const std::string& name) const { return GetItemByName(name); }
    /// Only among the slots that are active.
    Ref<BagItem> GetBagItemByName(const std::string& name) const;
    void ChangeItemBigPic(const std::string& itemName, const std::string& bigPicName);
    /// For a change of chapter.
    void ResetMission();
    /// Fills the slots anew from the chapter's archive.
    void ResetBagInfo();
    /// Empties the slots, not the archive.
    void Clear();

    // The selection.

    bool IsSelectItem() const { return static_cast<bool>(m_SelectedItem); }
    bool IsSelect(const std::string& name) const { return m_SelectedItem && m_SelectedItem->Holds(name); }
    /// A tap on a filled slot.
    void SelectItem(BagItem& slot);
    /// Acts on an item that is about to be selected.
    void A(BagItem& slot);
    /// Acts on a second tap.
    void B(BagItem& slot);
    void OnSelectItem(BagItem& slot);
    /// Takes the slot's combination mark away. The selection goes too, unless `slot` is some other slot.
    void UnSelect(const Ref<BagItem>& slot = {});
    /// That item's close-up has closed.
    void CloseBagPop(const std::string& itemName);

    // The panels that items open.

    void OpenBig(const ItemInfo& info);
    void CloseBig();
    void Btn_BigIconClick();
    void Btn_CloseBig();
    void OpenBagPop(const ItemInfo& info);
    void OpenCompound(const ItemInfo& info);
    /// Places the item in the combination panel, which is never too full for one more.
    bool IsFullAddSecondaryCompound(const ItemInfo& info, BagItem& slot);
    void OpenWindowItemHint(BagItem& slot);
    void CloseWindowItemHint();
    void Btn_GetItemHint();
    bool IsOpenItemHint() const;
    void OnItemTipBuyAnalysis(const std::string& tipsID, double priceInVirtualCurrency) {}

    // The phone.

    /// `remindId`, if any, is a paragraph of dialogue that follows. `isLimit` then points the player at the phone.
    void GetPhoneChat(const std::string& id, bool isSave, const std::string& remindId, bool isLimit);
    void GetMail(const std::string& id);
    /// With `isFloat` the clue is shown, and then flies into the phone button.
    void GetPhoneClue(const std::string& id, bool isSave, bool isFloat);
    /// Runs an end operation that has come due, and refreshes the phone button's mark.
    void CheckNew();
    void Btn_Phone();
    /// With `isnow`, `act` has run by the time it returns.
    void MoveOutPhone(Action act, bool isnow = false);

    // The other buttons.

    void Btn_OpenHintWindow();
    /// Stills the hint bulb.
    void TipsTipsOff();
    void RefreGold();
    void Btn_GetGold();
    void Btn_Ad();
    void UnlockMap();
    void Btn_OpenMap();
    void Btn_BuyMapFunc();
    void Btn_Appraise();
    void StoreCheck();
    void RefreLanguage();
    void ShowClickEffect();

    /// A filled slot, or none.
    Ref<BagItem> m_SelectedItem;
    Ref<WindowBase> m_Phone;
    /// Every slot, in the order of their making.
    List<Ref<BagItem>> m_ItemList;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    BagItem& AddItem();
    BagItem& FreeSlot();
    void Sort();
    void ScrollToLastItem();
    void HideBig();
    void FlyIntoSlot(const Ref<BagItem>& slot);
    void FlyIntoPhone(const Shared<Sprite>& picture);
    Image& TakeFloatingImage(const Shared<Sprite>& picture, float size);
    void PutBackFloatingImage(Image& image);
    Routine Remind(std::string paragraphId, bool isLimit);
    static Routine TipsTips(Ref<Window_Main> hud);
    void InitClickEffect();

    Ref<Image> m_CSBg, m_CSIcon;
    /// What comes and goes with the big picture, such as its close button.
    Ref<Object> m_CSFrame;
    /// The bag runs along whichever axis this scrolls.
    Ref<ScrollView> m_ScroolRect;
    Ref<Object> m_VerticalTrans;
    Shared<Template> m_BagItemPrefab;
    Ref<Object> m_BagPos;
    Ref<Window_ItemHint> m_WindowItemHint;
    Ref<Object> m_PhoneTrans;
    Tween m_PhoneSlideIn;
    Ref<Text> m_GoldNum;
    List<Ref<Image>> m_FloatingImageStack;
    int m_ItemCount = 0;
    int m_ItemSpacing = 0;
    Ref<BagCompound> _bagCompound;
    /// The phone button.
    Ref<Object> m_PhoneRectTrans;
    /// The selected slot, while the item-hint panel shows it.
    Ref<BagItem> m_SecondSelect;
    Ref<Image> RedLight;
    Ref<Animator> m_PhoneAnimator;
    Ref<Text> m_PhoneButtonText, m_TipsButtonText;
    float m_TipsInterval = 0, m_CurrentTipsTime = 0;
    Ref<Animator> m_TipsLightAnim;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Object> m_ClickEffectTrans;
    Sequence m_ClickTweener;
    Ref<Object> m_MapBtn, m_BuyMapBtn, m_AppraiseBtn, m_OverSeasBtn;
};

}  // namespace Quenby
