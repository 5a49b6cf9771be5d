#pragma once

namespace Quenby {

void RegisterAnimationClasses();

}  // namespace Quenby
