#pragma once

#include "pack/Draft.h"

namespace Quenby::Pack {

/// Checks compiled fields against the rules that schema.yaml has for their class.
void CheckFieldRules(const ClassInfo& info, const Value& fields, const Place& place);
/// Checks what the game expects of a chapter's tree: the order of its rooms and the names of its close-ups.
void CheckTreeRules(Draft& root, Report& report);

}  // namespace Quenby::Pack
