#pragma once

// Operations that run without a tap, because something else was done.

#include "game/operations/OperationBase.h"

namespace Quenby {

using Operations = List<Ref<OperationBase>>;

/// Plays the operation's whole sequence unless it is done. An empty reference does nothing.
void RunIfUndone(const Ref<OperationBase>& operation);
void RunUndone(const Operations& operations);
/// The key of the first that is set and undone, to list a pause before them as under way; empty when there is none.
std::string KeyOfUndone(const Operations& operations);

/// For whatever saves its own key before its linked operations have finished: call it when the chapter opens with
/// that key done. Those that a quit cut short run one after the other, as soon as the player could act.
///
/// They play where they stand, seen or not, so none of them may wait for a clip inside a close-up that is shut.
void ResumeLinked(const Component& owner, Operations operations);

}  // namespace Quenby
