/*
 * Turns text ids into strings in the player's language. Init loads two indexed tables, one for
 * general texts and one for spoken lines, and settles the language setting. A lookup then takes
 * two steps: the id finds a LanguageInfo row, and the kLanguages entry for DataMgr::Language()
 * says which column of it to read. The setting is read anew at each lookup, so changing it needs
 * no reload. Spoken lines also lead through their RoleID to the speaker's name.
 */
#include "core/localization/LanguageManager.h"

#include "core/config/TableLoading.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/text/Font.h"
#include "host/Host.h"

namespace Quenby {
namespace {

struct Language {
    int index;
    SystemLanguage ofDevice;
    std::string LanguageInfo::*column;
    /// For the engine's typesetting.
    const char* tag;
};

/// The first stands in for any other.
constexpr Language kLanguages[] = {
    {Languages::kEnglish, SystemLanguage::English, &LanguageInfo::En, "en"},
    {Languages::kChinese, SystemLanguage::ChineseSimplified, &LanguageInfo::Ch, "zh-Hans"},
    {Languages::kGerman, SystemLanguage::German, &LanguageInfo::Ge, "de"},
    {Languages::kRussian, SystemLanguage::Russian, &LanguageInfo::Ru, "ru"},
    {Languages::kFrench, SystemLanguage::French, &LanguageInfo::Fr, "fr"},
    {Languages::kJapanese, SystemLanguage::Japanese, &LanguageInfo::Ja, "ja"},
    {Languages::kKorean, SystemLanguage::Korean, &LanguageInfo::Rok, "ko"},
    {Languages::kTraditionalChinese, SystemLanguage::ChineseTraditional, &LanguageInfo::Cht, "zh-Hant"},
};

// Searches by whichever member is given, so one table serves both the stored index and the
// device's language. An index of kUnset or 99 matches no row and gives kLanguages[0], English.
template <class Key>
const Language& LanguageWith(Key Language::*member, Key value) {
    const Language* found = std::ranges::find(kLanguages, value, member);
    return found == std::end(kLanguages) ? kLanguages[0] : *found;
}

const Language& CurrentLanguage() { return LanguageWith(&Language::index, DataMgr::Language()); }

}  // namespace

void ChatTexts::Describe(Class<ChatTexts>& c) { c.Field("chatTexts", &ChatTexts::chatTexts); }

void Config_LanguageData::Describe(Class<Config_LanguageData>& c) {
    c.Field("languageText", &Config_LanguageData::languageText);
}

std::unique_ptr<Config_LanguageData> Config_LanguageData::Create() {
    using namespace Tables;
    auto texts = ReadOrEmpty<Config_LanguageData>("LanguageText", "普通多语言初始失败");
    texts->m_LanguageDataDic = IndexUnique(texts->languageText, &LanguageInfo::ID, "LanguageText 有相同的ID");
    texts->m_ChatTexts = ReadOrEmpty<ChatTexts>("ChatTexts", "对话多语言初始失败");
    texts->m_ChatLanguageDataDic =
        IndexUnique(texts->m_ChatTexts->chatTexts, &LanguageInfo::ID, "ChatTexts 有相同的ID");
    return texts;
}

const LanguageInfo* Config_LanguageData::GetText(const std::string& id) const {
    return Tables::FindOrWarn(m_LanguageDataDic, id, Tables::kNoSuchText);
}

const LanguageInfo* Config_LanguageData::GetChatText(const std::string& id) const {
    return Tables::FindOrWarn(m_ChatLanguageDataDic, id, "没有对话多语言");
}

LanguageManager& LanguageManager::Instance() { return PerWorld<LanguageManager>(); }

void LanguageManager::Init() {
    m_LanguageData = Config_LanguageData::Create();
    // Only an unset language is taken from the device, so the player's own choice outlives a
    // restart.
    if (DataMgr::Language() == Languages::kUnset) ChangeLanguage(GetNowLanguage());
    // A setting stored earlier does not pass through ChangeLanguage here, so the engine has to be
    // told separately.
    ApplyTextLanguage();
}

int LanguageManager::GetNowLanguage() const {
    const SystemLanguage ofDevice = Host::Current().Language();
    // SystemLanguage::Chinese has no row in kLanguages and would come out as English, so it is
    // mapped first.
    return ofDevice == SystemLanguage::Chinese ? Languages::kChinese
                                               : LanguageWith(&Language::ofDevice, ofDevice).index;
}

void LanguageManager::ChangeLanguage(int index) { DataMgr::SetLanguage(index); }
void LanguageManager::ApplyTextLanguage() { Font::SetLanguage(CurrentLanguage().tag); }

std::string LanguageManager::GetText1(const std::string& id) {
    const auto& tables = Instance().m_LanguageData;
    // Before Init there are no tables, and the id comes back as for an unknown one. A row whose
    // column is empty gives an empty string, not the id.
    const LanguageInfo* row = tables ? tables->GetText(id) : nullptr;
    return row ? GetLanguageText(row) : id;
}

std::string LanguageManager::GetLanguageText(const LanguageInfo* info) {
    return info ? info->*CurrentLanguage().column : "";
}

const LanguageInfo* LanguageManager::FindLine(const std::string& id) {
    if (const auto& tables = Instance().m_LanguageData) return tables->GetChatText(id);
    LogError("----------ChatTexts 配置表未初始化!");
    return nullptr;
}

std::string LanguageManager::GetChatText(const std::string& id) { return GetLanguageText(FindLine(id)); }

std::string LanguageManager::GetChatText(const std::string& id, std::string& roleName, std::string& roleID) {
    std::string portrait;
    std::string face;
    return GetChatText(id, roleName, roleID, portrait, face);
}

std::string LanguageManager::GetChatText(const std::string& id, std::string& roleName, std::string& roleID,
                                         std::string& roleImgID, std::string& faceType) {
    // Every output is written below, so nothing is left from an earlier line. If the line is found
    // but its role is not, roleID is still set while roleName and roleImgID are empty.
    const LanguageInfo* line = FindLine(id);
    const RoleInfo* role = line ? GameDataManager::GetRoleInfo(line->RoleID) : nullptr;
    faceType = line ? line->FaceType : "";
    roleID = line ? line->RoleID : "";
    roleName = role ? GetText1(role->NameID) : "";
    roleImgID = role ? role->ImgID : "";
    return GetLanguageText(line);
}

std::string LanguageManager::GetChatRoleID(const std::string& id) {
    // Testing the tables here avoids the error that FindLine logs when they are not loaded.
    const LanguageInfo* line = Instance().m_LanguageData ? FindLine(id) : nullptr;
    return line ? line->RoleID : "";
}

std::string LanguageManager::GetRoleName(const std::string& id) {
    const RoleInfo* role = GameDataManager::GetRoleInfo(id);
    // An unknown role shows as its id, whereas GetChatText leaves roleName empty.
    return role ? GetText1(role->NameID) : id;
}

}  // namespace Quenby
