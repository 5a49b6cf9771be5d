#pragma once

#include <string>

#include "core/lib/Singleton.h"

namespace Quenby {

/// Prepares and launches the store's in-app review, on the one channel that has it.
class RateMgr : public MonoSingleton<RateMgr> {
public:
    void Init() {}
    /// Whatever becomes of the review, the store-rating fallback follows. The address is not used.
    void ShowReview(const std::string& url) { StartRoutine(LaunchReview()); }

protected:
    void Start() override;

private:
    Routine PrepareReview();
    Routine LaunchReview();

    /// Whether the store holds a prepared review; a launch uses it up.
    bool _playReviewInfo = false;
};

}  // namespace Quenby
