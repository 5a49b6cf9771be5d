#pragma once

// Small components for spots that only say something or move a little.

#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"
#include "game/scene/GameBase.h"

namespace Quenby {

class LockPop;
class OperationBase;

/// Answers a tap in one of two ways, by whether certain keys are done and certain items are held.
class ButtonCheck : public GameBase, public PointerClickHandler {
public:
    static void Describe(Class<ButtonCheck, GameBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_FirstChatId, m_NextTopTipId;
    std::string m_FalseChatId, m_FalseTopTipId;
    bool m_IsSave = false;
    Strings m_Precondition;
    Strings m_ItemName;
    Event<> MyEvent;

private:
    void Answer(const std::string& chatId, const std::string& tipId) const;
};

/// A set of operations, locks and keys, and the tip that says they are all done.
struct CompleteClickTip {
    static void Describe(Class<CompleteClickTip>& c);

    /// False when nothing is listed.
    bool IsComplete(bool isShow) const;

    std::string m_TipID;
    List<Ref<OperationBase>> m_Operation;
    List<Ref<LockPop>> m_LockBase;
    Strings m_OperationName;
};

/// A part of a room that knows when there is nothing left to do in it.
class PanelPopBase : public GameBase {
public:
    static void Describe(Class<PanelPopBase, GameBase>& c);

    CompleteClickTip m_CompleteOpenTip;
};

/// A tap plays a paragraph, unless it has been watched.
class ComponentChargeChat : public Component, public PointerClickHandler {
public:
    static void Describe(Class<ComponentChargeChat, Component>& c);

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string m_ParagraphId;
    bool m_IsSave = true;
};

/// A tap sends a text floating up.
class ComponentFloatingText : public Component, public PointerClickHandler {
public:
    static void Describe(Class<ComponentFloatingText, Component>& c);

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string m_TextId;
};

/// A tap shows a text in the middle of the screen.
class ComponentMidText : public Component, public PointerClickHandler {
public:
    static void Describe(Class<ComponentMidText, Component>& c);

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string m_MidTextID;
};

/// Plays a paragraph at the moment that a lock opens.
class ComponentLockChat : public Component {
public:
    static void Describe(Class<ComponentLockChat, Component>& c);

private:
    void OnEnable() override;
    Routine AwaitLock();

    Ref<LockPop> m_Lock;
    std::string m_ParagraphId;
};

/// A tap plays a chat and shows a tip; once a saved chat has been watched, only the tip.
class ComponentTipChat : public GameBase, public PointerClickHandler {
public:
    static void Describe(Class<ComponentTipChat, GameBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_FirstChatId;
    bool m_IsSave = false;
    bool m_IsSaveTip = false;
    std::string m_NextTopTipId;
};

/// A mark for templates.
class ComponentTipChatPre : public Component {};

enum class CursorDirection { Down, Up, Left, Right };
inline Enumerators EnumeratorsOf(CursorDirection) { return {{"Down", 0}, {"Up", 1}, {"Left", 2}, {"Right", 3}}; }

/// An arrow that bobs the way it points.
class ComponentCursorMove : public Component {
public:
    static void Describe(Class<ComponentCursorMove, Component>& c);

private:
    void Awake() override;
    void OnEnable() override { m_Bob.Play(); }
    void OnDisable() override { m_Bob.Pause(); }

    CursorDirection m_Direction = CursorDirection::Down;
    Ref<Object> m_Trans;
    Tween m_Bob;
};

}  // namespace Quenby
