#pragma once

#include <string>

#include "core/lib/NamedManager.h"
#include "engine/base/OrderedMap.h"

namespace Quenby {

/// A progress key that marks a level.
struct LevelInfo {
    static void Describe(Class<LevelInfo>& c);

    int Level = 0;
    std::string KeyPoint;
};

/// The table "AnalysisLevel".
struct LevelData {
    static void Describe(Class<LevelData>& c);

    List<LevelInfo> analysisLevel;
    OrderedMap<std::string, LevelInfo> m_Dic;
};

/// Knows which progress keys are reported as levels.
class LevelManager : public NamedManager<LevelManager> {
public:
    /// Loads the table. A missing one is logged and counts as empty; of two rows with one key, the first holds.
    void Init();
    const LevelInfo* GetLevelInfoByID(const std::string& key) const { return statisticsLevelData.m_Dic.Find(key); }

private:
    LevelData statisticsLevelData;
};

}  // namespace Quenby
