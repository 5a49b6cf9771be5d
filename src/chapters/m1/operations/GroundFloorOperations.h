#pragma once

#include "game/operations/OperationItem.h"

namespace Quenby {

class PhoneLight;
class RadioPop;

/// One half of charging the old phone. If the other half, `NeedOp`, is done, `CompleteOp` follows.
class Mission1PhoneCharge : public OperationItem {
public:
    static void Describe(Class<Mission1PhoneCharge, OperationItem>& c);

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override;
    void CompleteEnd(Action callBack) override;

    Ref<OperationBase> CompleteOp;
    std::string NeedOp;
};

/// The old phone's waking. It hands the school bag's code to the phone's light, so it stands after that lock.
class PhoneStart : public OperationBase {
public:
    static void Describe(Class<PhoneStart, OperationBase>& c);

    void Init() override;

    Ref<PhoneLight> m_PhoneLight;
};

/// Puts a cassette into the radio.
class RadioPlayOp : public OperationBase {
public:
    static void Describe(Class<RadioPlayOp, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Ref<RadioPop> m_RadioPop;
};

/// Takes out screws.
class ScrewOp : public OperationItem {};

/// Holds the class photograph against something.
class M1PhotoOp : public OperationItem {
public:
    static void Describe(Class<M1PhotoOp, OperationItem>& c);

    std::string m_ClueName;
};

/// Catches the bird with the right item. Any other tap runs `m_FalseOp`, in which it hops out of reach.
class CatchBirdOperation : public OperationBase {
public:
    static void Describe(Class<CatchBirdOperation, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Ref<OperationBase> m_FalseOp;
    std::string m_SoundName;
};

/// A file on the computer, which a button opens once.
class M1DocOp : public OperationBase {
public:
    static void Describe(Class<M1DocOp, OperationBase>& c) { c.Method("Click", &M1DocOp::Click); }

    void Click();
};

}  // namespace Quenby
