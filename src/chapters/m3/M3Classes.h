#pragma once

namespace Quenby {

/// Chapter 3's controller, its rooms, and what stands in the night tram and on the public side of the station.
void RegisterM3Classes();

}  // namespace Quenby
