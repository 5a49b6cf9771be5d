/*
 * Keeps the latest report of each source for the current world and hands one on once two are close
 * enough; while GetServerTime already has a time, reports are dropped unstored.
 */
#include "online/time/ServerTimeUtil.h"

#include <cstdlib>

#include "engine/base/OrderedMap.h"
#include "engine/scene/World.h"
#include "online/time/GetServerTime.h"

namespace Quenby {
namespace {

struct Statics {
    OrderedMap<std::string, std::int64_t> timeDic;
};

}  // namespace

void ServerTimeUtil::AddTime(const std::string& source, std::int64_t time) {
    if (GetServerTime::IsGetServerTime()) return;
    auto& samples = PerWorld<Statics>().timeDic;
    samples[source] = time;

    // Reports of 1000 and 1099 agree; 1000 and 1100 do not.
    for (const auto& [name, value] : samples) {
        for (const auto& [otherName, otherValue] : samples) {
            if (name != otherName && std::abs(value - otherValue) < kAgreementSeconds)
                return GetServerTime::SetGetTime(value);
        }
    }
}

}  // namespace Quenby
