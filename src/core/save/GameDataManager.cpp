/*
 * Holds the game's records in one State and passes calls on to the record concerned. Init loads
 * the settings, the config tables and the analysis record; GetMissionDatas then opens the five
 * archives of one chapter. A call for a record that is not open stores nothing and returns a
 * neutral value such as 0, false, null or the caller's default. DataMgr sits on top for typed
 * values, and some methods here go out through it and come back to SaveData and GetData. After
 * Clear, both opening steps are needed again.
 */
#include "core/save/GameDataManager.h"

#include "core/lib/EngineExtensions.h"
#include "core/lib/Log.h"
#include "core/save/DataMgr.h"
#include "core/save/MissionName.h"

namespace Quenby {
namespace {

GameDataManager::State& Data() { return PerWorld<GameDataManager::State>(); }

// Each gives a reference into State, so assigning through it replaces the record itself. The
// archive holders are empty until opened, and using -> on an empty one is undefined, hence the
// test before each use.
auto& Store() { return Data().m_ArcMissionData; }
auto& Settings() { return Data().m_ArcSettingData; }
auto& Bag() { return Data().m_ArcBagData; }
auto& Chats() { return Data().m_ArcPhoneChatData; }
auto& Mail() { return Data().m_ArchiveMailData; }
auto& Board() { return Data().m_ArchiveClueData; }
auto& BoardTables() { return Data().m_ConfigInferenceData; }

// Returned for a closed record by getters that give a reference; a temporary would be gone before
// the caller could read it.
const List<std::string> kNoNames;
const StateMap kNoStates;

/// The names of a chapter's five archives.
struct ChapterFiles {
    explicit ChapterFiles(int missionIndex) : store(ToString(static_cast<MissionName>(missionIndex))) {}

