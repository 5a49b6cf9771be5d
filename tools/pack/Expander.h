#pragma once

#include "pack/Draft.h"
#include "pack/Library.h"

namespace Quenby::Pack {

/// The tree that a template stands for, with its uses, includes, repeats and parameters worked out.
std::unique_ptr<Draft> Expand(const Definition& definition, const Library& library, Report& report);

}  // namespace Quenby::Pack
