/*
 * Fetches one JSON object from a configured address and serves its members as text, booleans or
 * numbers. Fetch fills the state kept per world, and GetString alone reads the values from it; the
 * typed getters convert the text it returns. Because GetString gives empty text for a missing key
 * or a failed fetch, each typed getter's treatment of empty text is also its treatment of those
 * cases.
 */
#include "online/remoteconfig/RemoteConfig.h"

#include <charconv>
#include <regex>

#include "core/lib/HttpClient.h"
#include "core/lib/Log.h"
#include "engine/base/Error.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"
#include "host/Settings.h"

namespace Quenby {
namespace {

constexpr int kNotFetched = -1;
constexpr int kFailed = 1;

// The two status members go together: isFetchComplete says that an answer came, lastFetchStatus
// whether it was usable. The values are served only when both agree.
struct Statics {
    bool isFetchComplete = false;
    int lastFetchStatus = kNotFetched;
    Value values;
};

const std::regex& TruePattern() {
    static const std::regex pattern("^(1|true|t|yes|y|on)$", std::regex::icase);
    return pattern;
}

// The last alternative is empty, so a missing key reads as false instead of raising an Error.
const std::regex& FalsePattern() {
    static const std::regex pattern("^(0|false|f|no|n|off|)$", std::regex::icase);
    return pattern;
}

/// The text form of a value of any kind.
std::string TextOf(const Value& value) {
    if (value.IsNull()) return {};
    if (value.IsString()) return value.AsString();
    // Numbers and booleans become their JSON text, so true turns into "true", which GetBoolean
    // accepts.
    return WriteJson(value);
}

template <class Number>
Number NumberOf(const std::string& key, const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12.5" is a valid double, but as an integer the parse stops
    // at the point and fails. Leading spaces or a plus sign fail as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Fail("ConfigValue '{}' of {} is not a number", text, key);
    }
    return number;
}

}  // namespace

std::string RemoteConfig::GetString(const std::string& key) {
    const Statics& statics = PerWorld<Statics>();
    if (!statics.isFetchComplete) {
        Log::i("RemoteConfig", "the remote configuration has not completed its fetch");
        return {};
    }
    if (statics.lastFetchStatus != 0 || !statics.values.IsObject()) return {};
    const Value* value = statics.values.Find(key);
    return value ? TextOf(*value) : std::string();
}

bool RemoteConfig::GetBoolean(const std::string& key) {
    const std::string text = GetString(key);
    if (std::regex_match(text, TruePattern())) return true;
    if (std::regex_match(text, FalsePattern())) return false;
    Fail("ConfigValue '{}' is not a boolean value", text);
}

std::int64_t RemoteConfig::LongValue(const std::string& key) { return NumberOf<std::int64_t>(key, GetString(key)); }

double RemoteConfig::DoubleValue(const std::string& key) { return NumberOf<double>(key, GetString(key)); }

bool RemoteConfig::isFetchComplete() { return PerWorld<Statics>().isFetchComplete; }

int RemoteConfig::LastFetchStatus() { return PerWorld<Statics>().lastFetchStatus; }

void RemoteConfig::Fetch() {
    const std::string url = Settings::Text("remoteConfig.url");
    // The state stays untouched here, so isFetchComplete stays false and whoever waits for it
    // needs a time limit, as CheckVersion has.
    if (url.empty()) return;
    Core::HttpClient::Get(url, Unowned([](const Core::HttpRet& answer) {
                              Statics& statics = PerWorld<Statics>();
                              statics.isFetchComplete = true;
                              // Failure is set first and cleared only at the end, so each early
                              // exit below leaves the right status.
                              statics.lastFetchStatus = kFailed;
                              if (!answer.isOk()) return Log::w("RemoteConfig", "the fetch failed");
                              try {
                                  Value values = ParseJson(answer.text());
                                  if (!values.IsObject()) Fail("not an object");
                                  // Replaced only once the answer has proved to be an object; a
                                  // half-read answer never gets in.
                                  statics.values = std::move(values);
                                  statics.lastFetchStatus = 0;
                              } catch (const std::exception& error) {
                                  Log::w("RemoteConfig", fmt::format("Exception msg:{}", error.what()));
                              }
                          }));
}

}  // namespace Quenby
