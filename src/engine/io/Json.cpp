/*
 * Turns JSON text into Values and back with nlohmann's library. Reading builds no JSON tree: the
 * parser's events drive ValueBuilder, which keeps the open containers on a stack and puts each
 * finished value into the innermost, or into the result when none is open. Writing copies a Value
 * recursively into an ordered JSON tree and dumps that.
 */
#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace Quenby {
namespace {

using Json = nlohmann::ordered_json;

/// Values are walked recursively, so outside text must not decide how deep the stack gets.
constexpr std::size_t kDeepestNesting = 128;

/// Builds a Value straight from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value Take() { return std::move(m_Result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // The parser reports integers without a minus sign here. 9223372036854775807 still fits and
    // stays an integer; from 9223372036854775808 on they become doubles, which may be rounded.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Begin(Value::Members{}); }
    bool start_array(std::size_t) override { return Begin(Value::Array{}); }
    bool end_object() override { return End(); }
    bool end_array() override { return End(); }
    bool key(std::string& name) override {
        m_Open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The parser's own message quotes the text, which may hold a secret.
        Fail("not valid JSON at byte {}", position);
    }

private:
    struct Container {
        Value value;
        // The name waiting for its value. Each container has its own, so a nested object does not
        // overwrite its parent's.
        std::string key;
    };

    // For {"a":[1]}, 1 is appended to the open array; End then hands the array back here, and it
    // is set under "a".
    bool Add(Value value) {
        if (m_Open.empty()) {
            m_Result = std::move(value);
        } else if (Container& top = m_Open.back(); top.value.IsArray()) {
            top.value.Append(std::move(value));
        } else {
            top.value.Set(top.key, std::move(value));
        }
        return true;
    }
    bool Begin(Value container) {
        if (m_Open.size() == kDeepestNesting) Fail("JSON is nested more than {} deep", kDeepestNesting);
        m_Open.push_back({std::move(container), {}});
        return true;
    }
    bool End() {
        Value finished = std::move(m_Open.back().value);
        // Popped before Add, so that the container lands in its parent and not in itself.
        m_Open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Container> m_Open;
    Value m_Result;
};

Json ToJson(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    // Asked before IsNumber, or 3 would be written as 3.0.
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        Json items = Json::array();
        for (const Value& item : value.AsArray()) items.push_back(ToJson(item));
        return items;
    }
    if (value.IsObject()) {
        Json::object_t members;
        members.reserve(value.AsObject().size());
        for (const auto& [name, member] : value.AsObject()) members.emplace_back(name, ToJson(member));
        return members;
    }
    return nullptr;
}

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.Take();
}

std::string WriteJson(const Value& value, int indent) {
    // Bytes that are not UTF-8 become U+FFFD instead of raising an exception, and a double that is
    // not finite is written as null.
    return ToJson(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Quenby
