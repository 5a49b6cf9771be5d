#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quenby {

struct ClueInfo;

/// What the game asks of the phone, which stands on a higher floor. The phone window derives from this and connects
/// itself in its Init; the HUD holds it as a plain WindowBase. With no phone connected, the defaults below answer.
class PhoneLink {
public:
    static PhoneLink& Get();
    /// `phone` answers for as long as `owner` lives.
    static void Connect(Tracked& owner, PhoneLink& phone);

    virtual ~PhoneLink() = default;

    /// Sets the phone up for the chapter that has just opened, from whose controller it reads the end operations.
    virtual void InitMissisonInfo(const std::string& owner, const std::string& limitChatID) {}
    /// Closes it without animation and empties its lists.
    virtual void CloseClearPhoneNow() {}
    /// From now on, opening a chat replays it from its first paragraph.
    virtual void SetIsReSelect(bool value) {}

    /// Dims the room behind the phone.
    virtual void ShowMask() {}
    /// Refreshes the pages' badges; true while any page has something unseen.
    virtual bool CheckHasNew() { return false; }
    /// Completes the first end operation that is due, which then runs `act`; with none due, runs `act` itself.
    virtual void CheckEndEvent(Action act) { act(); }
    /// Points the player at the phone button when a chat is unfinished; true when it did.
    virtual bool CheckChatEnd() { return false; }

    // Deliveries. What the phone already holds is not added again.

    virtual void AddChatItem(const std::string& paragraphID, bool isSave) {}
    virtual void AddMail(const std::string& name) {}
    /// The clue's row with its picture loaded, or nullptr.
    virtual ClueInfo* AddClues(const std::string& id, bool isSave) { return nullptr; }
};

/// What the HUD asks of the hint service.
struct HintHooks {
    static HintHooks& Get();

    /// The hint for a bag item, by the id of its row; empty until the service fills this in.
    std::function<std::string(const std::string&)> GetItemTipWord = [](const std::string&) { return std::string(); };
};

/// The tutorial's spotlight, as the UI root knows it.
class GuideBase : public Component {
public:
    static void Describe(Class<GuideBase, Component>& c) {}

    virtual void Init() = 0;
};

/// The click limiter, as the UI root knows it.
class LimitBase : public Component {
public:
    static void Describe(Class<LimitBase, Component>& c) {}

    virtual void Init() = 0;
    /// Lets taps through only inside that rectangle; any other plays the paragraph `tipchat`.
    virtual void InitClick(Vec2 target, float width, float height, const std::string& tipchat, Action act) = 0;
};

}  // namespace Quenby
