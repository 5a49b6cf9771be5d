#pragma once

#include "game/scene/PopBase.h"

namespace Quenby {

/// An item's close-up in which something happens when it is first opened.
class BagPop_3021 : public BagPopBase {
public:
    static void Describe(Class<BagPop_3021, BagPopBase>& c);

    using BagPopBase::Init;
    void Init(const Strings& paramters) override;
    void Open() override;

    Ref<OperationBase> m_EnterOp;
};

/// The staff terminal, which wakes when it is first looked at with its power on.
class M3PCPop : public PopBase {
public:
    static void Describe(Class<M3PCPop, PopBase>& c);

    void Open() override;

    std::string m_PcEventpre;
    Ref<OperationBase> m_PcEvent;
};

/// A mask on the fence. Once it has been lifted, leaving the close-up turns the other masks round, once.
class MaskPop : public PopBase {
public:
    static void Describe(Class<MaskPop, PopBase>& c);

    void Close() override;

    /// Lifting the mask, and what follows on leaving.
    Ref<OperationBase> m_Opreation1, m_Opreation2;
};

}  // namespace Quenby
