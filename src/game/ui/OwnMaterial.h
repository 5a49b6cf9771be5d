#pragma once

#include "engine/ui/Graphic.h"

namespace Quenby {

/// Gives the graphic a copy of its material, so that its parameters can change without touching the others that name
/// it.
inline Shared<Material> OwnMaterial(Graphic& graphic) {
    graphic.SetMaterial(graphic.GetMaterial()->Copy());
    return graphic.GetMaterial();
}

}  // namespace Quenby
