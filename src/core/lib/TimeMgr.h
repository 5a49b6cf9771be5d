#pragma once

#include "core/lib/Singleton.h"

namespace Quenby::Core {

/// A countdown in scaled game time that fires once, or again and again.
class TimeTask {
public:
    TimeTask(float timeDelay, bool repeat, Action callback)
        : m_TimeDelay(timeDelay), m_TimeDelayOnly(timeDelay), m_Repeat(repeat), m_CallBack(std::move(callback)) {}
    TimeTask(float timeDelay, Action callback) : TimeTask(timeDelay, true, std::move(callback)) {}

    /// The seconds left.
    float timeDelay() const { return m_TimeDelay; }
    void SetTimeDelay(float seconds) { m_TimeDelay = seconds; }
    /// The period.
    float timeDelayOnly() const { return m_TimeDelayOnly; }
    bool repeat() const { return m_Repeat; }
    void SetRepeat(bool repeat) { m_Repeat = repeat; }
    const Action& timeTaskCallBack() const { return m_CallBack; }

private:
    float m_TimeDelay;
    float m_TimeDelayOnly;
    bool m_Repeat;
    Action m_CallBack;
};

/// Counts timer tasks down, every frame.
class TimeMgr : public MonoSingleton<TimeMgr> {
public:
    static constexpr MonoSingletonAttribute kCreation{"Q_SDK/TimeMgr"};

    void AddTask(float timeDelay, bool repeat, Action callback);
    void AddTask(std::shared_ptr<TimeTask> task);
    /// Removes the first task made with a copy of this very Action; false when there is none.
    bool RemoveTask(const Action& callback);
    void RemoveAll() { m_TaskList.clear(); }
    void Tick();

protected:
    void Update() override { Tick(); }

private:
    List<std::shared_ptr<TimeTask>> m_TaskList;
};

}  // namespace Quenby::Core
