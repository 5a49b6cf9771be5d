#pragma once

// Small things that several of the games need.

#include "engine/scene/Template.h"
#include "game/scene/GameBase.h"
#include "game/scene/Remarks.h"

namespace Quenby {

/// A shown copy of a model, which its template keeps inactive.
inline Object& Spawn(const Ref<Object>& model, const Ref<Object>& container) {
    Object& copy = Clone(*model, container.Get());
    copy.SetActive(true);
    return copy;
}

inline bool IsUnwatched(const std::string& paragraphId) {
    return !paragraphId.empty() && !GameBase::WasWatched(paragraphId);
}

/// The text of one character code.
std::string CharacterText(int code);

}  // namespace Quenby
