/*
 * On Google Play, requests a review at start and launches it on demand, polling the host once a
 * frame for each answer.
 */
#include "sdk/rating/RateMgr.h"

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "host/Host.h"
#include "sdk/Platform.h"

namespace Quenby {

void RateMgr::Start() {
    Log::i("===RateMgr Init");
    if (Platform::IsGooglePlay()) StartRoutine(PrepareReview());
}

Routine RateMgr::PrepareReview() {
    // Empty means no answer yet, so the loop yields a frame and asks again.
    std::optional<ReviewErrorCode> answer;
    while (!(answer = Host::Current().PollRequestReview())) co_await NextFrame{};
    if (*answer != ReviewErrorCode::NoError) {
        LogInfo("Google RequestReviewFlow : {}", NameOf(*answer));
        co_return;
    }
    _playReviewInfo = true;
    co_await NextFrame{};
}

Routine RateMgr::LaunchReview() {
    // Covers a request that failed at start and a review already used up; if this one fails too,
    // the launch is skipped.
    if (Platform::IsGooglePlay() && !_playReviewInfo) co_await PrepareReview();
    if (_playReviewInfo) {
        std::optional<ReviewErrorCode> result;
        while (!(result = Host::Current().PollLaunchReview())) co_await NextFrame{};
        LogInfo("===启用评价结果: {}", NameOf(*result));
        _playReviewInfo = false;
    }
    Tools::OpenRater();
    co_await NextFrame{};
}

}  // namespace Quenby
