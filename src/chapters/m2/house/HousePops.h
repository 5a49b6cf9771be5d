#pragma once

// The close-ups of Lina's house that do more than show something.

#include "game/operations/OperationBase.h"
#include "game/scene/PopBase.h"

namespace Quenby {

class M2_10_LivingRoom2;

/// The air duct. Once it has been searched, stepping back from it sets something off.
class PopVentilatingDuct : public PopBase {
public:
    static void Describe(Class<PopVentilatingDuct, PopBase>& c);

    void Close() override;
    /// Runs m_EndOp, once, when all of m_EndPreOps are done.
    void CheckEndOp();

    Strings m_EndPreOps;
    Ref<OperationBase> m_EndOp;
};

/// A shelf whose spines can be read once the light is on.
class BookshelfPop : public PopBase {
public:
    static void Describe(Class<BookshelfPop, PopBase>& c);

    void Open() override;

    std::string m_LightOpName;
    /// For each book: its picture, what the light brings out on it, and its lit sprite.
    Images m_LightImg, m_LightKeyImg;
    List<Shared<Sprite>> m_LightSpr;
    std::string m_LightChat;
};

/// The television, which is quieter again when it is left.
class M2_TVPop : public PopBase {
public:
    static void Describe(Class<M2_TVPop, PopBase>& c);

    void Close() override;

    Ref<M2_10_LivingRoom2> m_Mpanel;
};

}  // namespace Quenby
