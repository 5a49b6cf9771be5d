#pragma once

#include "pack/Catalog.h"

namespace Quenby::Pack {

// Each fills an asset from its entry in a section.
void CompileClip(const Node& entry, const Catalog& catalog, Asset& asset);
void CompileMaterial(const Node& entry, const Catalog& catalog, Asset& asset);
void CompileFont(const Node& entry, const Catalog& catalog, Asset& asset);

}  // namespace Quenby::Pack
