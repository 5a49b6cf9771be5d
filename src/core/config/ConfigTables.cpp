/*
 * Turns the JSON tables into lists of rows and answers lookups through indexes of pointers into
 * those lists. Create reads the root record first and builds the index second, because the index
 * stores row addresses. After that a list must not grow, shrink or be copied away from its index.
 * The tables differ in how strict they are: some raise an Error for an empty text, some return
 * nullptr and some carry on with no rows. The clue board also loads sprites into its rows when
 * cards are asked for.
 */
#include "core/config/ConfigTables.h"

#include "core/assets/AssetBundleManager.h"
#include "core/config/TableLoading.h"
#include "core/lib/StringUtil.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "engine/render/Sprite.h"

namespace Quenby {
namespace {

using namespace Tables;

constexpr std::string_view kSameItem = "有相同的背包名称";

/// A table in which a later row replaces an earlier one; nullptr, with `complaint` logged, when the text holds none.
template <class Root, class Row>
std::unique_ptr<Root> ReadReplacing(std::string_view asset, List<Row> Root::*rows, RowIndex<Row> Root::*index,
                                    std::string_view complaint) {
    std::unique_ptr<Root> table = Read<Root>(asset);
    if (!table) {
        LogError("{}", complaint);
        return nullptr;
    }
    for (Row& row : *table.*rows) (*table.*index)[row.ID] = &row;
    return table;
}

// The chapter is the number before the first '_': "3_012" belongs to chapter 3. Without a '_' find
// gives npos and the whole id is parsed, so "3" also belongs to chapter 3. A prefix that is not a
// number counts as 0, which puts such a row in chapter 0.
template <class Row>
List<Row*> RowsOfChapter(const RowIndex<Row>& index, int chapter) {
    List<Row*> rows;
    for (const auto& [id, row] : index) {
        if (TryParseInt(id.substr(0, id.find('_'))).value_or(0) == chapter) rows.push_back(row);
    }
    return rows;
}

template <class Row>
List<Row*> CardsOfCurrentChapter(const RowIndex<Row>& index) {
    // A negative chapter is treated as chapter 0, both for choosing the rows and for naming the
    // textures.
    const int chapter = std::max(DataMgr::NowChapter(), 0);
    List<Row*> rows = RowsOfChapter(index, chapter);
    for (Row* row : rows) {
        // The sprite is stored in the shared row, not in a copy, so it stays referenced by the
        // table after the returned list is gone. The index holds non-const pointers, which lets
        // the const getters do this.
        row->m_Sprite = AssetBundleManager::LoadAsset<Sprite>(AssetBundleLoad::GetTexturesName(chapter), row->PicName);
    }
    return rows;
}

// Passes nullptr through, so a failed lookup can be handed in directly. The sprite is requested by
// name alone, without a chapter's textures.
ResultInfo* WithSprite(ResultInfo* result) {
    if (result) result->m_Sprite = AssetBundleManager::GetSprite(result->PicName);
    return result;
}

}  // namespace

void Config_BagData::Describe(Class<Config_BagData>& c) { c.Field("bagItem", &Config_BagData::bagItem); }

std::unique_ptr<Config_BagData> Config_BagData::Create() {
    auto table = ReadRequired<Config_BagData>("BagItem");
    // The key is Name, not ID, because items are looked up by name. Rows without a name are
    // skipped: they stay in bagItem but are not found, and several of them do not count as
    // duplicates.
    table->m_BagItemDic = IndexUnique(table->bagItem, &Config_BagInfo::Name, kSameItem, EmptyKeys::Skip);
    return table;
}

const Config_BagInfo* Config_BagData::GetConfig_BagInfo(const std::string& itemName) const {
    const Config_BagInfo* row = Find(m_BagItemDic, itemName);
    if (!row) LogWarning("没有道具: {} 的信息", itemName);
    return row;
}

void Config_ChatData::Describe(Class<Config_ChatData>& c) { c.Field("chatData", &Config_ChatData::chatData); }

std::unique_ptr<Config_ChatData> Config_ChatData::Create() {
    auto table = ReadRequired<Config_ChatData>("ChatData");
    table->m_ChatDataDic = IndexUnique(table->chatData, &Config_ChatDataInfo::ID, "有相同的对话ID", EmptyKeys::Skip);
    return table;
}

const Config_ChatDataInfo* Config_ChatData::GetChatDataInfo(const std::string& id) const {
    return FindOrWarn(m_ChatDataDic, id, "没对话");
}

void Config_RoleData::Describe(Class<Config_RoleData>& c) { c.Field("roleData", &Config_RoleData::roleData); }

std::unique_ptr<Config_RoleData> Config_RoleData::Create() {
    // A text without a record is logged and gives nullptr here, while a missing table still raises
    // an Error. The caller has to check the result.
    return ReadReplacing("RoleData", &Config_RoleData::roleData, &Config_RoleData::m_RoleDataDic, "初始角色失败");
}

const RoleInfo* Config_RoleData::GetRoleById(const std::string& id) const { return Find(m_RoleDataDic, id); }

void Config_BagDes::Describe(Class<Config_BagDes>& c) { c.Field("describe", &Config_BagDes::describe); }

std::unique_ptr<Config_BagDes> Config_BagDes::Create() {
    auto table = ReadRequired<Config_BagDes>("Describe");
    table->m_ItemDesDic = IndexUnique(table->describe, &LanguageInfo::ID, kSameItem, EmptyKeys::Skip);
    return table;
}

std::string Config_BagDes::GetItemDesByID(const std::string& id) const {
    if (id.empty()) return {};
    LogInfo("ID不是空的,ID是{}", id);
    const Config_ItemDes* row = Find(m_ItemDesDic, id);
    if (!row) LogInfo("词典竟然是空的不是空的");
    // An unknown id does not return early; the null row is handed on to the language lookup.
    return LanguageManager::GetLanguageText(row);
}

void Config_ItemData::Describe(Class<Config_ItemData>& c) { c.Field("itemData", &Config_ItemData::itemData); }

std::unique_ptr<Config_ItemData> Config_ItemData::Create() {
    return ReadReplacing("ItemData", &Config_ItemData::itemData, &Config_ItemData::m_ItemDataDic, "初始道具信息失败");
}

void Clues::Describe(Class<Clues>& c) { c.Field("clueData", &Clues::clueData); }
void Results::Describe(Class<Results>& c) { c.Field("resultData", &Results::resultData); }

void Config_InferenceData::Describe(Class<Config_InferenceData>& c) {
    c.Field("inferenceData", &Config_InferenceData::inferenceData);
}

std::unique_ptr<Config_InferenceData> Config_InferenceData::Create() {
    // ReadOrEmpty gives an empty record in place of none, so m_Clues and m_Results can be
    // dereferenced below. Their indexes point into these separately owned records, which must live
    // as long as the board.
    auto board = ReadOrEmpty<Config_InferenceData>("InferenceData", "推论初始失败");
    // Empty ids are indexed here, unlike in the bag and chat tables: one row without an id is
    // accepted, a second raises the duplicate Error.
    board->m_InferenceDataDic = IndexUnique(board->inferenceData, &LanguageInfo::ID, "InferenceData 有相同的ID");
    board->m_Clues = ReadOrEmpty<Clues>("ClueData", "线索初始失败");
    board->m_ClueDatasDic = IndexUnique(board->m_Clues->clueData, &LanguageInfo::ID, "ClueData 有相同的ID");
    board->m_Results = ReadOrEmpty<Results>("ResultData", "ResultData 初始失败");
    board->m_ResultDataDic = IndexUnique(board->m_Results->resultData, &LanguageInfo::ID, "ResultData 有相同的ID");
    return board;
}

ClueInfo* Config_InferenceData::GetClueInfo(const std::string& id) const {
    return FindOrWarn(m_ClueDatasDic, id, kNoSuchText);
}
InferenceInfo* Config_InferenceData::GetInferenceInfo(const std::string& id) const {
    return FindOrWarn(m_InferenceDataDic, id, kNoSuchText);
}
ResultInfo* Config_InferenceData::GetResultInfo(const std::string& id) const {
    return FindOrWarn(m_ResultDataDic, id, kNoSuchText);
}
int Config_InferenceData::GetCurrentMaxClues(int chapter) const {
    // Counts matching rows without loading sprites. The chapter is used as given, with no clamping
    // to 0.
    return RowsOfChapter(m_ClueDatasDic, chapter).Count();
}
int Config_InferenceData::GetCurrentMaxInferences(int chapter) const {
    return RowsOfChapter(m_InferenceDataDic, chapter).Count();
}
List<ClueInfo*> Config_InferenceData::GetCurrentAllClues() const { return CardsOfCurrentChapter(m_ClueDatasDic); }
List<InferenceInfo*> Config_InferenceData::GetCurrentAllInferences() const {
    return CardsOfCurrentChapter(m_InferenceDataDic);
}

ResultInfo* Config_InferenceData::GetResultByChapter(int chapterid) const {
    // Chapter 2 asks for "R2001". A negative chapter gives nullptr without a lookup or a warning,
    // while an unknown chapter is logged by GetResultInfo.
    return chapterid < 0 ? nullptr : WithSprite(GetResultInfo(fmt::format("R{}001", chapterid)));
}

List<ResultInfo*> Config_InferenceData::GetAllResult() const {
    List<ResultInfo*> results;
    // Requests the sprite of every indexed result on each call, whatever its chapter.
    for (const auto& entry : m_ResultDataDic) results.push_back(WithSprite(entry.second));
    return results;
}

}  // namespace Quenby
