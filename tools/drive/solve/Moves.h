#pragma once

// What the solvers' moves are made of. Each waits until its target can be reached, as a person would.

#include <functional>

#include "drive/Player.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Waits until nothing covers the object and its Button, if it has one, can be pressed. False when the lock has
/// stopped taking input first.
bool AwaitReach(Player& player, const LockBase& lock, Object& object);
/// Does nothing once the lock has stopped taking input.
void TapOn(Player& player, const LockBase& lock, Object& object);
void TapTrigger(Player& player, const LockBase& lock, int index);
/// Taps the trigger that `choose` names, again and again, until the lock opens. `choose` is asked when touch is free.
void TapUntilOpen(Player& player, const LockBase& lock, const std::function<int()>& choose);
/// Drags the piece by `way`, measured in its parent's space.
void DragBy(Player& player, const LockBase& lock, Object& piece, Vec2 way);
/// Taps the button below the lock that its template binds to that method.
void PressBound(Player& player, const LockBase& lock, std::string_view method);
/// Selects an item in the bag. The player must be a Pilot.
void SelectItem(Player& player, const std::string& item);
/// Drags the piece until the pointer is at `point` of its parent's space, however near that is.
void DragPointerTo(Player& player, const LockBase& lock, Object& piece, Vec2 point);
/// Taps a point of the object's own space, once touch is free.
void TapAt(Player& player, const LockBase& lock, const Object& space, Vec2 point);
/// A point of the object's own space as a screen point.
Vec2 OnScreen(const Object& space, Vec2 point);
/// Waits for touch, and reads whatever dialogue the last move has started. The player must be a Pilot.
void ReadDialogue(Player& player);
/// Waits until neither touch blocker is up.
void AwaitTouch(Player& player);

}  // namespace Quenby
