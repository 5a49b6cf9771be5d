#pragma once

namespace Quenby {

void RegisterM4Classes();

}  // namespace Quenby
