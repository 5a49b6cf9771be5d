/*
 * Describes the plain types, from bool to Value, by pairing each with functions that read it from
 * a Value, write it back and copy it. Overloads of Read and Write hold the conversions, and
 * Plain<T> wraps them in a Type whose function pointers take untyped places. The TypeOf
 * specializations hand these out, so callers can work on a field knowing only its address and its
 * Type. Resource names are also resolved here, for the templates in the header.
 */
#include "engine/scene/Type.h"

#include <charconv>

#include "engine/base/Error.h"

namespace Quenby {
namespace {

/// The double with the same shortest decimal form, so that 0.1f is written as 0.1.
double Widen(float number) {
    // Converting directly would turn 0.1f into 0.10000000149011612. Printing the shortest digits
    // and parsing them as a double gives 0.1, which still reads back as the same float.
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    double wide = number;
    std::from_chars(digits, end, wide);
    return wide;
}

void Read(bool& to, const Value& value) { to = value.AsBool(); }
void Read(int& to, const Value& value) { to = value.AsInt(); }
void Read(std::int64_t& to, const Value& value) { to = value.AsInt64(); }
void Read(float& to, const Value& value) { to = value.AsFloat(); }
void Read(double& to, const Value& value) { to = value.AsDouble(); }
void Read(std::string& to, const Value& value) { to = value.AsString(); }
void Read(Value& to, const Value& value) { to = value; }

template <int N>
void Read(glm::vec<N, float>& to, const Value& value) {
    const Value::Array& numbers = value.AsArray();
    if (numbers.size() > N) Fail("expected at most {} numbers but found {}", N, numbers.size());
    // Overwrites all N numbers: [1, 2] read into a Vec3 gives (1, 2, 0), whatever its z was
    // before.
    for (std::size_t i = 0; i < N; ++i) to[i] = i < numbers.size() ? numbers[i].AsFloat() : 0;
}

void Read(Color& to, const Value& value) {
    const Value::Array& channels = value.AsArray();
    // With three channels the alpha becomes 1, fully opaque.
    if (channels.size() != 3 && channels.size() != 4) Fail("a colour has three or four numbers");
    to = {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
          channels.size() == 4 ? channels[3].AsFloat() : 1};
}

template <class T>
Value Write(const T& from) {
    return from;
}

// Being no template, this overload wins for floats. The vectors and colours below pass their
// numbers through it too, so they get the short form as well.
Value Write(float from) { return Widen(from); }

template <int N>
Value Write(const glm::vec<N, float>& from) {
    Value numbers;
    for (int i = 0; i < N; ++i) numbers.Append(Write(from[i]));
    return numbers;
}

// Writes the alpha even when it is 1, so a colour read from three numbers comes back as four.
Value Write(const Color& from) { return Write(Vec4(from.r, from.g, from.b, from.a)); }

template <class T>
const Type& Plain(Type::Kind kind, int dimensions = 0) {
    static const Type type{.kind = kind,
                           .create = &Detail::Create<T>,
                           .read = [](void* place, const Value& value) { Read(*static_cast<T*>(place), value); },
                           .write = [](const void* place) { return Write(*static_cast<const T*>(place)); },
                           .copy = &Detail::Copy<T>,
                           .dimensions = dimensions};
    // There is one static for each T, so a type can be recognized by the address of its
    // description, as ReadCall does when it matches an event's argument to a parameter.
    return type;
}

}  // namespace

// clang-format off
template <> const Type& TypeOf<bool>() { return Plain<bool>(Type::Kind::Bool); }
template <> const Type& TypeOf<int>() { return Plain<int>(Type::Kind::Int); }
// Shares its kind with int but has a description of its own, so the kind alone doesn't tell how
// wide the place is. Go through read, write and copy instead of casting by kind.
template <> const Type& TypeOf<std::int64_t>() { return Plain<std::int64_t>(Type::Kind::Int); }
template <> const Type& TypeOf<float>() { return Plain<float>(Type::Kind::Float); }
template <> const Type& TypeOf<double>() { return Plain<double>(Type::Kind::Float); }
template <> const Type& TypeOf<std::string>() { return Plain<std::string>(Type::Kind::String); }
template <> const Type& TypeOf<Vec2>() { return Plain<Vec2>(Type::Kind::Vector, 2); }
template <> const Type& TypeOf<Vec3>() { return Plain<Vec3>(Type::Kind::Vector, 3); }
template <> const Type& TypeOf<Vec4>() { return Plain<Vec4>(Type::Kind::Vector, 4); }
template <> const Type& TypeOf<Color>() { return Plain<Color>(Type::Kind::Color); }
template <> const Type& TypeOf<Value>() { return Plain<Value>(Type::Kind::Any); }
// clang-format on

void FailEmptyResource(const std::type_info& type) { Fail("Used a {} that is not set", SimpleName(type)); }

std::shared_ptr<Resource> Detail::ReadResource(const Value& name, std::string_view kind, ResourceFactory make) {
    // ReadValue passes over null before it gets here, so in a field null keeps the present
    // resource while "" removes it.
    if (name.IsNull() || name.AsString().empty()) return nullptr;
    std::shared_ptr<Resource> resource = FindResource(kind, name.AsString(), make);
    if (!resource) Fail("no open bundle holds the {} \"{}\"", kind, name.AsString());
    return resource;
}

}  // namespace Quenby
