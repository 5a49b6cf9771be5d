/*
 * Builds a held item either from its table row or from separate values. The row constructor
 * delegates to the other one, then adds the combination data and a pointer to the row.
 */
#include "core/config/ItemInfo.h"

#include "core/assets/AssetBundleManager.h"
#include "engine/render/Sprite.h"

namespace Quenby {
namespace {

Shared<Sprite> ChapterPicture(const std::string& name) {
    // An item without a picture name gets no sprite, and no load is attempted.
    if (name.empty()) return nullptr;
    return AssetBundleManager::LoadAsset<Sprite>(AssetBundleLoad::GetNowTexturesName(), name);
}

}  // namespace

ItemInfo::ItemInfo(const Config_BagInfo& row)
    : ItemInfo(row.Name, ChapterPicture(row.PicName), static_cast<ItemType>(row.Type), ChapterPicture(row.BigPicName)) {
    m_SecondaryCompound = row.NeedChildItem;
    m_compoundName = row.CompoundName;
    m_bagItemInfo = &row;
}

ItemInfo::ItemInfo(std::string name, Shared<Sprite> sprite, ItemType type, Shared<Sprite> bigSprite)
    : m_ItemName(std::move(name)),
      m_ItemType(type),
      m_Sprite(std::move(sprite)),
      m_BigSprite(std::move(bigSprite)),
      m_HostCompound(type == ItemType::Combi) {}

}  // namespace Quenby
