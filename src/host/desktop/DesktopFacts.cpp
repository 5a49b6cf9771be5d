// What DesktopHost can tell about the app and the machine.

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "host/Settings.h"
#include "host/desktop/DesktopHost.h"

namespace Quenby {
namespace {

constexpr std::int64_t kMegabyte = 1024 * 1024;
constexpr std::size_t kIdentifierBytes = 16;

// The names start zeroed, so they read as empty strings if uname fails.
utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The locale of messages, chosen as the desktop's other programs choose it.
std::string MessageLocale() {
    std::string locale;
    // The first variable that is set and not empty wins; the later ones are then not read.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty()) locale = Environment(name);
    }
    // LANGUAGE lists languages by preference, so "de:en" gives "de". It overrides the locale found
    // above, except under "C", which asks for untranslated messages.
    const std::string preferred = Environment("LANGUAGE");
    return preferred.empty() || locale == "C" ? locale : preferred.substr(0, preferred.find(':'));
}

}  // namespace

SystemLanguage DesktopHost::LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"en", English}, {"de", German}, {"ru", Russian}, {"fr", French}, {"ja", Japanese}, {"ko", Korean}};

    // Keeps what precedes the territory, encoding or modifier: "de_AT.UTF-8" and "de-AT" both give
    // "de". "C" and an empty locale match no code and end as Unknown.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    for (const auto& [known, language] : kCodes) {
        if (code == known) return language;
    }
    if (code != "zh") return Unknown;

    // A named script outranks the territory: "zh_Hans_HK" is simplified although it has HK, while
    // "zh_HK" and "zh_TW.UTF-8" are traditional. A bare "zh" is simplified.
    const auto has = [locale](std::string_view part) { return locale.find(part) != locale.npos; };
    const bool traditional = !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
    return traditional ? ChineseTraditional : ChineseSimplified;
}

SystemLanguage DesktopHost::Language() {
    const std::string chosen = Settings::Text("host.language");
    return LanguageOfLocale(chosen.empty() ? MessageLocale() : chosen);
}

std::string DesktopHost::InternalPath() { return Files::Join(Folders::Data(), "internal"); }

// Packs are folders on disk, so the answer is there on the first poll, as a folder or as an error.
// The name is checked before the disk is asked, so only a plain name can select a folder.
std::optional<Host::AssetPack> DesktopHost::PollAssetPack(Text name) {
    std::string folder = Files::Join(Folders::Content(), name);
    if (!Files::IsPlainName(name) || !Files::IsFolder(folder)) return AssetPack{.error = "BundleUnavailable"};
    return AssetPack{.folder = std::move(folder)};
}

std::string DesktopHost::PackageName() { return Settings::Text("host.packageName", "com.quenby.game"); }

std::string DesktopHost::AppVersion() {
    return fmt::format("{}.{}.{}", QUENBY_VERSION_MAJOR, QUENBY_VERSION_MINOR, QUENBY_VERSION_PATCH);
}

std::optional<int> DesktopHost::VersionCode() {
    // Two decimal digits each for minor and patch: 1.2.3 gives (1 * 100 + 2) * 100 + 3 = 10203.
    // Codes rise with the version only while both stay below 100.
    return (QUENBY_VERSION_MAJOR * 100 + QUENBY_VERSION_MINOR) * 100 + QUENBY_VERSION_PATCH;
}

// Seconds east of UTC at the given moment rather than now, so daylight saving is that of the date
// asked about: 3600 for one hour ahead. A time that cannot be converted gives 0.
int DesktopHost::UtcOffsetAt(std::int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string DesktopHost::DeviceModel() { return fmt::format("Desktop ({})", SystemNames().machine); }

std::string DesktopHost::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int DesktopHost::SystemMemoryMegabytes() {
    // Narrowed to int only after the division, since the byte count would not fit: 4194304 pages
    // of 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

std::string DesktopHost::InternalFreeSpace() {
    struct statvfs disk {};
    if (statvfs(Folders::Data().c_str(), &disk) != 0) return {};
    // Counts the blocks open to ordinary users, in units of f_frsize: 262144 blocks of 4096 bytes
    // give "1024". The cap keeps the number within an int. A failed query gave empty text above,
    // which differs from "0".
    return std::to_string(std::min<std::uint64_t>(disk.f_bavail * disk.f_frsize / kMegabyte, INT_MAX));
}

std::string DesktopHost::DeviceUniqueIdentifier() {
    if (!m_DeviceId.empty()) return m_DeviceId;
    // A fresh identifier is in place before the disk is touched, so an Error below still leaves
    // one that stays the same for this run.
    m_DeviceId = Crypto::ToHex(Crypto::RandomBytes(kIdentifierBytes));
    try {
        const std::string path = Files::Join(InternalPath(), "installation");
        const std::string stored = Files::Read(path).value_or("");
        // Only a stored text of the same length, 32 hex digits for 16 bytes, is taken over. A
        // missing file or one of another length is replaced by the new identifier.
        if (stored.size() == m_DeviceId.size()) {
            m_DeviceId = stored;
        } else {
            Files::Replace(path, m_DeviceId, WorldDisk(), Files::Readers::Owner);
        }
    } catch (const Error& error) {
        LogWarning("The installation's identifier lasts only for this run: {}", error.what());
    }
    return m_DeviceId;
}

bool DesktopHost::IsInternetReachable() {
    if (!TimeSources::AreConfigured() || TimeSources::IncludeLoopback()) return true;

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = first; entry && !reachable; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is checked before its family is
        // read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        reachable = isUp && (family == AF_INET || family == AF_INET6);
    }
    // The list belongs to the caller, so the loop ends through its condition and not by a return
    // that would skip this.
    freeifaddrs(first);
    return reachable;
}

}  // namespace Quenby
