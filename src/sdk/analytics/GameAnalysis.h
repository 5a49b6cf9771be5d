#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/AnalyticsGA.h"

namespace Quenby {

/// The game's own analytics events, and the hook that every saved progress key passes through.
class GameAnalysis {
public:
    /// Reports the level or task that the key stands for, the first time it is saved.
    static void SaveData(const std::string& key);

    static void ClickMoreGame(int index);
    static void OpenMoreGame();
    static void VideoGetGold();
    static void AppraiseGetGold();
    static void NetWorkError();
    static void ConnectError();
    static void ConnectOK();
    static void StartCloseCase(const std::string& ID);
    static void CloseCaseFilad(const std::string& FlowID);
    static void StartVerify(const std::string& GuessID);
    static void VerifyError(const std::optional<EventParameters>& dic);
    static void MissionEvent(const std::string& str);

    // The analytics service keeps no economy and no tasks, so these send nothing.

    static void Init() {}
    static void CheckGoldNum() {}
    static void FirstFreeGold() {}
    static void SignInGet(int type, int num) {}
    static void OnPurchase(const std::string& item, int itemNumber, double priceInVirtualCurrency) {}
    static void OnUse(const std::string& item, int itemNumber);
    static void OnBegin(const std::string& id) {}
    static void OnCompleted(const std::string& id) {}
};

}  // namespace Quenby
