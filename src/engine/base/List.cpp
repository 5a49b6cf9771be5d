/*
 * Keeps the throw here, so List.h needs no Error.h.
 */
#include "engine/base/List.h"

#include "engine/base/Error.h"

namespace Quenby {

void FailIndex(long long index, std::size_t count) { Fail("Index {} is outside a list of {}", index, count); }

}  // namespace Quenby
