#include "host/Settings.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/base/Error.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct Current {
    Value root;
};

Value Merged(Value base, const Value& overrides) {
    if (!base.IsObject() || !overrides.IsObject()) return overrides;
    for (const auto& [name, value] : overrides.AsObject()) base.Set(name, Merged(base[name], value));
    return base;
}

/// No settings file needs more.
constexpr std::size_t kMostBytes = 1 << 20;

/// What each number means, and so what it may be. A number of anything else may only be a count, an id or a flag.
struct Range {
    std::string_view path;
    double least, most;
    std::string_view meaning;
};
constexpr Range kRanges[] = {
    {"BuildSet.db", 0, 1, "0 or 1"},
    {"compliance.requestSeconds", 1, 600, "a number of seconds from 1 to 600"},
    {"cloud.transferTimeout", 1, 3600, "a number of seconds from 1 to 3600"},
    {"compliance.realName.netCfg", 0, 999, "a whole number from 0 to 999"},
};
constexpr Range kAnyCount = {"", 0, 1e9, "a whole number from 0 to 1000000000"};

/// Every number is later taken as a float or an int, where one far outside its sense would be undefined.
void CheckNumber(const Value& given, const std::string& path) {
    const auto range = std::ranges::find(kRanges, path, &Range::path);
    const Range& sense = range == std::end(kRanges) ? kAnyCount : *range;
    const double number = given.AsDouble();
    const bool isWhole = sense.meaning.starts_with("a number") || std::trunc(number) == number;
    if (!std::isfinite(number) || number < sense.least || number > sense.most || !isWhole) {
        Fail("{} should be {}, not {}", path, sense.meaning, WriteJson(given));
    }
}

/// A misspelt setting would otherwise be ignored without a word. An empty object in `known` is a free-form map.
void CheckAgainst(const Value& known, const Value& given, const std::string& path) {
    if (known.IsNull()) return;
    if (known.IsNumber() && given.IsNumber()) return CheckNumber(given, path);
    if (known.IsArray() && given.IsArray() && !known.AsArray().empty()) {
        for (const Value& item : given.AsArray()) CheckAgainst(known.AsArray().front(), item, path + "[]");
        return;
    }
    if (known.KindName() != given.KindName()) {
        Fail("{} should be {}, not {}", path.empty() ? "the file" : path, known.KindName(), given.KindName());
    }
    if (!known.IsObject() || known.AsObject().empty()) return;
    for (const auto& [name, value] : given.AsObject()) {
        const std::string memberPath = path.empty() ? name : path + "." + name;
        if (!known.Find(name)) Fail("there is no setting {}", memberPath);
        CheckAgainst(known[name], value, memberPath);
    }
}

}  // namespace

void Settings::Overlay(const Value& overrides) {
    Value& root = PerWorld<Current>().root;
    root = Merged(root, overrides);
}

void Settings::OverlayFile(const std::string& path) {
    try {
        std::ifstream file(path, std::ios::binary);
        if (!file) Fail("it cannot be opened");
        // Read with a cap, so that a device that never ends (/dev/zero) is refused and not read for ever.
        std::string text(kMostBytes + 1, '\0');
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(file.gcount()));
        if (text.size() > kMostBytes) Fail("it is larger than {} kB", kMostBytes / 1024);
        const Value overrides = ParseJson(text);
        CheckAgainst(PerWorld<Current>().root, overrides, {});
        Overlay(overrides);
    } catch (const std::exception& error) {
        Fail("The settings file {} cannot be used: {}.", path, error.what());
    }
}

const Value& Settings::Get(std::string_view path) {
    const Value* value = &PerWorld<Current>().root;
    for (std::size_t dot = path.find('.'); dot != path.npos; dot = path.find('.')) {
        value = &(*value)[path.substr(0, dot)];
        path.remove_prefix(dot + 1);
    }
    return (*value)[path];
}

std::string Settings::Text(std::string_view path, std::string_view fallback) {
    const Value& value = Get(path);
    return value.IsNull() ? std::string(fallback) : value.AsString();
}

bool Settings::Flag(std::string_view path, bool fallback) {
    const Value& value = Get(path);
    return value.IsNull() ? fallback : value.AsBool();
}

double Settings::Number(std::string_view path, double fallback) {
    const Value& value = Get(path);
    return value.IsNull() ? fallback : value.AsDouble();
}

}  // namespace Quenby
