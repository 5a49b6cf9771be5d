#pragma once

#include "core/config/ItemInfo.h"
#include "engine/scene/Component.h"

namespace Quenby {

class Image;
class Text;

/// The HUD's panel about one item: its picture, its description, and a hint under a cover.
class Window_ItemHint : public Component {
public:
    static void Describe(Class<Window_ItemHint, Component>& c);

    void Open(const ItemInfo& info);
    void Close();
    /// The id of the shown item's row. The panel keeps its own record, which outlasts the selection and the slot.
    std::string ItemId() const;
    void ShowHint();
    void ShowHintNow();
    /// Sets a long hint flush left.
    void CheckLength();

    bool isOpen = false;

private:
    Ref<Image> m_ItemIcon;
    Ref<Text> m_ItemName, m_ItemDescription, m_ItemHint;
    Ref<Image> m_Cover;
    Ref<Object> m_Button;
    Ref<Text> m_BtnText;
    /// A price, which stays hidden: hints are free.
    Ref<Object> m_Gold;
    Ref<Text> m_GoldNumText;
    ItemInfo m_info;
};

}  // namespace Quenby
