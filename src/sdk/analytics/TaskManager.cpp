/*
 * Loads the task table and decides when a saved key completes the start condition of a task.
 */
#include "sdk/analytics/TaskManager.h"

#include "core/lib/StringUtil.h"
#include "core/save/DataMgr.h"
#include "sdk/GameTable.h"

namespace Quenby {

void StatisticsMissionInfo::Describe(Class<StatisticsMissionInfo>& c) {
    c.Field("ID", &StatisticsMissionInfo::ID)
        .Field("name", &StatisticsMissionInfo::name)
        .Field("begin", &StatisticsMissionInfo::begin)
        .Field("finish", &StatisticsMissionInfo::finish);
}

void TaskData::Describe(Class<TaskData>& c) { c.Field("statisticsMission", &TaskData::statisticsMission); }

void TaskManager::Init() { m_TaskData = LoadGameTable<TaskData>("StatisticsMission"); }

bool TaskManager::isCompletedTask(const StatisticsMissionInfo& row, const std::string& key) const {
    // With begin as a,b,c and the key b, the answer is true if a and c are done and b is not yet
    // reported. The key itself need not be done, and since whole parts are compared, lv1 does not
    // match lv10.
    const List<std::string> awaited = Split(row.begin, ",");
    return awaited.Contains(key) && !DataMgr::IsDoAnalysis(key) &&
           std::ranges::all_of(awaited,
                               [&key](const std::string& other) { return other == key || DataMgr::IsDo(other); });
}

}  // namespace Quenby
