#pragma once

#include "puzzles/locks/LockRotateBase.h"

namespace Quenby {

/// Rings that turn each other: a tap holds one still and turns all the rest.
class LockStangerBox : public LockRotateWait {
public:
    void Btn_TriggerClick(int held) override;
};

}  // namespace Quenby
