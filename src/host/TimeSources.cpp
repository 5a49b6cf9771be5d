/*
 * Reads the time sources' addresses from the settings anew on each call, so nothing is cached here
 * and a later overlay takes effect at once. Addresses flattens one setting into a list, NtpServers
 * chooses between two such lists, and AnyAddress runs a test over all three settings to answer the
 * yes-or-no questions.
 */
#include "host/TimeSources.h"

#include "host/Settings.h"

namespace Quenby::TimeSources {
namespace {

constexpr std::string_view kHttp = "time.http";
constexpr std::string_view kNtp = "time.ntpServers";
constexpr std::string_view kNtpChinese = "time.ntpServersChinese";

// An empty string counts as no address, so a setting that holds only blanks leaves AreConfigured
// false.
void AddAddress(List<std::string>& addresses, const Value& address) {
    if (address.IsString() && !address.AsString().empty()) addresses.push_back(address.AsString());
}

// Accepts an array, or an object whose member names are dropped. A missing setting or any other
// kind of value gives an empty list.
List<std::string> Addresses(std::string_view setting) {
    List<std::string> addresses;
    const Value& value = Settings::Get(setting);
    if (value.IsArray()) {
        for (const Value& address : value.AsArray()) AddAddress(addresses, address);
    } else if (value.IsObject()) {
        for (const auto& [name, address] : value.AsObject()) AddAddress(addresses, address);
    }
    return addresses;
}

template <class Test>
bool AnyAddress(Test test) {
    return std::ranges::any_of(std::array{kHttp, kNtp, kNtpChinese},
                               [&](std::string_view setting) { return std::ranges::any_of(Addresses(setting), test); });
}

// Once a scheme is removed, the host is cut at the first colon or slash, so "localhost:123"
// matches and "localhosts" does not.
bool IsLoopback(std::string_view address) {
    constexpr std::string_view kSchemeEnd = "://";
    if (const auto end = address.find(kSchemeEnd); end != address.npos) address.remove_prefix(end + kSchemeEnd.size());
    return address.starts_with("127.") || address.starts_with("[::1]") ||
           address.substr(0, address.find_first_of(":/")) == "localhost";
}

}  // namespace

std::string HttpAddress(std::string_view name) { return Settings::Text(std::string(kHttp) + "." + std::string(name)); }

List<std::string> NtpServers(bool forChinese) {
    List<std::string> servers = Addresses(forChinese ? kNtpChinese : kNtp);
    return servers.empty() ? Addresses(forChinese ? kNtp : kNtpChinese) : servers;
}

bool AreConfigured() {
    return AnyAddress([](std::string_view) { return true; });
}

bool IncludeLoopback() { return AnyAddress(IsLoopback); }

}  // namespace Quenby::TimeSources
