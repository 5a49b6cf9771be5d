/*
 * Loads the hint tables and the archive of opened hints, answers lookups in both, and writes the
 * archive back when it changes. Init comes first, because saving uses the archive name that it
 * stores. A table that could not be read makes its lookups come back empty instead of failing.
 * Opening a hint and completing a key both go through ClosedBy to find the further hints to enter.
 */
#include "phone/hints/TipManager.h"

#include "core/lib/StringUtil.h"
#include "core/save/DataMgr.h"
#include "core/save/FileManager.h"

namespace Quenby {

void AlreadyBuyTip::Describe(Class<AlreadyBuyTip>& c) {
    c.Field("ID", &AlreadyBuyTip::ID).Field("IsComplete", &AlreadyBuyTip::IsComplete);
}

void TipManager::Init(const std::string& tipConfigName, const std::string& tipwordName, const std::string& saveName) {
    constexpr std::string_view kBadTexts = "提示多语言配置文件错误!";
    m_SaveName = saveName;
    ReadOptionalTable(m_TipData, tipConfigName, "提示配置文件错误!");
    m_GameTips = FileManager::ReadRecord<List<AlreadyBuyTip>>(m_SaveName);
    ReadOptionalTable(m_Tipsword, tipwordName, kBadTexts);
    ReadOptionalTable(m_NeedSkipTip, "NeedSkipTip", "配置文件错误!");
    ReadOptionalTable(m_ItemTips, "Itemtips", kBadTexts);
}

std::optional<List<TipsInfo>> TipManager::GetNowMissionAllTipsInfo(int mission) const {
    if (!m_TipData) return std::nullopt;
    // This is a copy, so the filter below leaves the loaded table whole.
    List<TipsInfo> rows = m_TipData->tipConfig;
    std::erase_if(rows, [mission](const TipsInfo& row) { return row.GetMissionId() != mission; });
    if (rows.empty()) return std::nullopt;
    return rows;
}

List<std::string> TipManager::GetMissionAreadyBuyTips(int mission) const {
    List<std::string> ids;
    for (const AlreadyBuyTip& tip : m_GameTips) {
        // An id that the archive holds twice is listed once, at its first place.
        if (ChapterOfHint(tip.ID) == mission && !ids.Contains(tip.ID)) ids.push_back(tip.ID);
    }
    return ids;
}

// The pointer leads into m_GameTips and may dangle after any call that changes that list, so copy
// what you need first.
const AlreadyBuyTip* TipManager::GetAlreadyBuyTip(const std::string& ID) const {
    const auto found = std::ranges::find(m_GameTips, ID, &AlreadyBuyTip::ID);
    return found == m_GameTips.end() ? nullptr : &*found;
}

const TipsInfo* TipManager::GetTipInfoByID(const std::string& id) const {
    return m_TipData ? m_TipData->GetTipInfoByID(id) : nullptr;
}

std::string TipManager::GetTipWord(const std::string& id) const { return m_Tipsword ? m_Tipsword->GetTipWord(id) : ""; }

std::string TipManager::GetItemTipWord(const std::string& id) const {
    return m_ItemTips ? m_ItemTips->GetTipWord(id) : "";
}

int TipManager::GetItemTipGoldNum(const std::string& id) const { return m_ItemTips ? m_ItemTips->GetGoldNum(id) : 0; }

bool TipManager::AddUnLock(const std::string& ID, int nowMission) {
    if (ID.empty()) return false;
    if (IsUnLock(ID)) {
        LogError("=====当前提示已经购买过了:{}======", ID);
    } else {
        m_GameTips.push_back({ID, false});
        // Hints that are already in the archive keep their entry as it is. If opening "1_2" closes
        // "1_3,1_4" and "1_3" is open, only "1_4" is added, as complete. This goes one step deep:
        // the rows of the closed hints themselves are not followed.
        for (const std::string& closed : ClosedBy(&SkipTip::ID, ID).value_or(List<std::string>())) {
            if (!closed.empty() && !IsUnLock(closed)) m_GameTips.push_back({closed, true});
        }
        SaveData();
    }
    // Sorting may drop entries from memory, so it comes after the save, and the file just written
    // still has them.
    Sort(nowMission);
    return true;
}

// Unlike AddUnLock, this also marks hints as complete that the player has already opened. Nothing
// is saved when no row matches the key.
void TipManager::CheckNeedSkipTip(const std::string& condition) {
    const std::optional<List<std::string>> closed = ClosedBy(&SkipTip::Condition, condition);
    if (!closed) return;
    for (const std::string& id : *closed) {
        const auto known = std::ranges::find(m_GameTips, id, &AlreadyBuyTip::ID);
        if (known == m_GameTips.end()) {
            m_GameTips.push_back({id, true});
        } else {
            known->IsComplete = true;
        }
    }
    SaveData();
}

// The member pointer picks the column to compare, so one loop serves both the lookup by hint and
// the lookup by key. Several rows may match; their ids are joined in table order.
std::optional<List<std::string>> TipManager::ClosedBy(std::string SkipTip::*column, const std::string& value) const {
    if (!m_NeedSkipTip) return std::nullopt;
    List<std::string> ids;
    for (const SkipTip& row : m_NeedSkipTip->needSkipTip) {
        if (row.*column != value || row.CloseTips.empty()) continue;
        for (std::string& id : Split(row.CloseTips, ",")) ids.push_back(std::move(id));
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

// Rebuilds the archive in table order, so an entry whose id has no row in the table is dropped.
// With the table 1_1, 1_2, 2_1, the archive 2_1, 1_2 becomes 1_2, 2_1 for every chapter, and 1_2
// alone for chapter 1.
void TipManager::Sort(int nowMission) {
    if (!m_TipData) return;
    List<AlreadyBuyTip> sorted;
    for (const TipsInfo& row : m_TipData->tipConfig) {
        const AlreadyBuyTip* tip = GetAlreadyBuyTip(row.ID);
        if (tip && (nowMission == kEveryChapter || row.GetMissionId() == nowMission)) sorted.push_back(*tip);
    }
    m_GameTips = std::move(sorted);
}

void TipManager::UnlockCurrentChapterAll() {
    for (const TipsInfo& row : GetNowMissionAllTipsInfo(DataMgr::NowChapter()).value_or(List<TipsInfo>())) {
        // The old entry goes first, so that the id is not held twice and its IsComplete returns to
        // false.
        std::erase_if(m_GameTips, [&row](const AlreadyBuyTip& tip) { return tip.ID == row.ID; });
        m_GameTips.push_back({row.ID, false});
    }
    SaveData();
}

void TipManager::SaveData() const { FileManager::SaveFile(m_SaveName, m_GameTips); }

void TipManager::ClearDataByMission(int mission) {
    std::erase_if(m_GameTips,
                  [mission](const AlreadyBuyTip& tip) { return tip.ID.size() > 2 && tip.ID.front() - '0' == mission; });
    SaveData();
}

}  // namespace Quenby
