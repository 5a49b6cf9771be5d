#pragma once

#include <memory>
#include <string>

#include "core/config/ConfigTables.h"

namespace Quenby {

/// The values of DataMgr::Language(). Any other reads as English.
namespace Languages {
inline constexpr int kUnset = -1;
inline constexpr int kChinese = 1;
inline constexpr int kEnglish = 2;
inline constexpr int kGerman = 3;
inline constexpr int kRussian = 4;
inline constexpr int kFrench = 5;
inline constexpr int kJapanese = 6;
inline constexpr int kKorean = 7;
inline constexpr int kTraditionalChinese = 8;
}  // namespace Languages

/// The bus event on which texts on screen look themselves up again.
inline constexpr const char* kRefreshLanguage = "RefreshLanguage";

/// The root of "ChatTexts".
struct ChatTexts {
    static void Describe(Class<ChatTexts>& c);

    List<LanguageInfo> chatTexts;
};

/// The general texts and the spoken lines. An unknown id gives nullptr, with a warning unless it is empty.
struct Config_LanguageData {
    static void Describe(Class<Config_LanguageData>& c);
    static std::unique_ptr<Config_LanguageData> Create();

    const LanguageInfo* GetText(const std::string& id) const;
    const LanguageInfo* GetChatText(const std::string& id) const;

    List<LanguageInfo> languageText;
    std::unique_ptr<ChatTexts> m_ChatTexts;
    RowIndex<LanguageInfo> m_LanguageDataDic;
    RowIndex<LanguageInfo> m_ChatLanguageDataDic;
};

/// Every text that the player sees, by id, in the language of the settings.
class LanguageManager {
public:
    static LanguageManager& Instance();

    /// Loads the tables and, on the first start, stores the device's language.
    void Init();
    /// The index for the device's language.
    int GetNowLanguage() const;
    /// Stores the setting. Texts on screen follow when the caller sends kRefreshLanguage.
    void ChangeLanguage(int index);
    /// Tells the engine which language it is setting in type. DataMgr::SetLanguage calls it.
    static void ApplyTextLanguage();

    /// An unknown id gives the id itself, so that it shows.
    static std::string GetText(const std::string& id) { return GetText1(id); }
    static std::string GetText1(const std::string& id);
    /// The row's text; empty for nullptr.
    static std::string GetLanguageText(const LanguageInfo* info);
    static std::string GetClueText(const LanguageInfo* info) { return GetLanguageText(info); }

    /// A spoken line. For an unknown id it and the outputs are empty.
    static std::string GetChatText(const std::string& id);
    static std::string GetChatText(const std::string& id, std::string& roleName, std::string& roleID);
    static std::string GetChatText(const std::string& id, std::string& roleName, std::string& roleID,
                                   std::string& roleImgID, std::string& faceType);
    static std::string GetChatRoleID(const std::string& id);
    static std::string GetRoleName(const std::string& id);

private:
    static const LanguageInfo* FindLine(const std::string& id);

    std::unique_ptr<Config_LanguageData> m_LanguageData;
};

}  // namespace Quenby
