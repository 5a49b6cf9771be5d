#pragma once

#include "pack/Catalog.h"
#include "pack/Draft.h"

namespace Quenby::Pack {

/// Gives the layers of every drawing in the tree their objects, with Images, and puts siblings in their order.
void AttachArt(Draft& root, const Catalog& catalog, Report& report);

/// The sprite that a name means on an object: a layer of the nearest drawing that has it, or else a sprite's full name.
/// `at` may be nullptr. Refuses any other name.
const Asset& ResolveSprite(const Node& name, const Draft* at, const Catalog& catalog);

}  // namespace Quenby::Pack
