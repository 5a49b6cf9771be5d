#pragma once

#include "pack/Tables.h"

namespace Quenby::Pack {

/// Turns the compact sections of the sources (texts, paragraphs, items, hints and so on) into rows of the tables, and
/// checks the shape of the phone's conversations. Sprites must have been declared.
void AddStoryRows(std::span<const Source> sources, const Catalog& catalog, Tables& tables, Report& report);

}  // namespace Quenby::Pack
