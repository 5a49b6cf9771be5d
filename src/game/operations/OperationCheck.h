#pragma once

#include "game/operations/OperationBase.h"

namespace Quenby {

/// Accepts a tap only when certain things are done and certain others are not; else it plays a chat.
class OperationCheck : public OperationBase {
public:
    static void Describe(Class<OperationCheck, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;
    bool IsReady() const;

    List<Ref<OperationBase>> m_PreOp;
    Strings m_PreOpStr;
    List<Ref<OperationBase>> m_RejectOp;
    List<Ref<LockPop>> m_PreLock;
    /// Closes the open close-up after a tap that it was ready for.
    bool isClose = false;
    std::string m_SoundName;
    std::string m_FailChat;

protected:
    virtual void Refuse();
};

/// Refuses an empty hand with a tip, and an item with the chat.
class OperationCheck2 : public OperationCheck {
public:
    static void Describe(Class<OperationCheck2, OperationCheck>& c);

    std::string m_FailTips;

protected:
    void Refuse() override;
};

/// Refuses with a tip where it has no chat, and can be completed by an event.
class OperationCheck3 : public OperationCheck {
public:
    static void Describe(Class<OperationCheck3, OperationCheck>& c);

    /// Completes when it is ready, done or not and with any item.
    void CheckComplete() { CheckComplete2(); }
    bool CheckComplete2();

    std::string m_FailTip;

protected:
    void Refuse() override;
};

/// Watches operations and locks and, once all are done, saves a key and plays a sequence of its own.
class OperationGroup : public StagedOperation {
public:
    static void Describe(Class<OperationGroup, StagedOperation>& c);

    void Init() override;
    void CompleteEnd(Action callBack) override;
    /// For its members' completion events: a moment later, it looks whether that was the last.
    void On_Complete();
    void DoComplete();

    List<Ref<OperationBase>> m_OperationBase;
    List<Ref<LockPop>> m_LockBase;

protected:
    bool SavesChats() const override { return false; }
    bool AreMembersDone() const;

    /// False for a group that was complete when the chapter opened.
    bool canCall = true;
};

}  // namespace Quenby
