#pragma once

#include "engine/scene/Class.h"
#include "pack/Node.h"

namespace Quenby::Pack {

/// One section of schema.yaml.
const Node& Schema(std::string_view section);

/// A registered class, or a base of one; nullptr for any other name.
const ClassInfo* FindClass(std::string_view name);
Words ClassNames();
/// True when `info` is the class of that name or derives from it.
bool IsKindOf(const ClassInfo& info, std::string_view className);

/// The field that an entry of a map names, with or without its "m_" and its case. Refuses any other.
const FieldInfo& FieldOf(const ClassInfo& info, const std::string& name, const Place& place);
/// The field that a value written in place of the class's map goes to. Refuses a class that has none.
const FieldInfo& MainFieldOf(const ClassInfo& info, const Node& value);

/// A class's fields and methods, for its users to read.
std::string DescribeClass(const ClassInfo& info);

}  // namespace Quenby::Pack
