#pragma once

#include <functional>
#include <string>

#include "drive/PhonePilot.h"
#include "drive/Player.h"

namespace Quenby {

class LockBase;
class MissionBase;

/// A Player who knows the game's screens: it gets past the title, reads dialogue, works the bag and answers the phone.
/// It looks at the game's state freely, but acts by pointer alone. Whatever cannot be done raises an Error.
class Pilot : public Player {
public:
    using Player::Player;

    /// The open chapter, if any.
    static Ref<MissionBase> Chapter();
    /// The name of the room that is open; empty when there is none.
    static std::string Room();
    /// A button that can be tapped now and that its template binds to "Class.Method"; empty when there is none.
    static Ref<Object> ButtonFor(std::string_view call);

    void WaitForTitle();
    /// From the logo or the title, presses Start and waits until the saved chapter is open.
    void StartGame();

    /// Deals with whatever stands between the player and the room (dialogue, pages, notices, the tutorial, a chat that
    /// must be answered, fades) until all has been quiet for a moment, or until the chapter's end page shows.
    void Settle();
    /// The same until `condition` holds; `what` names it in the error if it never does.
    void SettleUntil(const std::function<bool()>& condition, std::string_view what);
    /// Settles, and closes the close-ups and the phone.
    void ReturnToRoom();
    /// Closes the top close-up; false when none is open.
    bool CloseTop();

    /// Waits, settling, until an object of that path can be tapped. Of several, the one drawn on top counts.
    Object& Reach(std::string_view path);
    /// Reaches it, taps it and settles.
    void TapAndSettle(std::string_view path);
    /// Waits until the button bound to "Class.Method" can be tapped, and taps it.
    void PressButton(std::string_view call);

    /// Taps its slot, scrolling the bag to it, unless it is selected already.
    void Select(const std::string& item);
    void Use(const std::string& item, std::string_view path);
    /// Strokes the whole object with the item.
    void Rub(const std::string& item, std::string_view path);
    void Combine(const std::string& mainItem, const List<std::string>& parts);

    /// Solves the puzzle, which is on screen, and waits for its key.
    void Solve(LockBase& lock);
    /// The same by its skip button.
    void Skip(LockBase& lock);

    static bool IsAtEndPage();
    /// From the end page, through the video if there is one, to the next chapter, the notice page or the title.
    void LeaveEndPage();

    /// How forks in phone chats are answered.
    Leaning leaning = Leaning::Sensibility;
    /// Called whenever something has come to rest on screen: a line of dialogue, a notice, a room, a close-up.
    std::function<void()> onView;
    /// Called before an item is used on something, with the item and the path of what it is used on.
    std::function<void(const std::string&, std::string_view)> beforeUse;
    /// Called once a lock has been solved or skipped and all that it set going has come to rest.
    std::function<void(LockBase&)> afterSolve;

private:
    /// One move against whatever is in the way; false when nothing is.
    bool ClearOneObstacle();
    bool TapIfThere(std::string_view call);
    void TapSlot(const std::string& item);
    void AwaitKey(LockBase& lock);
    void Look();
};

}  // namespace Quenby
