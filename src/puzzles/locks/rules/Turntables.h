#pragma once

#include "engine/base/List.h"

// Two turntables of `size` slots each, as one list. The two moves reach every arrangement: a turn and a swap of one
// slot bring any key of one table to any slot of the other.
namespace Quenby::Turntables {

/// Every key of that table moves on by one slot.
template <class Key>
void Turn(List<Key>& slots, int size, int table) {
    for (int slot = size - 1; slot > 0; --slot) std::swap(slots[table * size + slot], slots[table * size + slot - 1]);
}

/// The keys in the first slots of the two tables change places.
template <class Key>
void Exchange(List<Key>& slots, int size) {
    std::swap(slots[0], slots[size]);
}

}  // namespace Quenby::Turntables
