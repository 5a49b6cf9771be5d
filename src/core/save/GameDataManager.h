#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "core/config/ConfigTables.h"
#include "core/config/ItemInfo.h"
#include "core/save/ChapterArchives.h"
#include "engine/base/Callback.h"

namespace Quenby {

/// Owns the config tables, the two game-wide archives and the five archives of the chapter being played.
/// Before a chapter is open its setters do nothing and its getters give false, 0 or nothing. Rows live as long as the
/// world; a list or map that is handed out is the live one, until the next chapter opens.
class GameDataManager {
public:
    /// What the floors above fill in.
    struct Hooks {
        /// Analytics: after every key saved to the operation store, even one that was refused.
        Callback<const std::string&> keySaved;
        /// The hint service's start: the names of its two tables and of its archive.
        Callback<const std::string&, const std::string&, const std::string&> initTips;
        /// The lock-skip service's start: the name of its table.
        Callback<const std::string&> initSkips;
    };
    static Hooks& GetHooks();

    /// All that is open.
    struct State {
        bool IsInit = false;
        std::unique_ptr<Config_BagData> m_ConfigBagData;
        std::unique_ptr<Config_ChatData> m_ConfigChatData;
        std::unique_ptr<Config_RoleData> m_ConfigRoleData;
        std::unique_ptr<Config_InferenceData> m_ConfigInferenceData;
        std::unique_ptr<Config_BagDes> m_ConfigBagDes;
        std::optional<Archive_MissionData> m_ArcMissionData;
        std::optional<Archive_BagData> m_ArcBagData;
        std::optional<Archive_SettingData> m_ArcSettingData;
        std::optional<Archive_PhoneChatData> m_ArcPhoneChatData;
        std::optional<Archive_MailData> m_ArchiveMailData;
        std::optional<Archive_ClueData> m_ArchiveClueData;
        std::optional<Save_AnalysisData> AnalysisData;
        std::int64_t ServerTime = 0;
        std::string m_MissionFileName, m_BagFileName, m_PhoneChatsName, m_MailName, m_ClueFileName;
        std::string m_SettingName = "KD_Setting";
    };
    static const State& GetState();

    /// Opens the game-wide data. A table that fails to load raises an Error, and the steps after it do not run.
    static void Init();
    /// Opens that chapter's archives in place of the last one's.
    static void GetMissionDatas(int missionIndex);
    /// Resets that chapter's files. Records that are open keep their contents, but for the bag.
    static void ClearMissionDatas(int missionIndex);
    /// Drops the tables and every archive but the analysis one.
    static void Clear();

    // The operation store. DataMgr has the typed forms.

    /// True when it reached the file.
    static bool SaveData(const std::string& key, const std::string& value);
    static std::string GetData(const std::string& key, const std::string& defaultValue = {});
    static void DeleteLast();
    static void DeleteMissionData(const std::string& name);
    static bool GetOpreationData(const std::string& key);
    static void SaveOperationData(const std::string& key);
    static int GetMissionData(const std::string& key, int defaultValue);
    static float GetMissionData(const std::string& key, float defaultValue);
    static void SaveMissionData(const std::string& key, const std::string& value);

    // Settings and analysis.

    static std::string GetSetttingData(const std::string& key, const std::string& defaultValue);
    /// Once the settings are open: true when the key holds any text, even "0". (A template, or "0" would pick it.)
    static bool GetSetttingData(const std::string& key, std::same_as<bool> auto defaultValue) {
        return GetState().m_ArcSettingData ? !GetSetttingData(key, "").empty() : defaultValue;
    }
    static void SaveSetting(const std::string& key, const std::string& value);
    static bool HasComplete(int missionIndex);
    static const Save_AnalysisData* AnalysisData();
    static void SaveAnalysisData(const std::string& key, const std::string& value = "1");
    static std::string GetAnalysisData(const std::string& key, const std::string& defaultValue = {});

    // Bag.

    static void SaveGetBagData(const std::string& key);
    /// True when a bag is open, whether or not it held the item.
    static bool SaveDeleteBagData(const std::string& key);
    static const List<std::string>& GetArcBagItems();
    static bool HaveBagItem(const std::string& key);

    // Phone chats and branch points.

    static void SavePhoneChatData(const std::string& attenName, const std::string& chatsName);
    static void SavePhoneParagraphData(const std::string& key, int defaultValue = 0, bool isSave = true);
    static const ContactChats* GetArcPhoneChatsData();
    static int GetArcPhoneChatsLastData(const std::string& name);
    static void SaveSensibility(const std::string& name, int value);
    static void SaveSense(const std::string& name, int value);
    static int GetSensibilityValue(const std::string& name);
    static int GetSenseValue(const std::string& name);
    static int GetSumSensibility();
    static int GetSumSense();
    static bool PhoneChatHasEnd(const std::string& name);
    static void SavePhoneChatEnd(const std::string& name, int value = 1);
    static bool PhoneChatHasCheck(const std::string& name);
    static void SavePhoneChatCheck(const std::string& name, int value = 1);
    /// Empties the chats and the mail.
    static void ClearAllPhone();

    // Mail.

    static void SaveMailData(const std::string& name, int value = 0);
    static const StateMap& GetArcMailData();
    static int GetMailInfo(const std::string& name);
    static bool HasMailByName(const std::string& name);

    // Clue board and item hints.

    static void SaveClue(const std::string& name, int value = 0);
    static void SaveInference(const std::string& name, int value = 0);
    static void SaveResult(const std::string& name, int value = 0);
    static bool HaveClue(const std::string& id);
    static bool HaveInference(const std::string& id);
    static bool HaveResult(const std::string& id);
    static bool ClueIsDO(const std::string& id);
    static bool InferenceIsDO(const std::string& id);
    static bool ResultIsDo(const std::string& id);
    static int GetArcCluesCount();
    static const StateMap& GetArcClues();
    static const StateMap& GetArcInference();
    /// Results and item hints stay.
    static void ClearAllClue();
    static void SaveItemTipById(const std::string& id);
    static bool HasItemTip(const std::string& id);
    static const List<std::string>& GetAllAlredyBuyItemTips();

    // Config tables. An unknown id gives nothing.

    /// A new record, with its pictures.
    static std::optional<ItemInfo> GetItemInfo(const std::string& itemName);
    static const Config_BagInfo* GetBagItemInfo(const std::string& bagName);
    static std::string GetItemDes(const std::string& name);
    static const Config_ChatDataInfo* GetChatData(const std::string& id);
    static const RoleInfo* GetRoleInfo(const std::string& id);
    static ClueInfo* GetClueInfo(const std::string& id);
    static InferenceInfo* GetInferenceInfo(const std::string& id);
    static ResultInfo* GetResultInfo(const std::string& id);
    static int GetCurrentMaxClues(int index);
    static int GetCurrentMaxInferences(int index);
    /// These four load the rows' sprites.
    static List<ClueInfo*> GetCurrentAllClue();
    static List<InferenceInfo*> GetCurrentAllInference();
    static ResultInfo* GetResultByChapter(int chapterid);
    static List<ResultInfo*> GetAllResult();
};

}  // namespace Quenby
