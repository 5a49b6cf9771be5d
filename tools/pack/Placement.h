#pragma once

#include "pack/Catalog.h"
#include "pack/Draft.h"

namespace Quenby::Pack {

/// Turns every object's keys and layer into the fields of an Object, and settles what takes hits and where.
void PlaceObjects(Draft& root, const Catalog& catalog, Report& report);

}  // namespace Quenby::Pack
