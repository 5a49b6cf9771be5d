#pragma once

#include "engine/input/Pointer.h"
#include "game/operations/StagedOperation.h"

namespace Quenby {

class EngineAnimComponent;
class LockPop;
class OperationBase;

/// The bag item that a tap needs, and what the player is told without it. A chat takes the place of a tip.
struct OperSelectItem {
    static void Describe(Class<OperSelectItem>& c);

    /// Empty when no item is needed.
    std::string m_ItemName;
    bool m_IsUseDelete = false;
    std::string m_NoSelectItemTextID, m_FailedTopTextId;
    std::string m_NoSelectItemChatID, m_FailedChatID;
};

/// An item that leaves the bag only when other things are done too.
struct DeleteItem {
    static void Describe(Class<DeleteItem>& c);

    bool IsDue() const;

    std::string m_ItemName;
    List<Ref<OperationBase>> m_OperationCompletes;
    List<Ref<LockPop>> m_LockCompletes;
    Strings m_KeyCompletes;
};

/// Objects switched just before the animations, when the other changes come after them.
struct AnimBeforAction {
    static void Describe(Class<AnimBeforAction>& c);

    Objects m_ObjActiveTrue, m_ObjActiveFalse;
};

/// A tappable thing with a saved key: a drawer that a key opens, a picture that falls, a switch.
/// Its state is in the chapter's archive and nowhere else. Subclasses say what a tap checks.
class OperationBase : public StagedOperation, public PointerClickHandler {
public:
    static void Describe(Class<OperationBase, StagedOperation>& c);

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override {}
    /// Settles the bag and, unless that fails, saves the key and runs the events and `callBack`.
    void CompleteEnd(Action callBack) override;
    /// Takes and grants the items; false when one of them fails.
    virtual bool GetDeleteItem() { return SettleBag(true); }

    /// 1 when it is done.
    int m_Value() const { return GetInt(m_OperationName); }
    void SetValue(int value) { SaveDo(m_OperationName, std::to_string(value)); }

    /// True when the needed item is the selected one; else, with `showTip`, tells the player why not.
    bool IsItemSelect(bool showTip) const { return IsSelectItem(showTip) && !IsSelectFailedItem(showTip); }
    bool IsSelectItem(bool showTip) const;
    bool IsSelectFailedItem(bool showTip) const;

    std::string m_NoCluesTipID;
    /// A key that is undone when this one is done.
    std::string m_DeleteOperationName;
    OperSelectItem m_SelectItem;
    Strings m_GetItemNames;
    List<DeleteItem> m_DeleteItems;
    AnimBeforAction m_AnimBeforAction;
    /// Runs before the bag is settled and the key saved.
    EventTrigger m_NoSaveDataCompleteCall;

protected:
    /// The first step of a tap: true, with a log line if it is done, when there is nothing for a tap to do.
    bool IgnoresTap() const;
    /// The rest of a tap: the item check, then either sound and the sequence, or the other sound.
    void TryComplete(const std::string& sound = {}, const std::string& failSound = {}, Action callBack = {});
    bool SettleBag(bool showPop);
    void PlayAnimations(Action next) override;

    Ref<EngineAnimComponent> m_EngineAnimCom;
};

/// A list that templates may keep.
class ChapterOperationDatas : public Component {
public:
    static void Describe(Class<ChapterOperationDatas, Component>& c);

    List<Ref<OperationBase>> m_ChapterOperationDatas;
};

}  // namespace Quenby
