#pragma once

#include "pack/Catalog.h"
#include "pack/Library.h"

namespace Quenby::Pack {

/// The payload of a Template. `user` notes the resources that it needs; without one, their names go unchecked.
Value CompileDefinition(const Definition& definition, const Library& library, const Catalog& catalog, Asset* user,
                        Report& report);

}  // namespace Quenby::Pack
