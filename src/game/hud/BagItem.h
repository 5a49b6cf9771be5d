#pragma once

#include <optional>
#include <string>

#include "core/config/ItemInfo.h"
#include "engine/scene/Component.h"

namespace Quenby {

class Image;
class Outline;
class Text;
class Window_Main;

/// One slot of the bag.
class BagItem : public Component {
public:
    static void Describe(Class<BagItem, Component>& c);

    void Init(Window_Main& bag);
    /// Takes the item. Its icon is left for the bag to show, once the item has flown in.
    void Refresh(const ItemInfo& info);
    void Clear();
    bool Holds(const std::string& itemName) const { return m_Info && m_Info->m_ItemName == itemName; }

    void Select();
    void UnSelect();
    void ShowCheck();
    void Btn_ItemClick();
    void RefreLanguage();

    // The mark of an item that lies in the combination panel. While it shows, it takes the slot's taps.
    void ChooseChooseCompound() { ShowCompoundMark(true); }
    void CancelChooseCompound() { ShowCompoundMark(false); }

    /// Nothing in an empty slot.
    std::optional<ItemInfo> m_Info;
    Ref<Image> m_Trigger, m_Icon;
    Ref<Object> m_IconTrans;

private:
    void ShowCompoundMark(bool shown);

    Ref<Image> m_Select, m_Check;
    Ref<Text> m_CheckText;
    Ref<Outline> m_OutLine;
    Ref<Window_Main> m_Bag;
    Ref<Image> m_compoundIcon, m_chooseCompoundItem;
};

}  // namespace Quenby
