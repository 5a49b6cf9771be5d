#pragma once

namespace Quenby {

/// Common texts that code names, by their ids in the language table.
enum class TextID {
    TrapedTitle = 102,
    AdEnough = 105,
    AdNotReady = 106,
    RewardGold = 108,
    TipTitle = 116,
    BtnYes = 151,
    BtnCancel = 152,
    CongratulationTitle = 215,
};

}  // namespace Quenby
