#pragma once

#include "game/operations/OperationBase.h"
#include "game/scene/PopBase.h"

namespace Quenby {

/// The hollow tree. Once a key is done, opening it plays a paragraph, once.
class M2PopTreeHole : public PopBase {
public:
    static void Describe(Class<M2PopTreeHole, PopBase>& c);

    void Open() override;

    std::string m_PreOp, m_ChatID;
};

/// The statue, which steps back when all its parts are in place.
class StatuePop : public PopBase {
public:
    static void Describe(Class<StatuePop, PopBase>& c);

    void CheckComplete();

    Strings m_PreOp;
};

/// The signal at the crossing. Once certain keys are done, opening it completes an operation.
class M2PopTraffic : public PopBase {
public:
    static void Describe(Class<M2PopTraffic, PopBase>& c);

    void Open() override;

    Strings m_OpenOpPreCondition;
    Ref<OperationBase> m_OpenOpWithCondition;
};

/// The car's remote key. Each of its buttons saves a key of its own, but only within reach of the car.
class CarKeyBagPop : public BagPopBase {
public:
    static void Describe(Class<CarKeyBagPop, BagPopBase>& c);

    using BagPopBase::Init;
    void Init(const Strings& paramters) override;
    void Btn_ExOp(int button);

    /// All of these must be done for a button to work.
    Strings m_LimitOp;
    /// The key of each button.
    Strings m_ExOp;
    Images m_Trigger;
    std::string m_SoundSuccessName, m_SoundFailName;
    std::string m_FailChat;
};

}  // namespace Quenby
