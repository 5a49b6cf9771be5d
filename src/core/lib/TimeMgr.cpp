#include "core/lib/TimeMgr.h"

#include "engine/time/Time.h"

namespace Quenby::Core {

void TimeMgr::AddTask(float timeDelay, bool repeat, Action callback) {
    AddTask(std::make_shared<TimeTask>(timeDelay, repeat, std::move(callback)));
}

void TimeMgr::AddTask(std::shared_ptr<TimeTask> task) {
    if (task && !m_TaskList.Contains(task)) m_TaskList.push_back(std::move(task));
}

bool TimeMgr::RemoveTask(const Action& callback) {
    if (callback == Action()) return false;
    const auto found = std::ranges::find(m_TaskList, callback, &TimeTask::timeTaskCallBack);
    if (found == m_TaskList.end()) return false;
    m_TaskList.erase(found);
    return true;
}

void TimeMgr::Tick() {
    // A copy, since callbacks add and remove tasks.
    const auto tasks = m_TaskList;
    for (const auto& task : tasks) {
        if (!m_TaskList.Contains(task)) continue;
        task->SetTimeDelay(task->timeDelay() - Time::Delta());
        if (task->timeDelay() > 0) continue;

        const bool failed = !task->timeTaskCallBack().CallGuarded();
        const bool wouldFailEveryFrame = failed && task->timeDelayOnly() <= Time::Delta();
        if (task->repeat() && !wouldFailEveryFrame) {
            task->SetTimeDelay(task->timeDelayOnly());
        } else {
            m_TaskList.Remove(task);
        }
    }
}

}  // namespace Quenby::Core
