#pragma once

#include "drive/Player.h"

namespace Quenby {

/// Puts right the pieces of the puzzle on that object, which is no lock: the eyes, the globes or the petals.
void ArrangePieces(Player& player, Object& puzzle);

}  // namespace Quenby
