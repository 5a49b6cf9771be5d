#pragma once

#include <string>

#include "core/lib/Singleton.h"

namespace Quenby {

/// The store's client id, from the setting "compliance.tapTapClientId".
struct AntiAddictionAsset {
    /// Empty, with a native alert, when it is not set.
    static std::string getTapTapClientID();
};

/// The adapter of the store's login and anti-addiction service, which lives in the host. Its answers arrive as the
/// messages "AntiState" and "NativeLoginCallBack" to "TapTap".
class TapTap : public MonoSingleton<TapTap> {
public:
    static constexpr MonoSingletonAttribute kCreation{"Q_SDK/TapTap"};
    static void Describe(Class<TapTap, Component>& c);

    /// Whether the host's service started.
    bool TapTapInit(const std::string& clientId);
    /// Starts the check for this device's player; `endCall` runs once the player may play.
    void TapTapAnti(Action endCall);
    void AntiState(const std::string& text);
    void NativeLoginCallBack(const std::string& text);
    void TapTapLogin();
    void GetAccessToken();
    void GetCurrentProfile();
    static std::string GetUserID();
    static void ResetUserID();

    bool isBound = false;
    bool isInit = false;
    Action antiEndCall;

protected:
    void Update() override;

private:
    bool m_WasInForeground = true;
};

}  // namespace Quenby
