#pragma once

#include <optional>

#include "core/lib/NamedManager.h"
#include "phone/hints/HintTables.h"

namespace Quenby {

/// An entry of the archive of opened hints.
struct AlreadyBuyTip {
    static void Describe(Class<AlreadyBuyTip>& c);

    std::string ID;
    /// It was not opened by the player, but through a row of "NeedSkipTip".
    bool IsComplete = false;
};

/// The hint tables, and the archive of the hints that the player has opened. Every hint is free.
class TipManager : public NamedManager<TipManager> {
public:
    static constexpr int kEveryChapter = -1;

    void Init(const std::string& tipConfigName, const std::string& tipwordName, const std::string& saveName);

    /// In table order; nothing for a chapter without hints.
    std::optional<List<TipsInfo>> GetNowMissionAllTipsInfo(int mission) const;
    List<std::string> GetMissionAreadyBuyTips(int mission) const;
    bool IsUnLock(const std::string& ID) const { return !ID.empty() && GetAlreadyBuyTip(ID); }
    const AlreadyBuyTip* GetAlreadyBuyTip(const std::string& ID) const;
    const TipsInfo* GetTipInfoByID(const std::string& id) const;
    std::string GetTipWord(const std::string& id) const;
    std::string GetItemTipWord(const std::string& id) const;
    int GetItemTipGoldNum(const std::string& id) const;

    /// Opens a hint and those that it makes needless; false only for an empty id. Given a chapter, only that
    /// chapter's entries stay in the list.
    bool AddUnLock(const std::string& ID, int nowMission = kEveryChapter);
    static bool AddUnLockTip(const std::string& ID, int nowMission = kEveryChapter) {
        return Instance().AddUnLock(ID, nowMission);
    }
    /// Closes the hints that this key makes needless.
    void CheckNeedSkipTip(const std::string& condition);
    /// For developers.
    void UnlockCurrentChapterAll();
    void SaveData() const;
    void ClearDataByMission(int mission);
    /// These two do not save.
    void ClearData() { m_GameTips.clear(); }
    void Clear() { ClearData(); }
    void ReViewResetComplete(int mission) {}

private:
    /// The ids that the rows with this value close; nothing when no such row closes any.
    std::optional<List<std::string>> ClosedBy(std::string SkipTip::*column, const std::string& value) const;
    void Sort(int nowMission);

    std::unique_ptr<TipData> m_TipData;
    std::unique_ptr<NeedSkipTip> m_NeedSkipTip;
    std::unique_ptr<Tipsword> m_Tipsword;
    List<AlreadyBuyTip> m_GameTips;
    std::unique_ptr<ItemTips> m_ItemTips;
    std::string m_SaveName;
};

}  // namespace Quenby
