#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Type.h"

namespace Quenby {
namespace Q_SDK {

/// The kinds of ad provider.
enum class ADTYPE {
    A_Auto = 0,  ///< any provider
    A_OPPO,
    A_VIVO,
    A_GDT,
    A_M4399,
    A_TTAd,
    A_Admob,
    A_EngineAd,
    A_VungleAd,
    A_JMT,
    A_FaceBook,
    A_MTGAD,
    A_OrvikAD,
    A_Xiaomi,
    A_Huawei,
    A_Honor,
    A_Config = 100,  ///< a weighted choice by the ad configuration
};
/// In ascending order.
Enumerators EnumeratorsOf(ADTYPE);
std::string NameOf(ADTYPE adtype);
std::optional<ADTYPE> AdTypeNamed(std::string_view name);

}  // namespace Q_SDK

using Q_SDK::ADTYPE;

}  // namespace Quenby
