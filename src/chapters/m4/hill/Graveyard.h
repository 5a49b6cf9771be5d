#pragma once

// What stands in the graveyard.

#include "game/operations/LinkedOperations.h"
#include "puzzles/locks/WheelLock.h"

namespace Quenby {

/// A heavy lid: an event, its movement and a chat come before the scene changes.
class M4SarcophagusOp : public OperationBase {
public:
    static void Describe(Class<M4SarcophagusOp, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    EventTrigger m_BeforeAnimCall;

private:
    bool HoldsTheTool() const;
    void Finish();
};

/// A patch of ground that gives something away when it is looked at with the right knowledge.
class M4_5_Land : public PopBase {
public:
    static void Describe(Class<M4_5_Land, PopBase>& c);

    void Open() override;

    std::string m_PreOp;
    Ref<OperationBase> m_DoOp;
};

/// A paper in the bag. Reading it completes operations.
class M4GraveyardPaper : public BagPopBase {
public:
    static void Describe(Class<M4GraveyardPaper, BagPopBase>& c);

    void Open() override;

    Operations m_OpenOperations;
};

/// A row of lamps, each of which a tap lights or puts out.
class M4GraveyardBox : public WheelLock {
public:
    static void Describe(Class<M4GraveyardBox, WheelLock>& c);

    void CloseInit() override;
    void Btn_TriggerClick(int lamp) override;
    int ValueCount(int lamp) const override { return 2; }
    void Btn_ReStart();
    virtual void ReStart();

    Images m_TriggerImgs;
    /// Until it is done, a tap only plays the chat.
    std::string m_PreActiveOp;
    std::string m_PreChatID;

protected:
    void ShowValue(int lamp) override;
    void ShowStep(int lamp) override;
};

}  // namespace Quenby
