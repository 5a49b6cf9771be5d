#pragma once

namespace Quenby {

/// Adds the UI root and what chapters are built from: rooms, close-ups, operations, animations and effects.
void RegisterSceneClasses();

}  // namespace Quenby
