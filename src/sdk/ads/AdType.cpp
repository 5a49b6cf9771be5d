/*
 * Converts ad provider values to names and back through one table, which both lookups scan in
 * order.
 */
#include "sdk/ads/AdType.h"

namespace Quenby::Q_SDK {

Enumerators EnumeratorsOf(ADTYPE) {
    return {{"A_Auto", 0},      {"A_OPPO", 1},    {"A_VIVO", 2},     {"A_GDT", 3},      {"A_M4399", 4},
            {"A_TTAd", 5},      {"A_Admob", 6},   {"A_EngineAd", 7}, {"A_VungleAd", 8}, {"A_JMT", 9},
            {"A_FaceBook", 10}, {"A_MTGAD", 11},  {"A_OrvikAD", 12}, {"A_Xiaomi", 13},  {"A_Huawei", 14},
            {"A_Honor", 15},    {"A_Config", 100}};
}

// A value outside the table comes back as its decimal number: 42 gives "42", which AdTypeNamed
// does not turn back into a provider.
std::string NameOf(ADTYPE adtype) {
    for (const Enumerator& known : EnumeratorsOf(adtype)) {
        if (known.value == static_cast<int>(adtype)) return std::string(known.name);
    }
    return std::to_string(static_cast<int>(adtype));
}

// The match is exact, including case and the "A_" prefix.
std::optional<ADTYPE> AdTypeNamed(std::string_view name) {
    for (const Enumerator& known : EnumeratorsOf(ADTYPE{})) {
        if (known.name == name) return static_cast<ADTYPE>(known.value);
    }
    return std::nullopt;
}

}  // namespace Quenby::Q_SDK
