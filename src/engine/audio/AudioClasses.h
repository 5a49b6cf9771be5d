#pragma once

namespace Quenby {

void RegisterAudioClasses();

}  // namespace Quenby
