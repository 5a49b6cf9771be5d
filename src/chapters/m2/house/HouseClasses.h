#pragma once

namespace Quenby {

/// The indoor half of chapter 2: the flat, its cellar and the bookshop.
void RegisterM2HouseClasses();

}  // namespace Quenby
