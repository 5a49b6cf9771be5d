/*
 * Takes one ad unit through loading, showing and loading again, driven by the events of the
 * mediation service. Subscribing and setting the id must both come before the first load, which
 * otherwise only logs. From then on a dismissal or a failed display requests the next ad at once,
 * and a failed load does so through a timer.
 */
#include "sdk/ads/AdUnitControllers.h"

#include "core/lib/DelayCallAction.h"

namespace Quenby {
namespace {

/// The delay doubles up to 2 to the power of this, in seconds.
constexpr int kMostDoublings = 6;

}  // namespace

void AdUnitController::Subscribe() {
    // A second subscription would handle each event twice, so the flag is set in the same step
    // that tests it.
    if (!std::exchange(isInit, true)) m_Service->onUnitEvent.AddListener({this, &AdUnitController::OnUnitEvent});
}

bool AdUnitController::CheckIsSetUp() const {
    if (!isInit) {
        LogInfo("{}: not initialised yet", Label());
    } else if (adUnitId.empty()) {
        LogInfo("{}: no ad unit id is set", Label());
    }
    return isInit && !adUnitId.empty();
}

bool AdUnitController::CheckAdIsReady() const { return !adUnitId.empty() && m_Service->IsReady(m_Format, adUnitId); }

void AdUnitController::Load() {
    if (!CheckIsSetUp()) return;
    LogInfo("{}: loading", Label());
    m_Service->Load(m_Format, adUnitId);
}

void AdUnitController::Show() {
    if (!CheckAdIsReady()) return LogInfo("{}: the ad is not ready", Label());
    LogInfo("{}: showing", Label());
    m_Service->Show(m_Format, adUnitId);
}

void AdUnitController::OnUnitEvent(const AdUnitEvent& event) {
    // Controllers of different formats subscribe to the same service event, so each drops what is
    // meant for another unit.
    if (event.format != m_Format || event.unitId != adUnitId) return;
    using enum AdUnitEvent::Kind;
    switch (event.kind) {
        case Loaded:
            LogInfo("{}: loaded", Label());
            // After a success the next failure starts again from the shortest delay.
            retryAttempt = 0;
            break;
        case LoadFailed:
            LogInfo("{}: failed to load, error code {}", Label(), event.errorCode);
            RetryLater();
            break;
        case DisplayFailed:
            LogInfo("{}: failed to display, error code {}", Label(), event.errorCode);
            Tell(m_DisplayFailedListeners, adUnitId);
            Load();
            break;
        case Displayed: LogInfo("{}: displayed", Label()); break;
        case Clicked: LogInfo("{}: clicked", Label()); break;
        case RewardReceived:
            LogInfo("{}: reward received", Label());
            OnRewardReceived(event);
            break;
        case Hidden:
            LogInfo("{}: dismissed", Label());
            Tell(OnADDismissedEventL, adUnitId);
            Load();
            break;
    }
}

void AdUnitController::RetryLater() {
    // The count rises before it is used, so failures in a row wait 2, 4, 8, 16, 32 and then 64
    // seconds, and stay at 64.
    retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
    DelayCallAction::Instance().DelayStart(static_cast<float>(1 << retryAttempt), {this, &AdUnitController::Load});
}

}  // namespace Quenby
