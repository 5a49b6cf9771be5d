#pragma once

#include <optional>
#include <string>

#include "core/config/ItemInfo.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Quenby {

class BagItem;
class Image;
class Window_Main;

/// The panel that announces a combination's result, and waits for the player to take it.
class BagCompoundGetItem : public Component {
public:
    static void Describe(Class<BagCompoundGetItem, Component>& c);

    /// The picture is the template's, whatever `iconName` says: the result is a surprise until it is taken.
    void ShowGetItem(const std::string& iconName, Action getCallBack);
    void Btn_GetItem();
    /// Closes it without the grant.
    void Cancel();
    /// True while it shows a result to be taken.
    bool IsOffering() const { return static_cast<bool>(_getCall); }

private:
    Ref<Object> _LightImg;
    Ref<Image> _Icon;
    Ref<Object> _BgObj;
    Action _getCall;
};

/// The combination panel: a main item, and places for the one or two parts that the player picks from the bag.
class BagCompound : public Component {
public:
    static void Describe(Class<BagCompound, Component>& c);

    void ShowBagCompound(const ItemInfo& itemInfo, Window_Main& wm, Action closeCall);
    /// Into the first place; into the second when there is one and the first is taken. It replaces what lay there.
    void AddChildItem(const ItemInfo& itemInfo, BagItem& item);
    void Show2sdItem();
    void Show3rdItem();
    void Clear2sdItem();
    void Clear3rdItem();
    /// True when the right parts lie in the places.
    bool isCompound() const;
    void Btn_Compound();
    void Btn_Close();

    /// From the press to the end of the animation, the panel and the bag take no input.
    bool IsCombining() const { return m_IsCombining; }
    /// Closes both panels whatever they are doing. Nothing is granted or used up.
    void Cancel();

    bool isShow = false;
    std::optional<ItemInfo> mainItemInfo;

private:
    /// What lies in one of the two places, and the slot that it came from.
    struct Part {
        std::optional<ItemInfo> info;
        Ref<BagItem> slot;
    };

    bool NeedsTwoParts() const;
    void Release(Part& part);
    void Grant(const ItemInfo& recipe);
    void EndAnimation();

    Ref<Object> _LightImg, _ObjGroup;
    Ref<Image> _MainIcon;
    Ref<Object> _mainPoint;
    Ref<Image> _2sdIcon, _2sdDeleteIcon;
    Ref<Object> _2sdDeleteBtn, _2sdPoint;
    Ref<Object> _3rdObj;
    Ref<Image> _3rdIcon, _3rdDeleteIcon;
    Ref<Object> _3rdDeleteBtn, _3rdPoint;
    Ref<BagCompoundGetItem> _CompoundGetItem;
    Part _2sd, _3rd;
    Ref<Window_Main> _windowMain;
    Action _closeCall;
    Sequence m_Animation;
    bool m_IsCombining = false;
    std::uint64_t m_UnderWay = 0;
};

/// Marks the bag's object.
class BagCtr : public Component {
public:
    static void Describe(Class<BagCtr, Component>& c) {}

    static Ref<BagCtr>& Instance();

protected:
    void Awake() override { Instance() = this; }
};

/// A combination of two items, as a plain record.
struct CSInfo {
    std::string m_Part1Name;
    bool m_Destroy1 = true;
    std::string m_Part2Name;
    bool m_Destroy2 = true;
    List<std::string> m_CombiName;
};

}  // namespace Quenby
