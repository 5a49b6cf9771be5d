#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Quenby {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class Text;

/// How a rotation gets to its end value.
enum class Turn {
    Shortest,
    Beyond360,  ///< straight from the present angle in [0, 360) to the number given
    Added,      ///< by the number given, adding up with other such turns
};

/// Starts tweens. The first argument is the target: a Ref, a reference or a pointer; an empty one raises an Error.
///
///     Tweens::MoveAnchored(m_Drawer, {0, -80}, 0.5f).SetEase(Ease::OutBack).OnComplete({this, &Desk::ShowKey});
namespace Tweens {

Tween MoveAnchored(const Ref<Object>& object, Vec2 to, float seconds);
Tween MoveAnchoredX(const Ref<Object>& object, float to, float seconds);
Tween MoveAnchoredY(const Ref<Object>& object, float to, float seconds);
Tween MoveLocal(const Ref<Object>& object, Vec2 to, float seconds);
Tween MoveLocalX(const Ref<Object>& object, float to, float seconds);
Tween MoveLocalY(const Ref<Object>& object, float to, float seconds);
Tween MoveWorld(const Ref<Object>& object, Vec2 to, float seconds);
Tween MoveWorldX(const Ref<Object>& object, float to, float seconds);
Tween MoveWorldY(const Ref<Object>& object, float to, float seconds);
/// Hops to a local position in arcs of that height. Its ease is Linear, as the arcs have their own pace.
Tween JumpLocal(const Ref<Object>& object, Vec2 to, float height, int jumps, float seconds);
/// Along a smooth (Catmull-Rom) curve from where it stands through the local points.
Tween PathLocal(const Ref<Object>& object, List<Vec2> points, float seconds);

Tween Scale(const Ref<Object>& object, Vec2 to, float seconds);
Tween Scale(const Ref<Object>& object, float to, float seconds);
Tween ScaleX(const Ref<Object>& object, float to, float seconds);
Tween ScaleY(const Ref<Object>& object, float to, float seconds);
Tween SizeDelta(const Ref<Object>& object, Vec2 to, float seconds);

/// The angle from the parent, about the view axis or about all three.
Tween Rotate(const Ref<Object>& object, float degrees, float seconds, Turn turn = Turn::Shortest);
Tween Rotate(const Ref<Object>& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

// Swings that die away and leave the object as it was, however they overlap.
Tween Shake(const Ref<Object>& object, Vec2 reach, float seconds);
Tween PunchAngle(const Ref<Object>& object, float degrees, float seconds);
Tween PunchScale(const Ref<Object>& object, float amount, float seconds);

// The target of these is the component, not its object.
Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
Tween Fill(const Ref<Image>& image, float amount, float seconds);
/// Shows more and more characters of `content`, with its markup balanced.
Tween TypeText(const Ref<Text>& text, std::string content, float seconds);
/// The same, with random characters in place of those still to come.
Tween ScrambleText(const Ref<Text>& text, std::string content, float seconds);

/// The target is the material; the tween dies with `owner`.
Tween MaterialFloat(const Ref<Tracked>& owner, const Shared<Material>& material, std::string parameter, float to,
                    float seconds);
/// Any number. `set` is called only while `target` lives, so it may capture it.
Tween Float(const Ref<Tracked>& target, float from, float to, float seconds, std::function<void(float)> set);

/// An empty sequence whose target is `owner`.
Sequence NewSequence(const Ref<Tracked>& owner);

// All tweens of one target, in the order of their making; those inside a sequence go by the sequence's target.
// An empty target has none.
void Complete(const Ref<Tracked>& target);
void Complete(const Shared<Material>& target);
void Kill(const Ref<Tracked>& target);
void Kill(const Shared<Material>& target);
bool IsTweening(const Ref<Tracked>& target);
/// The targets of the tweens that will end and are going anywhere in the world: until there are none, what they move
/// has not come to rest. A material's tweens go by the owner given.
std::vector<const Tracked*> EndingGoing();

}  // namespace Tweens
}  // namespace Quenby
