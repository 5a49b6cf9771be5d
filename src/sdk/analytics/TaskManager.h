#pragma once

#include <string>

#include "core/lib/NamedManager.h"

namespace Quenby {

/// A task that begins when a set of progress keys is complete, and finishes at one key.
struct StatisticsMissionInfo {
    static void Describe(Class<StatisticsMissionInfo>& c);

    int ID = 0;
    std::string name;
    /// Keys joined by ",".
    std::string begin;
    std::string finish;
};

/// The table "StatisticsMission".
struct TaskData {
    static void Describe(Class<TaskData>& c);

    List<StatisticsMissionInfo> statisticsMission;
};

/// Knows which progress keys begin and finish the tasks of the statistics.
class TaskManager : public NamedManager<TaskManager> {
public:
    /// Loads the table. A missing one is logged and counts as empty.
    void Init();
    const List<StatisticsMissionInfo>& GetStatisticsMission() const { return m_TaskData.statisticsMission; }
    /// True when `key`, not reported before, is the last of the keys that the task waits for to begin.
    bool isCompletedTask(const StatisticsMissionInfo& row, const std::string& key) const;

private:
    TaskData m_TaskData;
};

}  // namespace Quenby
