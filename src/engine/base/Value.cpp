/*
 * Holds one of seven kinds of data in a variant and reads it strictly: the typed readers end in
 * Get, which returns the held alternative or raises an Error naming both kinds. Numbers are the
 * exception, as whole doubles read as integers and integers read as doubles. Lookups by name never
 * fail on a missing member, and Set and Append turn a null value into a container before they go
 * through the same checks.
 */
#include "engine/base/Value.h"

#include <cmath>
#include <limits>

#include "engine/base/Error.h"

namespace Quenby {

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both go through a temporary, because the other value may be a part of this one.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
    auto taken = std::move(other.m_Data);
    m_Data = std::move(taken);
    return *this;
}

bool Value::IsNull() const { return std::holds_alternative<std::monostate>(m_Data); }
bool Value::IsBool() const { return std::holds_alternative<bool>(m_Data); }
bool Value::IsInteger() const { return std::holds_alternative<std::int64_t>(m_Data); }
bool Value::IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_Data); }
bool Value::IsString() const { return std::holds_alternative<std::string>(m_Data); }
bool Value::IsArray() const { return std::holds_alternative<Array>(m_Data); }
bool Value::IsObject() const { return std::holds_alternative<Members>(m_Data); }

std::string_view Value::KindName() const {
    // In the order of the variant's alternatives, since index() picks the name.
    constexpr std::string_view kNames[] = {"nothing", "a truth value", "a whole number", "a number",
                                           "a text",  "a list",        "an object"};
    return kNames[m_Data.index()];
}

template <class T>
const T& Value::Get(std::string_view wanted) const {
    if (const T* held = std::get_if<T>(&m_Data)) return *held;
    Fail("expected {} but found {}", wanted, KindName());
}

bool Value::AsBool() const { return Get<bool>("a truth value"); }

int Value::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Fail("the number {} is too large", number);
    return static_cast<int>(number);
}

std::int64_t Value::AsInt64() const {
    const double* real = std::get_if<double>(&m_Data);
    // 3.0 reads as 3. A fraction, a NaN or a magnitude from 2^63 up, where the cast could
    // overflow, goes on to Get, which fails for a double.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return Get<std::int64_t>("a whole number");
}

double Value::AsDouble() const { return IsInteger() ? static_cast<double>(AsInt64()) : Get<double>("a number"); }

float Value::AsFloat() const {
    const double number = AsDouble();
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number {} is too large", number);
    return static_cast<float>(number);
}

const std::string& Value::AsString() const { return Get<std::string>("a text"); }
const Value::Array& Value::AsArray() const { return Get<Array>("a list"); }
const Value::Members& Value::AsObject() const { return Get<Members>("an object"); }

const Value* Value::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, member] : AsObject()) {
        if (key == name) return &member;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view name) const {
    // One shared null that outlives the call, so that value["a"]["b"] can run through a missing
    // member and end in null.
    static const Value null;
    const Value* member = Find(name);
    return member ? *member : null;
}

Value& Value::Set(std::string_view name, Value value) {
    if (IsNull()) m_Data = Members{};
    if (const Value* member = Find(name)) return const_cast<Value&>(*member) = std::move(value);
    // Raises an Error for kinds other than an object. The returned reference holds until a later
    // Set adds a member, as the vector may then move.
    return const_cast<Members&>(AsObject()).emplace_back(name, std::move(value)).second;
}

Value& Value::Append(Value value) {
    if (IsNull()) m_Data = Array{};
    return const_cast<Array&>(AsArray()).emplace_back(std::move(value));
}

bool Value::operator==(const Value& other) const {
    // Only a mixed pair goes through double, so 1 equals 1.0 while two integers are compared
    // exactly. Otherwise the kinds must match, and lists and objects compare in order, element by
    // element.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return m_Data == other.m_Data;
}

}  // namespace Quenby
