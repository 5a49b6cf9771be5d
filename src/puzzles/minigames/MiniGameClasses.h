#pragma once

namespace Quenby {

void RegisterMiniGameClasses();

}  // namespace Quenby
