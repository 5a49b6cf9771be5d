#pragma once

#include <span>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace Quenby {

class DrawList;
class Object;

/// How a component changes the drawing of its object and of everything below it.
struct DrawScope {
    enum class Mask {
        None,
        Rectangle,  ///< the children show only inside the object's rectangle
        Picture,    ///< the children show only as far as what the object itself draws is opaque
    };

    /// Multiplies the alpha of the object and its children.
    float alpha = 1;
    Mask mask = Mask::None;
    /// False when what the object draws serves only as the mask's shape.
    bool showOwnPicture = true;
};

/// For a component that has a part in the picture. It is asked while it is enabled on an active object, and only for
/// frames that may be drawn, so its hooks must change nothing that the game can see.
class Drawable {
public:
    /// Adds its shapes, in its object's own space.
    virtual void Draw(DrawList& list) {}
    virtual DrawScope Scope() const { return {}; }

protected:
    ~Drawable() = default;
};

/// What is drawn last, in world space, over the scene and its passes. It is reached through PerWorld.
struct Overlay {
    Callback<DrawList&> draw;
};

/// A subtree that is seen through a camera.
struct View {
    const Object* root = nullptr;
    /// From the world to where it shows.
    Affine transform;
    /// Set by DrawTree when it has drawn the subtree: the number of batches up to its end.
    int endBatch = -1;
};

/// Adds an active object and all below it: parents before children, siblings in order.
void DrawTree(const Object& root, DrawList& list, std::span<View> views = {});

}  // namespace Quenby
