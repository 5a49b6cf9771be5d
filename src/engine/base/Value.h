#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quenby {

/// A tree of plain data, as JSON has it; members keep their order. Reading it as the wrong kind raises an Error.
class Value {
public:
    using Array = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool value) : m_Data(value) {}
    Value(int value) : m_Data(std::int64_t{value}) {}
    Value(std::int64_t value) : m_Data(value) {}
    Value(double value) : m_Data(value) {}
    Value(const char* text) : m_Data(std::string(text)) {}
    Value(std::string_view text) : m_Data(std::string(text)) {}
    Value(std::string text) : m_Data(std::move(text)) {}
    Value(Array items) : m_Data(std::move(items)) {}
    Value(Members members) : m_Data(std::move(members)) {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// True for integers too.
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    /// "a text", "a list" and so on, for messages.
    std::string_view KindName() const;

    bool AsBool() const;
    /// A number without a fraction that fits the type.
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The member of that name; nullptr when there is none or this is not an object.
    const Value* Find(std::string_view name) const;
    /// The member of that name, or a null value.
    const Value& operator[](std::string_view name) const;
    /// Adds or replaces a member and returns it. A null value becomes an object first.
    Value& Set(std::string_view name, Value value);
    /// Appends an element and returns it. A null value becomes an array first.
    Value& Append(Value value);

    bool operator==(const Value& other) const;

private:
    template <class T>
    const T& Get(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> m_Data;
};

}  // namespace Quenby
