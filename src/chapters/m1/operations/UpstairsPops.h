#pragma once

#include "game/operations/OperationBase.h"
#include "game/scene/PopBase.h"

namespace Quenby {

/// The view through a peephole, in which something happens the first time.
class CatEyePop : public PopBase {
public:
    static void Describe(Class<CatEyePop, PopBase>& c) { c.Field("m_OP", &CatEyePop::m_OP); }

    void Open() override;

    Ref<OperationBase> m_OP;
};

/// The gramophone.
class PhonographPop : public PopBase {};

/// The art room's door: a close-up until its preconditions are done, and from then on the way in.
class ArtRoomGate : public PopBase {
public:
    static void Describe(Class<ArtRoomGate, PopBase>& c);

    void Btn_Open() override;
    void Close() override;

    /// Done while the close-up is open.
    std::string m_FlagName;
    int m_NextPanel = 0;

    // Templates may set these; nothing reads them.
    List<Ref<OperationBase>> m_Operations;
    std::string m_ItemName, m_ItemOriBigPicName, m_ItemNewBigPicName;
};

/// A portrait that startles once in the dark and once in the light.
class PaintingBagPop : public PopBase {
public:
    static void Describe(Class<PaintingBagPop, PopBase>& c);

    void Open() override;

    /// The key that says the light is on.
    std::string m_CheckOp;
    /// In the dark, and in the light.
    List<Ref<OperationBase>> m_JumpScare;
    std::string m_ScareSoundName;
    Ref<Object> Anim, m_LightBg;
};

/// A view that is remembered as seen.
class ToiletWindowPop : public PopBase {
public:
    static void Describe(Class<ToiletWindowPop, PopBase>& c) { c.Field("m_FlagName", &ToiletWindowPop::m_FlagName); }

    void Open() override;

    std::string m_FlagName;
};

}  // namespace Quenby
