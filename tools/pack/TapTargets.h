#pragma once

#include "pack/Draft.h"

namespace Quenby::Pack {

/// Checks the tap targets of a chapter's rooms and close-ups, one screen at a time: each is big enough for a finger,
/// lies over what it stands for, and is not hidden by another target that can be active with it.
/// `objects` is the compiled tree, in the order of `drafts`.
void CheckTapTargets(const std::vector<Draft*>& drafts, const Value& objects, Report& report);

}  // namespace Quenby::Pack
