/*
 * Notes the server time before the ad opens and compares it again when the reward arrives, so a
 * difference of 4 gives false and 5 gives true.
 */
#include "game/ui/RewardedVideo.h"

#include "core/lib/Tools.h"
#include "sdk/ads/AdManager.h"

namespace Quenby {
namespace {

constexpr int kShortestVideoSeconds = 5;

}  // namespace

void PlayRewardedVideo(Callback<bool> result) {
    const std::int64_t startTime = Tools::GetServerTime();
    const auto judge = [result, startTime](bool rewarded) {
        result(rewarded && Tools::GetServerTime() - startTime >= kShortestVideoSeconds);
    };
    AdManager::Instance().ShowRewardAd(Unowned(judge), ADTYPE::A_Auto);
}

}  // namespace Quenby
