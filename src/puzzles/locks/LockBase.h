#pragma once

#include "game/operations/OperationBase.h"
#include "game/scene/PopBase.h"
#include "game/scene/SceneChanges.h"

namespace Quenby {

/// The base of every puzzle. Its one saved state is its key, and LockOpen is the one way to its rewards.
///
/// A kind sets up its entry in CloseInit and its solved look in ShowSolved (and in OpenInit what only a lock set up
/// solved needs), answers taps in Btn_TriggerClick, and calls LockOpen or OpenAfter when the entry is right. It needs
/// no guards: from then on, and in a lock that was set up solved, these stop reaching it:
///  - its triggers, and whatever else it wired with WireTrigger;
///  - buttons that a template bound to a method of the kind;
///  - drag pieces and other PuzzleControl components below it.
/// Only a kind that takes the pointer in some other way has to ask AcceptsInput.
class LockBase : public LockPop, public SceneChanges {
public:
    /// The two touch blockers: over rooms and close-ups, or over the windows too.
    enum class Blocker { Scene, UI };

    static void Describe(Class<LockBase, LockPop>& c);

    using LockPop::Init;
    /// Sets the puzzle up, once.
    void Init(const Strings& itemName) override;
    void ChargeDelete() override;

    /// Plays the kind's opening, which ends in the rewards. A lock that is opening or open ignores it.
    void LockOpen();
    /// Counts as opening from now, and opens after the delay.
    void OpenAfter(float seconds);
    /// The same, with touch blocked meanwhile.
    void OpenAfter(float seconds, Blocker blocker);
    /// False once it is opening or open.
    bool AcceptsInput() const { return !m_IsOpening && !m_LockOpend; }

    virtual void Btn_TriggerClick(int index) {}

    /// Closes the bag close-up a frame after the rewards.
    bool m_CompleteClose = false;
    Strings m_GetItemNames, m_DeleteItemNames;
    /// Of each record, only the item and the keys count.
    List<DeleteItem> m_DeleteItemLimit;
    /// Each has a Button, and reports its position in this list.
    Images m_Triggers;
    Strings m_PhoneChats, m_PhoneMails, m_PhoneClues;
    std::string m_soundName;
    bool IgnoreChargeDelete = false;
    Event<> EndEvent;

protected:
    /// Shows the solved look at once, ending in ShowSolved.
    virtual void OpenInit();
    /// Wires the triggers.
    virtual void CloseInit();
    /// What LockOpen plays: ShowSolved, then the rewards. A kind that animates first overrides it, and calls
    /// GiveRewards when it is through.
    virtual void PlayOpening() {
        ShowSolved();
        GiveRewards();
    }
    /// The kind's own part of the solved look, put in place at once. OpenInit ends in it and PlayOpening begins with
    /// it, so that a lock solved in play and one set up solved after a restart are drawn alike.
    virtual void ShowSolved() {}
    /// Saves the key, settles the bag, shows the end state, delivers to the phone and runs EndEvent; once.
    void GiveRewards();

    /// For PlayOpening: blocks touch for a while, and then gives the rewards.
    void RewardAfter(float seconds, Blocker blocker);
    /// Blocks touch for a while, even if the close-up is closed meanwhile. Touch is back before `then` runs, so that
    /// `then` may block it anew, or fail.
    void BlockFor(float seconds, Blocker blocker, Action then = {});
    /// For optional keys: an empty one is never done, and so never missing either.
    static bool IsSetAndDone(const std::string& key) { return !key.empty() && IsDo(key); }
    static bool IsMissing(const std::string& key) { return !key.empty() && !IsDo(key); }
    static void StartChatIfSet(const std::string& paragraphId) {
        if (!paragraphId.empty()) StartChat(paragraphId);
    }

    /// Switches the Button of every trigger.
    void EnableTriggerButtons(bool enabled) const;
    /// The triggers are no longer drawn or hit.
    void DisableTriggers() const;
    /// Runs `onTap` for taps on the image's button while the lock accepts input.
    void WireTrigger(const Ref<Image>& trigger, Action onTap);
    /// Counts as opening from now: for a kind that plays something of its own before it calls FinishOpening.
    /// False when it is opening or open already.
    bool BeginOpening();
    void FinishOpening() { PlayOpening(); }
    /// Names a bound method of the kind that still serves a solved lock.
    virtual bool WorksWhenSolved(std::string_view methodName) const { return false; }

private:
    void StopInput();

    bool m_IsSetUp = false;
    bool m_IsOpening = false;
    bool m_HasPaid = false;
    std::uint64_t m_UnderWay = 0;
};

}  // namespace Quenby
