#pragma once

#include <span>

#include "engine/base/Value.h"
#include "pack/Report.h"

namespace Quenby::Pack {

/// A piece of YAML that remembers where it was written. Reading it as the wrong shape is a Mistake at that place.
struct Node {
    enum class Kind { Null, Scalar, List, Map, Removal };

    Kind kind = Kind::Null;
    Place place;
    /// Its key, when it is an entry of a map.
    std::string key;
    std::string text;
    bool quoted = false;
    /// The elements of a list, or the entries of a map.
    std::vector<Node> items;

    static Node Scalar(std::string text, const Place& place);
    static Node List(const Place& place) { return {Kind::List, place}; }
    static Node Map(const Place& place) { return {Kind::Map, place}; }
    static Node Numbers(std::initializer_list<double> numbers, const Place& place);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsRemoval() const { return kind == Kind::Removal; }

    /// Null reads as empty.
    const std::string& AsText() const;
    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger() const;
    /// A list of `fewest` to `most` numbers.
    std::vector<double> AsNumbers(std::size_t fewest, std::size_t most) const;
    /// Null is an empty list, and any other single value a list of one.
    std::span<const Node> AsList() const;
    /// The same, with the ranges in its texts spelt out.
    std::vector<Node> SpeltOut() const;
    /// Null is an empty map.
    const std::vector<Node>& Entries() const;
    /// Plain data, in which unquoted numbers and booleans are what they look like.
    Value ToValue() const;

    const Node* Find(std::string_view name) const;
    const Node& Require(std::string_view name) const;
    /// Refuses any other key.
    void AllowOnly(const Words& names) const;
    void Set(std::string name, Node value);
    void Erase(std::string_view name);
    /// Lays an entry over this map: maps merge, a removal erases, and anything else replaces.
    void Overlay(Node entry);

    [[noreturn]] void RefuseShape(std::string_view wanted) const;
};

/// Raises a Mistake for text that is not YAML or repeats a key.
Node ParseYaml(const std::string& text, const Place& start);

}  // namespace Quenby::Pack
