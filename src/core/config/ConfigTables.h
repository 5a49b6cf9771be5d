#pragma once

#include <memory>

#include "core/config/ConfigRows.h"

namespace Quenby {

/// The rows of a table by key, in table order. It points into the table, which therefore stays where it was made.
template <class Row>
using RowIndex = OrderedMap<std::string, Row*>;

// Each Create reads its text from the bundle "gamedatas". It raises an Error for a text that is missing or not JSON,
// and for a key that occurs twice unless it says otherwise.

/// The items, by name.
struct Config_BagData {
    static void Describe(Class<Config_BagData>& c);
    static std::unique_ptr<Config_BagData> Create();

    const Config_BagInfo* GetConfig_BagInfo(const std::string& itemName) const;

    List<Config_BagInfo> bagItem;
    RowIndex<Config_BagInfo> m_BagItemDic;
};

/// The paragraphs of dialogue.
struct Config_ChatData {
    static void Describe(Class<Config_ChatData>& c);
    static std::unique_ptr<Config_ChatData> Create();

    const Config_ChatDataInfo* GetChatDataInfo(const std::string& id) const;

    List<Config_ChatDataInfo> chatData;
    RowIndex<Config_ChatDataInfo> m_ChatDataDic;
};

/// The speakers. A later row replaces an earlier one of its id.
struct Config_RoleData {
    static void Describe(Class<Config_RoleData>& c);
    static std::unique_ptr<Config_RoleData> Create();

    const RoleInfo* GetRoleById(const std::string& id) const;

    List<RoleInfo> roleData;
    RowIndex<RoleInfo> m_RoleDataDic;
};

/// The items' descriptions.
struct Config_BagDes {
    static void Describe(Class<Config_BagDes>& c);
    static std::unique_ptr<Config_BagDes> Create();

    /// In the current language; empty for an unknown id.
    std::string GetItemDesByID(const std::string& id) const;

    List<Config_ItemDes> describe;
    RowIndex<Config_ItemDes> m_ItemDesDic;
};

/// Item texts in three languages. A later row replaces an earlier one of its id.
struct Config_ItemData {
    static void Describe(Class<Config_ItemData>& c);
    static std::unique_ptr<Config_ItemData> Create();

    List<ItemDataInfo> itemData;
    RowIndex<ItemDataInfo> m_ItemDataDic;
};

/// The root of "ClueData".
struct Clues {
    static void Describe(Class<Clues>& c);

    List<ClueInfo> clueData;
};

/// The root of "ResultData".
struct Results {
    static void Describe(Class<Results>& c);

    List<ResultInfo> resultData;
};

/// The three tables of the clue board. A clue's or inference's id begins with its chapter's number and "_".
struct Config_InferenceData {
    static void Describe(Class<Config_InferenceData>& c);
    static std::unique_ptr<Config_InferenceData> Create();

    ClueInfo* GetClueInfo(const std::string& id) const;
    InferenceInfo* GetInferenceInfo(const std::string& id) const;
    ResultInfo* GetResultInfo(const std::string& id) const;
    int GetCurrentMaxClues(int chapter) const;
    int GetCurrentMaxInferences(int chapter) const;
    /// These four load the rows' sprites.
    List<ClueInfo*> GetCurrentAllClues() const;
    List<InferenceInfo*> GetCurrentAllInferences() const;
    ResultInfo* GetResultByChapter(int chapterid) const;
    List<ResultInfo*> GetAllResult() const;

    List<InferenceInfo> inferenceData;
    std::unique_ptr<Clues> m_Clues;
    std::unique_ptr<Results> m_Results;
    RowIndex<InferenceInfo> m_InferenceDataDic;
    RowIndex<ClueInfo> m_ClueDatasDic;
    RowIndex<ResultInfo> m_ResultDataDic;
};

}  // namespace Quenby
