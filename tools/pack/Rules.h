#pragma once

#include "pack/Draft.h"

namespace Quenby::Pack {

/// Checks a component's compiled fields against the rules that schema.yaml has for its class.
void CheckFieldRules(const DraftComponent& component, const Value& fields);
/// Checks what the game expects of a chapter's tree: the order of its rooms and the names of its close-ups.
void CheckTreeRules(Draft& root, Report& report);

}  // namespace Quenby::Pack
