#include "core/lib/Log.h"

#include "core/lib/Tools.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

constexpr std::string_view kSwitchKey = "ForceOpenLog";

bool StoredSwitch() { return Preferences::GetInt(kSwitchKey) > 0; }

struct Statics {
    bool forceOpenLog = StoredSwitch();
};

std::string Tagged(std::string_view tag, std::string_view message) {
    return fmt::format("===[{}]==:  {}", tag, message);
}

}  // namespace

void Log::Info(std::string_view message, bool isForce) {
    if (isForce || PerWorld<Statics>().forceOpenLog || Tools::IsDev()) WriteLog(LogLevel::Info, message);
}

void Log::i(std::string_view tag, std::string_view message) { i(Tagged(tag, message)); }

void Log::w(std::string_view message) { WriteLog(LogLevel::Warning, message); }

void Log::w(std::string_view tag, std::string_view message) { w(Tagged(tag, message)); }

void Log::e(std::string_view message) { WriteLog(LogLevel::Error, message); }

void Log::e(std::string_view tag, std::string_view message) { e(Tagged(tag, message)); }

void Log::report(std::string_view message) {
    if (Tools::IsDev()) e(message);
}

bool Log::ForceOpenLog() { return PerWorld<Statics>().forceOpenLog = StoredSwitch(); }

void Log::SetForceOpenLog(bool on) {
    Preferences::SetInt(kSwitchKey, on ? 1 : 0);
    PerWorld<Statics>().forceOpenLog = on;
}

}  // namespace Quenby
