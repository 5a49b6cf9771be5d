/*
 * Carries out the solvers' taps and drags, turning positions in an object's space into screen
 * points for the Player. Those made on a lock first pass through AwaitReach, which waits for the
 * target and reports whether the lock still takes input; if not, the move is dropped, so a solver
 * may run on after its lock has opened. Dialogue and item selection need a Pilot, and the cast
 * throws for another Player.
 */
#include "drive/solve/Moves.h"

#include "drive/Pilot.h"
#include "engine/ui/Button.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

constexpr float kPatience = 10;
// Turns a choice of taps that never opens the lock into an Error rather than an endless loop.
constexpr int kMostTaps = 1000;
/// A shorter way needs a detour, or it would count as a tap.
constexpr float kLeastDrag = 15;

}  // namespace

bool AwaitReach(Player& player, const LockBase& lock, Object& object) {
    const auto isReady = [&] {
        const Ref<Button> button = object.Get<Button>();
        return (!button || button->CanBePressed()) && Player::CanTap(object);
    };
    // A lock that stops taking input ends the wait too, since its pieces may never become
    // reachable again.
    player.WaitUntil([&] { return !lock.AcceptsInput() || isReady(); }, kPatience, object.Path() + " to take a tap");
    return lock.AcceptsInput();
}

void TapOn(Player& player, const LockBase& lock, Object& object) {
    if (AwaitReach(player, lock, object)) player.Tap(object);
}

void TapTrigger(Player& player, const LockBase& lock, int index) {
    TapOn(player, lock, lock.m_Triggers[index]->GetObject());
}

void TapUntilOpen(Player& player, const LockBase& lock, const std::function<int()>& choose) {
    for (int taps = 0; lock.AcceptsInput(); ++taps) {
        if (taps == kMostTaps) Fail("{} is still shut after {} taps", lock.Label(), taps);
        AwaitTouch(player);
        // The lock may have opened while touch was awaited, so it is asked again before `choose`
        // reads its state.
        if (lock.AcceptsInput()) TapTrigger(player, lock, choose());
    }
}

void DragBy(Player& player, const LockBase& lock, Object& piece, Vec2 way) {
    if (!AwaitReach(player, lock, piece)) return;
    const Vec2 from = Player::PointOn(piece);
    const Vec2 to = from + piece.Parent()->LocalToWorld().Direction(way);
    if (glm::distance(from, to) >= kLeastDrag) return player.Drag(from, to);
    // The way goes 15 to the right and then to the target: a piece due 6 to the right goes out to
    // 15 and comes back to 6.
    player.DragAlong({from, from + Vec2(kLeastDrag, 0), to}, 2);
}

void PressBound(Player& player, const LockBase& lock, std::string_view method) {
    const auto isWanted = [method](const BoundCall& call) { return call.method->name == method; };
    for (const Ref<Button>& button : lock.GetObject().GetAllInChildren<Button>(false)) {
        // The first button bound to the method is used, even if others are bound to it as well.
        if (std::ranges::any_of(button->onClick.BoundCalls(), isWanted))
            return TapOn(player, lock, button->GetObject());
    }
    Fail("{} has no button for {}", lock.Label(), method);
}

void SelectItem(Player& player, const std::string& item) { dynamic_cast<Pilot&>(player).Select(item); }

void DragPointerTo(Player& player, const LockBase& lock, Object& piece, Vec2 point) {
    constexpr Vec2 kFarEnoughForADrag{30, 0};
    if (!AwaitReach(player, lock, piece)) return;
    // The detour is made whatever the distance, so a target right under the pointer still makes a
    // drag.
    const Vec2 from = Player::PointOn(piece);
    player.DragAlong({from, from + kFarEnoughForADrag, OnScreen(*piece.Parent(), point)}, 2);
}

void TapAt(Player& player, const LockBase& lock, const Object& space, Vec2 point) {
    // Reach is tested on the lock's own object, not on `space`, which only serves to place the
    // point.
    if (AwaitReach(player, lock, lock.GetObject())) player.Tap(OnScreen(space, point));
}

Vec2 OnScreen(const Object& space, Vec2 point) { return WorldToScreen(space.LocalToWorld().Point(point)); }

void ReadDialogue(Player& player) {
    // An open chat is read at once. Otherwise touch is awaited first, and a chat that opened
    // meanwhile is still caught by the second test.
    if (!Window_Chat::isOpen()) AwaitTouch(player);
    if (Window_Chat::isOpen()) dynamic_cast<Pilot&>(player).Settle();
}

void AwaitTouch(Player& player) {
    const UIRoot& root = UIRoot::Instance();
    const auto isFree = [&] { return !root.m_GameTouchGo->ActiveSelf() && !root.m_UITouchGo->ActiveSelf(); };
    player.WaitUntil(isFree, kPatience, "touch to be free");
}

}  // namespace Quenby
