/*
 * Keeps one host for each world and gives out a neutral one until a host is installed. The first
 * use of any of the static calls that need it creates the record and hooks it into the input
 * phase, where each frame ticks the active host and then delivers its messages.
 */
#include "host/Host.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct Installation : Tracked {
    Installation() { World::Current().AddSystem(Phase::Input, {this, &Installation::RunFrame}); }

    Host& Active() { return installed ? *installed : neutral; }
    void RunFrame() {
        // Ticking first lets messages posted during Tick arrive in the same frame.
        Active().Tick();
        Active().Messages().Deliver();
    }

    std::shared_ptr<Host> installed;
    Host neutral;
};

}  // namespace

std::string_view NameOf(SystemLanguage language) {
    // Indexed by the enum's value, so both lists must keep the same order: ChineseSimplified is 3
    // and picks the fourth name. A language added without a name would read past the end.
    constexpr std::string_view kNames[] = {"Unknown", "English", "Chinese", "ChineseSimplified", "ChineseTraditional",
                                           "German",  "Russian", "French",  "Japanese",          "Korean"};
    return kNames[static_cast<int>(language)];
}

std::string_view NameOf(ReviewErrorCode code) {
    constexpr std::string_view kNames[] = {"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow", "PlayStoreNotFound"};
    return kNames[static_cast<int>(code)];
}

// Installing a null pointer brings the neutral host back.
void Host::Install(std::shared_ptr<Host> host) { PerWorld<Installation>().installed = std::move(host); }

Host& Host::Current() { return PerWorld<Installation>().Active(); }

bool Host::IsPresent() { return PerWorld<Installation>().installed != nullptr; }

std::string Host::PlatformName() { return std::string(kBundlePlatformFolder); }

void Host::TapTapInit(Text clientId) { Fail("Store login is not available on this device"); }

bool Host::CallAdClass(Text className, Text method, Text argument) {
    Fail("The ad class {} is not available on this device", className);
}

}  // namespace Quenby
