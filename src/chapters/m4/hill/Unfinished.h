#pragma once

// Puzzles that never got their rules. None of them stands in the chapter; the locks open only by a skip.

#include "engine/base/OrderedMap.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A face of a cube, and the two that follow it.
struct CubeFace {
    int Index = 0;
    int m_Color = 0;
    bool m_HasAnimal = false;
    CubeFace* m_Down = nullptr;
    CubeFace* m_Right = nullptr;
};

/// A cube of coloured faces with animals.
class M4020Lock : public LockBase {
public:
    static void Describe(Class<M4020Lock, LockBase>& c) { c.Field("m_Sprs", &M4020Lock::m_Sprs); }

    void InitCube() {
        m_Cube.clear();
        m_Hor.clear();
        m_Ver.clear();
    }
    void SetColor(int pos, int color) {}

    OrderedMap<int, CubeFace> m_Cube;
    List<CubeFace> m_Hor, m_Ver;
    List<Shared<Sprite>> m_Sprs;
};

/// A lock of bricks.
class M4_LockBrick : public LockBase {
public:
    static void Describe(Class<M4_LockBrick, LockBase>& c) {
        c.Field("m_Key", &M4_LockBrick::m_Key).Field("m_MyKey", &M4_LockBrick::m_MyKey);
    }

    List<int> m_Key, m_MyKey;
};

/// A lock on a console.
class M4_ConsolesLock : public LockBase {};

/// A clock.
class M4ClockLock : public Component {};

/// A stone fish.
class M4FishIshi : public GameBase, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override { Fail("a tap on the stone fish is not implemented"); }
};

}  // namespace Quenby
