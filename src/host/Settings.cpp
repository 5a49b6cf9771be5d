#include "host/Settings.h"

#include <fstream>
#include <iterator>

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

/// A misspelt setting would otherwise be ignored without a word. An empty object in `known` is a free-form map.
void CheckAgainst(const Value& known, const Value& given, const std::string& path) {
    if (known.IsNull() || (known.IsNumber() && given.IsNumber())) return;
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
        const Value overrides = ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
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
