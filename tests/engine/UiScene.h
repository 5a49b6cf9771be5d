#pragma once

#include "drive/Player.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"

namespace Quenby {

/// A world with a player, and plain boxes to build a scene from.
class UiScene : public WorldTest {
protected:
    static Object& Node(std::string name, Object* parent, Vec2 position = {0, 0}, Vec2 size = {100, 100}) {
        Object& object = Object::Create(std::move(name), parent);
        object.SetAnchoredPosition(position);
        object.SetSize(size);
        return object;
    }

    /// A node with an Image.
    static Object& Box(std::string name, Object* parent, Vec2 position = {0, 0}, Vec2 size = {100, 100}) {
        Object& object = Node(std::move(name), parent, position, size);
        object.Add<Image>();
        return object;
    }

    /// The screen point that far from the middle.
    static Vec2 At(float x, float y) { return WorldToScreen({x, y}); }

    /// A clear sprite of 100 x 100 with one opaque patch.
    static Shared<Sprite> PatchSprite(const Rect& patch) {
        Bitmap bitmap(100, 100);
        for (int y = patch.min.y; y < patch.max.y; ++y) {
            for (int x = patch.min.x; x < patch.max.x; ++x) bitmap.At(x, y) = {255, 255, 255, 255};
        }
        return Sprite::Create(Texture::Create(std::move(bitmap)));
    }

    Player m_Player;
};

}  // namespace Quenby
