/*
 * Loads the level table and indexes it by progress key. Until Init has run, a lookup finds no
 * level.
 */
#include "sdk/analytics/LevelManager.h"

#include "sdk/GameTable.h"

namespace Quenby {

void LevelInfo::Describe(Class<LevelInfo>& c) {
    c.Field("Level", &LevelInfo::Level).Field("KeyPoint", &LevelInfo::KeyPoint);
}

// m_Dic is left out because Init builds it from the rows.
void LevelData::Describe(Class<LevelData>& c) { c.Field("analysisLevel", &LevelData::analysisLevel); }

void LevelManager::Init() {
    statisticsLevelData = LoadGameTable<LevelData>("AnalysisLevel");
    for (const LevelInfo& row : statisticsLevelData.analysisLevel) {
        if (!row.KeyPoint.empty() && !statisticsLevelData.m_Dic.TryAdd(row.KeyPoint, row)) {
            LogError("AnalysisLevel has more than one row for {}; the first one holds", row.KeyPoint);
        }
    }
}

}  // namespace Quenby
