#pragma once

#include "core/config/ConfigRows.h"

namespace Quenby {

/// How an item acts when it is selected in the bag.
enum class ItemType {
    Normal,
    BagPop,  ///< opens its close-up
    Tip,     ///< shows its big picture
    Combi,   ///< opens the combination panel
    Split,
    NormalNoClue,  ///< plain, without the item-hint panel
};
inline Enumerators EnumeratorsOf(ItemType) {
    return {{"Normal", 0}, {"BagPop", 1}, {"Tip", 2}, {"Combi", 3}, {"Split", 4}, {"NormalNoClue", 5}};
}

/// An item that the player holds.
struct ItemInfo {
    ItemInfo() = default;
    /// Takes its pictures from the current chapter's textures. The row must outlive it.
    explicit ItemInfo(const Config_BagInfo& row);
    ItemInfo(std::string name, ItemType type) : ItemInfo(std::move(name), nullptr, type, nullptr) {}
    ItemInfo(std::string name, Shared<Sprite> sprite, ItemType type, Shared<Sprite> bigSprite);

    /// Also the text id of its display name.
    std::string m_ItemName;
    ItemType m_ItemType = ItemType::Normal;
    Shared<Sprite> m_Sprite;
    Shared<Sprite> m_BigSprite;
    /// True for Combi items.
    bool m_HostCompound = false;
    /// The parts that combine with it, and what they make.
    List<std::string> m_SecondaryCompound;
    std::string m_compoundName;
    const Config_BagInfo* m_bagItemInfo = nullptr;
};

}  // namespace Quenby
