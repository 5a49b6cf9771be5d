#pragma once

#include "engine/scene/Component.h"

namespace Quenby {
namespace Q_SDK {

/// The publishing set-up that the ad layer chose.
enum class PlatformEnum { JMT, IOS_cn, IOS_GP, Orvik_cn, Other };

/// What to ask before doing something that depends on the platform, the channel or the build.
class Platform {
public:
    // Fixed when the build is made. This one is for the desktop, and carries none of the optional integrations.

    static constexpr bool IsAndroid() { return false; }
    static constexpr bool IsiOS() { return false; }
    static constexpr bool IsWebGL() { return false; }
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsBugly() { return false; }
    static constexpr bool IsTalkingData() { return false; }
    static constexpr bool IsUmeng() { return false; }
    static constexpr bool IsBeacon() { return false; }
    static constexpr bool IsJMTQuick() { return false; }
    static constexpr bool IsOrvik() { return false; }

    /// Whether calls to the device go through: true wherever a host is installed.
    static bool IsRuntimeAndroid();
    static bool IsGooglePlay();
    /// Developer mode, as it was when this was first asked.
    static bool IsDebug();

    static bool IsOrvik_overseas();
    static void SetIsOrvik_overseas(bool value);
    static bool IsJmt();
    static void SetIsJmt(bool value);
    static PlatformEnum GetPlatformEnum();
    static void SetPlatformEnum(PlatformEnum value);
};

/// Leaves its object visible only on the channels that are ticked.
class ChannelActive : public Component {
public:
    static void Describe(Class<ChannelActive, Component>& c);

    bool Oppo = false, Vivo = false, HuaWei = false, Xiaomi = false, M4399 = false;
    bool TapTap = false, HYKB = false, IOS_EN = false, IOS_CN = false, GooglePlay = false;
    /// These are never consulted: on their channels the object is hidden.
    bool JTM = false, TX = false, UC = false, MZ = false, Samsung = false;
    bool Baidu = false, Nubia = false, Qihoo360 = false, YYH = false, YLH = false;

protected:
    void Awake() override;

private:
    bool IsTickedForThisChannel() const;
};

}  // namespace Q_SDK

using Q_SDK::ChannelActive;
using Q_SDK::Platform;
using Q_SDK::PlatformEnum;

}  // namespace Quenby
