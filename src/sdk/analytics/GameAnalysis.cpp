/*
 * Turns progress keys and game moments into analytics events. A key passes through SaveData, which
 * matches it against the task table and the level table and marks it as reported once something
 * has matched. Many of the other events are thin wrappers that fix an event name and a parameter
 * name and pass them to TalkingDataGA, which holds them back until the service is ready.
 */
#include "sdk/analytics/GameAnalysis.h"

#include "core/save/DataMgr.h"
#include "sdk/ads/ShowAdManager.h"
#include "sdk/analytics/LevelManager.h"
#include "sdk/analytics/TalkingDataGA.h"
#include "sdk/analytics/TaskManager.h"

namespace Quenby {
namespace {

void Send(const std::string& event, const std::string& parameter, const Value& value = 1) {
    TalkingDataGA::OnEvent(event, {{parameter, value}});
}

/// An event whose one parameter is its own name.
void Count(const std::string& event) { Send(event, event); }

bool BeginTasks(const std::string& key) {
    const TaskManager& tasks = TaskManager::Instance();
    bool any = false;
    for (const StatisticsMissionInfo& task : tasks.GetStatisticsMission()) {
        // isCompletedTask refuses a key already marked as reported, so this has to run before
        // SaveDoAnalysis.
        if (!tasks.isCompletedTask(task, key)) continue;
        LogInfo("TDGAMission.OnBegin{}", task.name);
        GameAnalysis::OnBegin(task.name);
        any = true;
    }
    return any;
}

bool FinishTasks(const std::string& key) {
    bool any = false;
    for (const StatisticsMissionInfo& task : TaskManager::Instance().GetStatisticsMission()) {
        // There is no early exit, since several tasks may finish at the same key.
        if (task.finish != key) continue;
        GameAnalysis::OnCompleted(task.name);
        any = true;
    }
    return any;
}

bool ReportLevel(const std::string& key) {
    const LevelInfo* level = LevelManager::Instance().GetLevelInfoByID(key);
    if (level) AnalyticsGA::SetLevel(level->Level);
    return level != nullptr;
}

const char* TextOf(bool answer) { return answer ? "True" : "False"; }

}  // namespace

void GameAnalysis::SaveData(const std::string& key) {
    if (!DataMgr::IsDoAnalysis(key)) {
        // Kept in three variables, because joining the calls with || would skip the later ones
        // after a first match. A key that matches nothing is not marked and is looked up again at
        // its next save.
        const bool began = BeginTasks(key);
        const bool finished = FinishTasks(key);
        const bool isLevel = ReportLevel(key);
        LogInfo("{}______{}______{}______{}", key, TextOf(began), TextOf(finished), TextOf(isLevel));
        if (began || finished || isLevel) {
            DataMgr::SaveDoAnalysis(key);
            LogInfo("保存分析存档");
        }
    }
    // Outside the check, so a key that was already reported still reaches the ads.
    ShowAdManager::Instance().ShowAd(key);
}

// Index 2 gives the parameter 下载页2 with the value 1, so each page is counted on its own.
void GameAnalysis::ClickMoreGame(int index) { Send("点击更多游戏去了下载页", "下载页" + std::to_string(index)); }
void GameAnalysis::OpenMoreGame() { Count("打开了更多游戏"); }
void GameAnalysis::VideoGetGold() { Send("看广告得得金币", "看广告得金币"); }
void GameAnalysis::AppraiseGetGold() { Count("评价送金币"); }
void GameAnalysis::NetWorkError() { Count("网络异常"); }
void GameAnalysis::ConnectError() { Count("连接服务器失败"); }
void GameAnalysis::ConnectOK() { Count("获取服务器时间正常"); }
void GameAnalysis::StartCloseCase(const std::string& ID) { Send("开始结案", "开始结案关卡ID", ID); }
void GameAnalysis::CloseCaseFilad(const std::string& FlowID) { Send("结案失败", "结案流程FlowID", FlowID); }
void GameAnalysis::StartVerify(const std::string& GuessID) { Send("开始验证猜想", "猜想ID", GuessID); }

void GameAnalysis::VerifyError(const std::optional<EventParameters>& dic) {
    if (dic) TalkingDataGA::OnEvent("猜想验证错误", *dic);
}

void GameAnalysis::MissionEvent(const std::string& str) { AnalyticsGA::OnEvent("任务", "任务", str); }

void GameAnalysis::OnUse(const std::string& item, int itemNumber) { LogInfo("====== 记录消耗点 ======"); }

}  // namespace Quenby
