#pragma once

// Things said that a template may leave out.

#include "game/scene/GameBase.h"

namespace Quenby {

/// Plays the paragraph or, without one, shows the tip, if there is that.
inline void Explain(const std::string& paragraphId, const std::string& tipId) {
    paragraphId.empty() ? GameBase::ShowTopIfSet(tipId) : GameBase::StartChat(paragraphId);
}

/// Runs `then` when the paragraph has ended, or at once when there is none.
inline void AfterChat(const std::string& paragraphId, Action then) {
    paragraphId.empty() ? then() : GameBase::StartChat(paragraphId, std::move(then));
}

}  // namespace Quenby
