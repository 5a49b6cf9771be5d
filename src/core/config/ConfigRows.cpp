/*
 * Registers the members of the table rows under text names, which is how the JSON reader finds
 * where each value goes. The root records in ConfigTables hold lists of these rows, so reading a
 * root fills its rows through the descriptions here. The string and the member pointer are
 * separate: a renamed member still reads the old data as long as its string stays the same.
 */
#include "core/config/ConfigRows.h"

namespace Quenby {

void Config_BagInfo::Describe(Class<Config_BagInfo>& c) {
    c.Field("ID", &Config_BagInfo::ID)
        .Field("Name", &Config_BagInfo::Name)
        .Field("Type", &Config_BagInfo::Type)
        .Field("PicName", &Config_BagInfo::PicName)
        .Field("BigPicName", &Config_BagInfo::BigPicName)
        .Field("Dis", &Config_BagInfo::Dis)
        .Field("NeedChildItem", &Config_BagInfo::NeedChildItem)
        .Field("CompoundName", &Config_BagInfo::CompoundName)
        .Field("NotDestroy", &Config_BagInfo::NotDestroy);
}

void Config_ChatDataInfo::Describe(Class<Config_ChatDataInfo>& c) {
    c.Field("ID", &Config_ChatDataInfo::ID)
        .Field("ChatIDS", &Config_ChatDataInfo::ChatIDS)
        .Field("AttenID", &Config_ChatDataInfo::AttenID)
        .Field("Con", &Config_ChatDataInfo::Con)
        .Field("NextID", &Config_ChatDataInfo::NextID)
        .Field("InfluenceFactor", &Config_ChatDataInfo::InfluenceFactor);
}

void RoleInfo::Describe(Class<RoleInfo>& c) {
    c.Field("ID", &RoleInfo::ID).Field("NameID", &RoleInfo::NameID).Field("ImgID", &RoleInfo::ImgID);
}

void LanguageInfo::Describe(Class<LanguageInfo>& c) {
    c.Field("ID", &LanguageInfo::ID)
        .Field("Ch", &LanguageInfo::Ch)
        .Field("En", &LanguageInfo::En)
        .Field("Ge", &LanguageInfo::Ge)
        .Field("Ru", &LanguageInfo::Ru)
        .Field("Fr", &LanguageInfo::Fr)
        .Field("Ja", &LanguageInfo::Ja)
        .Field("Rok", &LanguageInfo::Rok)
        .Field("Cht", &LanguageInfo::Cht)
        .Field("RoleID", &LanguageInfo::RoleID)
        .Field("FaceType", &LanguageInfo::FaceType);
}

// LanguageInfo is named as the base, so the text columns come from its description. BoardCardInfo
// has no Describe, which is why its PicName and EndChat are listed again for each kind of card.
// Its m_Sprite is left out because it is loaded at run time.
void ClueInfo::Describe(Class<ClueInfo, LanguageInfo>& c) {
    c.Field("ClueName", &ClueInfo::ClueName).Field("PicName", &ClueInfo::PicName).Field("EndChat", &ClueInfo::EndChat);
}

void InferenceInfo::Describe(Class<InferenceInfo, LanguageInfo>& c) {
    c.Field("InName", &InferenceInfo::InName)
        .Field("PicName", &InferenceInfo::PicName)
        .Field("Compound", &InferenceInfo::Compound)
        .Field("EndChat", &InferenceInfo::EndChat);
}

void ResultInfo::Describe(Class<ResultInfo, LanguageInfo>& c) {
    c.Field("ResultName", &ResultInfo::ResultName)
        .Field("PicName", &ResultInfo::PicName)
        .Field("Compound", &ResultInfo::Compound)
        .Field("EndChat", &ResultInfo::EndChat);
}

// Not derived from LanguageInfo, so the id and the three languages have to be registered here.
void ItemDataInfo::Describe(Class<ItemDataInfo>& c) {
    c.Field("ID", &ItemDataInfo::ID)
        .Field("Ch", &ItemDataInfo::Ch)
        .Field("En", &ItemDataInfo::En)
        .Field("Ja", &ItemDataInfo::Ja);
}

}  // namespace Quenby
