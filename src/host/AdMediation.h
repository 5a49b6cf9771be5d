#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace Quenby {

enum class AdFormat { Interstitial, Rewarded };

/// What a rewarded video pays, as its ad unit has it.
struct MediationReward {
    std::string label;
    int amount = 0;
};

/// Something that happened to the ad of one unit.
struct AdUnitEvent {
    enum class Kind { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, RewardReceived, Hidden };

    AdFormat format;
    Kind kind;
    std::string unitId;
    int errorCode = 0;
    MediationReward reward;
};

/// Whether the player has yet to be asked for consent to personalised ads.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

/// A vendor's ad mediation service. Its events come on the main thread, once each, and Hidden follows every ad that
/// was shown.
class AdMediation : public Tracked {
public:
    virtual void SetSdkKey(const std::string& key) {}
    /// `onStarted` says when units may be loaded.
    virtual void Initialize() = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    virtual void SetMuted(bool muted) {}
    virtual void SetHasUserConsent(bool consents) {}
    virtual void SetIsAgeRestrictedUser(bool restricted) {}
    virtual void SetDoNotSell(bool doNotSell) {}
    virtual void SetVerboseLogging(bool verbose) {}
    virtual void ShowMediationDebugger() {}
    /// The back key was released. A vendor that answers it (by closing its ad, or by asking whether to leave the
    /// game) does so here.
    virtual void OnBackKey() {}

    Event<ConsentDialogState> onStarted;
    Event<const AdUnitEvent&> onUnitEvent;
};

}  // namespace Quenby