    // Must stay the first member: members are initialised in the order of declaration, and the
    // four names below are built from it. The names are also those of the files on disk, so a
    // changed suffix would no longer find earlier progress.
    std::string store;
    std::string bag = store + "Bag";
    std::string chats = store + "PhoneChats";
    std::string mail = store + "Mail";
    std::string clues = store + "Clues";
};

// Chapter 3 gives "CompletedChapter3". The key lives in the settings, so it can be asked without
// opening that chapter.
std::string CompletedKey(int missionIndex) { return fmt::format("CompletedChapter{}", missionIndex); }

// For lookups that should leave a trace when they come before Init: logs the table's type and
// still returns null, which the caller must handle.
template <class Table>
const Table* Loaded(const std::unique_ptr<Table>& table) {
    if (!table) LogError("----------{} 配置表未初始化!", SimpleName(typeid(Table)));
    return table.get();
}

}  // namespace

GameDataManager::Hooks& GameDataManager::GetHooks() { return PerWorld<Hooks>(); }
const GameDataManager::State& GameDataManager::GetState() { return Data(); }

void GameDataManager::Init() {
    State& data = Data();
    // First, so that a setting asked for during the later steps has its saved value and not its
    // fallback.
    data.m_ArcSettingData = TemplateData::Create<Archive_SettingData>(data.m_SettingName);
    data.m_ConfigBagData = Config_BagData::Create();
    data.m_ConfigChatData = Config_ChatData::Create();
    data.m_ConfigRoleData = Config_RoleData::Create();
    data.m_ConfigInferenceData = Config_InferenceData::Create();
    data.m_ConfigBagDes = Config_BagDes::Create();
    data.AnalysisData = TemplateData::Create<Save_AnalysisData>("KD_Analysis");
    // Hooks have to be in place before Init, since one that is assigned later misses these calls.
    GetHooks().initTips("TipConfig", "Tipsword", "GameTips");
    GetHooks().initSkips("SkipGold");
    data.IsInit = true;
}

void GameDataManager::GetMissionDatas(int missionIndex) {
    const ChapterFiles files(missionIndex);
    State& data = Data();
    data.m_MissionFileName = files.store;
    data.m_BagFileName = files.bag;
    data.m_PhoneChatsName = files.chats;
    data.m_MailName = files.mail;
    data.m_ClueFileName = files.clues;
    // All five go in as one set before any is opened: if the mail alone is damaged, the bag and
    // the store go back with it to the same generation. Mending after the records were loaded
    // would change the files beneath them.
    FileManager::Mend({FileManager::Archive::Of<Archive_MissionData>(files.store),
                       FileManager::Archive::Of<Archive_BagData>(files.bag),
                       FileManager::Archive::Of<Archive_PhoneChatData>(files.chats),
                       FileManager::Archive::Of<Archive_MailData>(files.mail),
                       FileManager::Archive::Of<Archive_ClueData>(files.clues)});
    Store() = TemplateData::Create<Archive_MissionData>(files.store);
    Bag() = Archive_BagData::Create(files.bag);
    Chats() = Archive_PhoneChatData::Create(files.chats);
    Mail() = Archive_MailData::Create(files.mail);
    Board() = Archive_ClueData::Create(files.clues);
}

void GameDataManager::ClearMissionDatas(int missionIndex) {
    const ChapterFiles files(missionIndex);
    // A local record read from the file, so the chapter need not be the open one. Records already
    // in memory, apart from the bag, keep their content until GetMissionDatas reads the files
    // again.
    Archive_MissionData store = TemplateData::Create<Archive_MissionData>(files.store);
    store.Clear();
    store.SaveData();
    // Deleting is enough here, because a missing file reads as an empty record. The clue file must
    // stay, as it also holds the opened item hints.
    for (const std::string& file : {files.bag, files.chats, files.mail}) FileManager::DeleteFile(file);
    Archive_ClueData::Create(files.clues).ClearData();
    SaveSetting(CompletedKey(missionIndex), "0");
    // Writes no file, so the bag file deleted above does not come back.
    if (Bag()) Bag()->ClearData();
}

// The analysis record is moved into the new State before the old one is overwritten, so the
// reported keys survive; settings, tables and chapter records do not. The hooks are kept apart
// from State and stay assigned.
void GameDataManager::Clear() { Data() = State{.AnalysisData = std::move(Data().AnalysisData), .ServerTime = -1}; }

// The operation store.

bool GameDataManager::SaveData(const std::string& key, const std::string& value) {
    // False when no chapter is open or when the record's own SaveData returns false. The hook
    // below runs in either case, so it is no proof that the key was stored.
    const bool isSaved = Store() && Store()->SaveData(key, value);
    // Trouble in analytics must not cut short the player's action.
    GetHooks().keySaved.CallGuarded(key);
    return isSaved;
}

std::string GameDataManager::GetData(const std::string& key, const std::string& defaultValue) {
    return Store() ? Store()->GetData(key, defaultValue) : defaultValue;
}

void GameDataManager::DeleteLast() {
    if (Store()) Store()->DeleteLastData();
}

void GameDataManager::DeleteMissionData(const std::string& name) {
    if (Store()) Store()->DelateData(name);
}

// These five go through DataMgr, which ends in SaveData and GetData above. Building those two on
// this group would make them call each other without end.
bool GameDataManager::GetOpreationData(const std::string& key) { return DataMgr::IsDo(key); }
void GameDataManager::SaveOperationData(const std::string& key) { DataMgr::SaveDo(key); }
int GameDataManager::GetMissionData(const std::string& key, int defaultValue) {
    return DataMgr::GetInt(key, defaultValue);
}
float GameDataManager::GetMissionData(const std::string& key, float defaultValue) {
    return DataMgr::GetFloat(key, defaultValue);
}
void GameDataManager::SaveMissionData(const std::string& key, const std::string& value) {
    DataMgr::SaveString(key, value);
}

// Settings and analysis.

std::string GameDataManager::GetSetttingData(const std::string& key, const std::string& defaultValue) {
    return Settings() ? Settings()->GetData(key, defaultValue) : defaultValue;
}

void GameDataManager::SaveSetting(const std::string& key, const std::string& value) {
    if (Settings()) Settings()->SaveData(key, value);
}

// Any number above 0 counts as complete, such as "1"; the "0" from ClearMissionDatas and an absent
// key do not.
bool GameDataManager::HasComplete(int missionIndex) {
    return ToInt(GetSetttingData(CompletedKey(missionIndex), "0")) > 0;
}

const Save_AnalysisData* GameDataManager::AnalysisData() {
    return Data().AnalysisData ? &*Data().AnalysisData : nullptr;
}

void GameDataManager::SaveAnalysisData(const std::string& key, const std::string& value) {
    // Tested first, since the last line uses the record without a check. Unlike the chapter calls,
    // a missing record is reported here and not passed over in silence.
    if (!AnalysisData()) return Log::report(fmt::format("-----SaveAnalysisData is NULL---Key:{},Value:{}", key, value));
    if (key.empty()) return Log::w("---保存统计等级任务数据 key 不能为空----");
    Data().AnalysisData->SaveData(key, value);
}

std::string GameDataManager::GetAnalysisData(const std::string& key, const std::string& defaultValue) {
    return AnalysisData() ? AnalysisData()->GetData(key, defaultValue) : defaultValue;
}

// Bag.

void GameDataManager::SaveGetBagData(const std::string& key) {
    if (Bag()) Bag()->AddBagData(key);
}

bool GameDataManager::SaveDeleteBagData(const std::string& key) {
    if (Bag()) Bag()->RemoveBagData(key);
    // True says that a bag is open, not that the item was in it.
    return Bag().has_value();
}

// The list is the live one, not a copy: removing an item while looping over it breaks the loop, so
// take a copy first.
const List<std::string>& GameDataManager::GetArcBagItems() { return Bag() ? Bag()->GetBagItems() : kNoNames; }
bool GameDataManager::HaveBagItem(const std::string& key) { return Bag() && Bag()->HaveBagData(key); }

// Phone chats and branch points.

void GameDataManager::SavePhoneChatData(const std::string& attenName, const std::string& chatsName) {
    if (Chats()) Chats()->AddPhoneChatData(attenName, chatsName);
}

void GameDataManager::SavePhoneParagraphData(const std::string& key, int defaultValue, bool isSave) {
    if (Chats()) Chats()->AddParagraphData(key, defaultValue, isSave);
}

// Null, not an empty map, when no chapter is open, so the caller must test it; the mail and clue
// getters return kNoStates instead.
const ContactChats* GameDataManager::GetArcPhoneChatsData() {
    return Chats() ? &Chats()->GetPhoneChatsItems() : nullptr;
}
int GameDataManager::GetArcPhoneChatsLastData(const std::string& name) {
    return Chats() ? Chats()->GetChatLastIndexByName(name) : 0;
}

void GameDataManager::SaveSensibility(const std::string& name, int value) {
    if (Chats()) Chats()->SaveSensibility(name, value);
}

void GameDataManager::SaveSense(const std::string& name, int value) {
    if (Chats()) Chats()->SaveSense(name, value);
}

int GameDataManager::GetSensibilityValue(const std::string& name) {
    return Chats() ? Chats()->GetSensibilityValue(name) : 0;
}
int GameDataManager::GetSenseValue(const std::string& name) { return Chats() ? Chats()->GetSenseValue(name) : 0; }
int GameDataManager::GetSumSensibility() { return Chats() ? Chats()->GetSumSensibility() : 0; }
int GameDataManager::GetSumSense() { return Chats() ? Chats()->GetSumSense() : 0; }
bool GameDataManager::PhoneChatHasEnd(const std::string& name) { return Chats() && Chats()->HasEnd(name); }
bool GameDataManager::PhoneChatHasCheck(const std::string& name) { return Chats() && Chats()->HasCheck(name); }

void GameDataManager::SavePhoneChatEnd(const std::string& name, int value) {
    if (Chats()) Chats()->SaveChatEnd(name, value);
}

void GameDataManager::SavePhoneChatCheck(const std::string& name, int value) {
    if (Chats()) Chats()->SaveChatCheck(name, value);
}

void GameDataManager::ClearAllPhone() {
    if (Chats()) Chats()->ClearAll();
    if (Mail()) Mail()->ClearAll();
}

// Mail.

void GameDataManager::SaveMailData(const std::string& name, int value) {
    if (Mail()) Mail()->AddMailData(name, value);
}

const StateMap& GameDataManager::GetArcMailData() { return Mail() ? Mail()->GetAllMailData() : kNoStates; }
// With no chapter open this gives 0, which is also the value of a received mail, so HasMailByName
// is the way to tell whether the mail exists.
int GameDataManager::GetMailInfo(const std::string& name) { return Mail() ? Mail()->GetMailInfoByName(name) : 0; }
bool GameDataManager::HasMailByName(const std::string& name) { return Mail() && Mail()->HasMailByName(name); }

// Clue board and item hints.

void GameDataManager::SaveClue(const std::string& name, int value) {
    if (Board()) Board()->AddClueData(name, value);
}

void GameDataManager::SaveInference(const std::string& name, int value) {
    if (Board()) Board()->AddInferenceData(name, value);
}

void GameDataManager::SaveResult(const std::string& name, int value) {
    if (Board()) Board()->AddResultData(name, value);
}

bool GameDataManager::HaveClue(const std::string& id) { return Board() && Board()->HaveClueData(id); }
bool GameDataManager::HaveInference(const std::string& id) { return Board() && Board()->HaveInferenceData(id); }
bool GameDataManager::HaveResult(const std::string& id) { return Board() && Board()->HaveResultData(id); }
bool GameDataManager::ClueIsDO(const std::string& id) { return Board() && Board()->ClueISDo(id); }
bool GameDataManager::InferenceIsDO(const std::string& id) { return Board() && Board()->InferenceISDo(id); }
bool GameDataManager::ResultIsDo(const std::string& id) { return Board() && Board()->ResultIsDo(id); }
int GameDataManager::GetArcCluesCount() { return Board() ? Board()->GetClueCount() : 0; }
const StateMap& GameDataManager::GetArcClues() { return Board() ? Board()->GetClueItems() : kNoStates; }
const StateMap& GameDataManager::GetArcInference() { return Board() ? Board()->GetInferenceItems() : kNoStates; }

void GameDataManager::ClearAllClue() {
    if (!Board()) return;
    Board()->ClearClueData();
    Board()->ClearInferenceData();
}

void GameDataManager::SaveItemTipById(const std::string& id) {
    if (Board()) Board()->AddItemTip(id);
}

// Stays true after ClearMissionDatas, which keeps the hints, so one opened once is still open when
// the chapter is played again.
bool GameDataManager::HasItemTip(const std::string& id) { return Board() && Board()->HasItemTip(id); }
const List<std::string>& GameDataManager::GetAllAlredyBuyItemTips() {
    return Board() ? Board()->GetAllItemTipsData() : kNoNames;
}

// Config tables.

std::optional<ItemInfo> GameDataManager::GetItemInfo(const std::string& itemName) {
    // Loaded is called for its log line; the lookup itself goes through GetBagItemInfo, which logs
    // nothing about a missing table. An item without a row gives nullopt just as a missing table
    // does.
    const Config_BagInfo* row = Loaded(Data().m_ConfigBagData) ? GetBagItemInfo(itemName) : nullptr;
    return row ? std::optional(ItemInfo(*row)) : std::nullopt;
}

const Config_BagInfo* GameDataManager::GetBagItemInfo(const std::string& bagName) {
    return Data().m_ConfigBagData ? Data().m_ConfigBagData->GetConfig_BagInfo(bagName) : nullptr;
}

std::string GameDataManager::GetItemDes(const std::string& name) {
    return Data().m_ConfigBagDes ? Data().m_ConfigBagDes->GetItemDesByID(name) : "";
}

// Do not keep the pointer past Clear, which destroys the table that was asked. The same holds for
// the other lookups that return a pointer.
const Config_ChatDataInfo* GameDataManager::GetChatData(const std::string& id) {
    const Config_ChatData* table = Loaded(Data().m_ConfigChatData);
    return table ? table->GetChatDataInfo(id) : nullptr;
}

const RoleInfo* GameDataManager::GetRoleInfo(const std::string& id) {
    const Config_RoleData* table = Loaded(Data().m_ConfigRoleData);
    return table ? table->GetRoleById(id) : nullptr;
}

// Not const, unlike the chat and role rows, so a caller can write to what it gets. A missing table
// gives null without a log line here, and the board lookups below are as silent.
ClueInfo* GameDataManager::GetClueInfo(const std::string& id) {
    return BoardTables() ? BoardTables()->GetClueInfo(id) : nullptr;
}
InferenceInfo* GameDataManager::GetInferenceInfo(const std::string& id) {
    return BoardTables() ? BoardTables()->GetInferenceInfo(id) : nullptr;
}
ResultInfo* GameDataManager::GetResultInfo(const std::string& id) {
    return BoardTables() ? BoardTables()->GetResultInfo(id) : nullptr;
}
int GameDataManager::GetCurrentMaxClues(int index) {
    return BoardTables() ? BoardTables()->GetCurrentMaxClues(index) : 0;
}
int GameDataManager::GetCurrentMaxInferences(int index) {
    return BoardTables() ? BoardTables()->GetCurrentMaxInferences(index) : 0;
}
// The list belongs to the caller, but its entries are pointers, so changing an entry's fields
// changes an object that others may hold.
List<ClueInfo*> GameDataManager::GetCurrentAllClue() {
    return BoardTables() ? BoardTables()->GetCurrentAllClues() : List<ClueInfo*>();
}
List<InferenceInfo*> GameDataManager::GetCurrentAllInference() {
    return BoardTables() ? BoardTables()->GetCurrentAllInferences() : List<InferenceInfo*>();
}
ResultInfo* GameDataManager::GetResultByChapter(int chapterid) {
    return BoardTables() ? BoardTables()->GetResultByChapter(chapterid) : nullptr;
}
List<ResultInfo*> GameDataManager::GetAllResult() {
    return BoardTables() ? BoardTables()->GetAllResult() : List<ResultInfo*>();
}

}  // namespace Quenby
