/*
 * Turns each kind of tween into a ValueRun and hands it to the world's TweenSystem. What a run
 * gets is a Prepare function, which reads the start values when the run first needs them and
 * returns the function that shows an eased progress. Most kinds describe what they change as a
 * Property, four numbers with a getter and a setter, and either blend it towards an end value or
 * add an offset to it. Additions to the same property of one target meet in a shared RunningSum,
 * so they can overlap. Complete, Kill and IsTweening ask the system for a target's runs and go
 * through them.
 */
#include "engine/tween/Tweens.h"

#include <map>
#include <numbers>

#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby::Tweens {
namespace {

using Apply = ValueRun::Apply;
using Exact = glm::dvec4;

constexpr float kPi = std::numbers::pi_v<float>;

/// The parts of a value that a tween changes; it leaves the others to whoever else moves them.
using Axes = glm::bvec4;
// A single `true` fills all four parts, while the others name each part. For colors the fourth is
// alpha.
constexpr Axes kAll{true}, kX{true, false, false, false}, kY{false, true, false, false}, kZ{false, false, true, false},
    kAlpha{false, false, false, true};

/// Up to four numbers of a target.
struct Property {
    Ref<Tracked> target;
    /// Tells the properties of one target apart.
    std::string name;
    // Both functions go straight through the target, so they may be called only while it lives.
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

// One number goes to all four parts, so that the axes alone decide where it counts: 5 with kY
// becomes (5, 5, 5, 5), of which only y is used.
Vec4 Widen(float value) { return Vec4(value); }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec3 value) { return {value, 0}; }
Vec4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class V>
V Narrow(Vec4 value) {
    if constexpr (std::is_same_v<V, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<V, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        return V(value);
    }
}

// The value type is deduced from the getter alone. The identity type keeps the setter out of the
// deduction, so an overloaded setter is chosen to match the getter.
template <class T, class V>
Property PropertyOf(const Ref<T>& target, std::string name, V (T::*get)() const,
                    std::type_identity_t<void (T::*)(V)> set) {
    return {target, std::move(name), [=] { return Widen(((*target).*get)()); },
            [=](Vec4 value) { ((*target).*set)(Narrow<V>(value)); }};
}

// The names given here and below are half of the key of a RunningSum. Two properties of one target
// must not share a name, or their additions would run into one sum.
Property Anchored(const Ref<Object>& object) {
    return PropertyOf(object, "anchored", &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}
Property Local(const Ref<Object>& object) {
    return PropertyOf(object, "local", &Object::LocalPosition, &Object::SetLocalPosition);
}
Property InWorld(const Ref<Object>& object) {
    return PropertyOf(object, "world", &Object::Position, &Object::SetPosition);
}
Property ScaleOf(const Ref<Object>& object) { return PropertyOf(object, "scale", &Object::Scale, &Object::SetScale); }
Property RotationOf(const Ref<Object>& object) {
    return PropertyOf(object, "rotation", &Object::Rotation, &Object::SetRotation);
}
Property ColorOf(const Ref<Graphic>& graphic) {
    return PropertyOf(graphic, "color", &Graphic::GetColor, &Graphic::SetColor);
}

/// The value that all tweens adding to one property share. Adding frame by frame to the property itself would gather
/// rounding errors, and four quarter turns would end at 359.9999 degrees.
class RunningSum {
public:
    // The map holds the sums weakly: a sum lives as long as some tween that adds to it, and the
    // next tween after that begins a new one. Clearing out the expired entries first keeps the map
    // from growing with every target that was ever shaken or turned.
    static std::shared_ptr<RunningSum> Of(const Property& property) {
        auto& sums = PerWorld<std::map<std::pair<const Tracked*, std::string>, std::weak_ptr<RunningSum>>>();
        std::erase_if(sums, [](const auto& entry) { return entry.second.expired(); });
        auto& known = sums[{property.target.Get(), property.name}];
        auto sum = known.lock();
        if (!sum) known = sum = std::make_shared<RunningSum>();
        return sum;
    }

    void Add(const Property& property, Exact amount) {
        // Whatever someone else has set meanwhile is the new base.
        const Vec4 present = property.get();
        // This also takes in the first base. A new sum has seen 0, so a property that stands at 90
        // differs and sets the sum to 90, and one that stands at 0 already agrees with it.
        for (int axis = 0; axis < Vec4::length(); ++axis) {
            if (present[axis] != m_LastSeen[axis]) m_Sum[axis] = present[axis];
        }
        m_Sum += amount;
        property.set(Vec4(m_Sum));
        // Read back, not copied from the sum, because the setter may store something else. If it
        // keeps 370 degrees as 10, the sum stays at 370 and 10 is what was last seen; comparing
        // with 370 would take the tween's own work for someone else's.
        m_LastSeen = property.get();
    }

private:
    Exact m_Sum{0};
    Vec4 m_LastSeen{0};
};

/// Adds `offsetAt(progress)` to a property, on top of whatever else moves it.
Apply Adding(const Property& property, std::function<Vec4(float)> offsetAt) {
    return [property, offsetAt, sum = RunningSum::Of(property), added = Exact(0)](float progress) mutable {
        // Offsets on the way lie on a binary grid, where sums of doubles have no error at all.
        constexpr double kGrid = 1 << 16;
        Exact offset(offsetAt(progress));
        // At the end the offset is left unrounded, so that the whole amount has been added, and
        // not its nearest 65536th.
        if (progress != 1) offset = glm::round(offset * kGrid) / kGrid;
        sum->Add(property, offset - std::exchange(added, offset));
    };
}

Apply AddingAmount(const Property& property, Vec4 amount) {
    return Adding(property, [amount](float progress) { return amount * progress; });
}

// The property is read anew at each step, and the parts outside `axes` are written back as found.
// With the property at (3, 7), blending x from 0 to 10 gives (5, 7) halfway, so a tween of y can
// run beside it. Two blends of the same part do not add up: the one shown later wins.
Apply Blending(const Property& property, Vec4 from, Vec4 to, Axes axes) {
    return [=](float progress) { property.set(glm::mix(property.get(), glm::mix(from, to, progress), axes)); };
}

// The run lives only while both target and owner do. The target is what Complete and Kill look it
// up by.
Tween Start(const Ref<Tracked>& target, const Ref<Tracked>& owner, float seconds, ValueRun::Prepare prepare) {
    const auto run = std::make_shared<ValueRun>(target, owner, seconds, std::move(prepare));
    PerWorld<TweenSystem>().Add(run);
    return Tween(run);
}

Tween Start(const Ref<Tracked>& target, float seconds, ValueRun::Prepare prepare) {
    return Start(target, target, seconds, std::move(prepare));
}

// The start is read inside the returned function, so a tween that waits for its turn sets out from
// where the property stands by then. The relative form has no start at all: it clears the parts
// outside `axes` and adds the rest.
ValueRun::Prepare Towards(Property property, Vec4 to, Axes axes) {
    return [=](bool relative) {
        return relative ? AddingAmount(property, to * Vec4(axes)) : Blending(property, property.get(), to, axes);
    };
}

template <class V>
Tween Change(const Property& property, V to, float seconds, Axes axes = kAll) {
    return Start(property.target, seconds, Towards(property, Widen(to), axes));
}

Tween Turning(const Ref<Object>& object, Vec4 degrees, Axes axes, float seconds, Turn turn) {
    return Start(object, seconds, [=](bool relative) {
        const Property rotation = RotationOf(object);
        // Turn::Added adds up even when the tween was not made relative.
        if (relative || turn == Turn::Added) return AddingAmount(rotation, degrees * Vec4(axes));
        Vec4 from = rotation.get();
        if (turn == Turn::Shortest) {
            // The start gives way, so that the end is the very number asked for.
            for (int axis = 0; axis < Vec3::length(); ++axis) {
                // From 350 to 10 the difference is 20, so the start becomes -10 and the blend runs
                // from -10 to 10. The axes that are not being turned are shifted here too, but
                // Blending leaves them out.
                from[axis] = degrees[axis] - DeltaAngle(from[axis], degrees[axis]);
            }
        }
        return Blending(rotation, from, degrees, axes);
    });
}

/// Swings each axis at its own rate, less and less.
Tween Swing(const Property& property, Vec4 reach, Vec4 swingsPerSecond, float seconds) {
    const auto offsetAt = [=](float progress) {
        Vec4 offset = reach * (1 - progress);
        for (int axis = 0; axis < Vec4::length(); ++axis) {
            offset[axis] *= std::sin(2 * kPi * std::max(1.f, swingsPerSecond[axis] * seconds) * progress);
        }
        return offset;
    };
    return Start(property.target, seconds, [=](bool) { return Adding(property, offsetAt); }).SetEase(Ease::Linear);
}

constexpr Vec4 kPunchRate{5};
/// Unlike rates make the path wander instead of running along one line.
constexpr Vec4 kShakeRate{13, 9, 0, 0};

/// A point of the Catmull-Rom curve through `points`; `place` counts them from 0.
Vec2 OnCurve(const List<Vec2>& points, float place) {
    const int last = points.Count() - 1;
    const int index = std::clamp(static_cast<int>(place), 0, last - 1);
    const float t = place - static_cast<float>(index);
    const Vec2 a = points[std::max(index - 1, 0)], b = points[index];
    const Vec2 c = points[index + 1], d = points[std::min(index + 2, last)];
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

/// Moves along the curve by distance, so that long and short stretches go at one speed.
Apply Following(const Ref<Object>& object, const List<Vec2>& points) {
    constexpr int kSamplesPerStretch = 10;
    List<float> distances{0};
    for (int sample = 1; sample <= (points.Count() - 1) * kSamplesPerStretch; ++sample) {
        const auto at = [&](int index) { return OnCurve(points, static_cast<float>(index) / kSamplesPerStretch); };
        distances.push_back(distances.back() + glm::distance(at(sample - 1), at(sample)));
    }
    return [=](float progress) {
        // An ease may go below 0, and a negative distance would find the first entry, which has
        // none before it.
        const float distance = std::max(0.f, progress) * distances.back();
        const auto next = std::ranges::upper_bound(distances, distance);
        if (next == distances.end()) return object->SetLocalPosition(points.back());
        // With distances 0, 2 and 6, a distance of 3 finds the 6 at index 2 and gives 2 - 3 / 4 =
        // 1.25 samples. The entry found is greater than the distance and the one before it is not,
        // so the divisor is above 0 even where points coincide.
        const float sample = static_cast<float>(next - distances.begin()) - (*next - distance) / (*next - next[-1]);
        object->SetLocalPosition(OnCurve(points, sample / kSamplesPerStretch));
    };
}

std::string RandomCharacters(int count) {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (int i = 0; i < count; ++i) text += kCharacters[Random::Range(0, static_cast<int>(kCharacters.size()))];
    return text;
}

// Both lengths count visible characters, leaving markup out, and the old one is taken when the
// tween begins. Scrambling moves the total from the old length to the new: from 4 to 10, halfway,
// 5 characters are typed and 2 of the 7 are random. If an ease goes below 0 nothing is typed, and
// a negative count of random characters gives none.
Tween Typing(const Ref<Text>& text, std::string content, float seconds, bool scramble) {
    return Start(text, seconds, [=](bool) -> Apply {
        const auto oldLength = static_cast<float>(RichText::VisibleLength(text->GetText()));
        const auto length = static_cast<float>(RichText::VisibleLength(content));
        return [=](float progress) {
            if (progress >= 1) return text->SetText(content);
            const int typed = static_cast<int>(length * std::max(0.f, progress));
            const int total = scramble ? static_cast<int>(std::round(std::lerp(oldLength, length, progress))) : typed;
            text->SetText(RichText::Cut(content, typed) + RandomCharacters(total - typed));
        };
    });
}

// Returns a list of its own that shares the runs, so callers can go through it while handlers add
// tweens to the system.
std::vector<std::shared_ptr<TweenRun>> RunsOf(const Ref<Tracked>& target) {
    if (!target) return {};
    return PerWorld<TweenSystem>().RunsOf(target.Get());
}

}  // namespace

Tween MoveAnchored(const Ref<Object>& object, Vec2 to, float seconds) { return Change(Anchored(object), to, seconds); }
Tween MoveAnchoredX(const Ref<Object>& object, float to, float seconds) {
    return Change(Anchored(object), to, seconds, kX);
}
Tween MoveAnchoredY(const Ref<Object>& object, float to, float seconds) {
    return Change(Anchored(object), to, seconds, kY);
}
Tween MoveLocal(const Ref<Object>& object, Vec2 to, float seconds) { return Change(Local(object), to, seconds); }
Tween MoveLocalX(const Ref<Object>& object, float to, float seconds) { return Change(Local(object), to, seconds, kX); }
Tween MoveLocalY(const Ref<Object>& object, float to, float seconds) { return Change(Local(object), to, seconds, kY); }
Tween MoveWorld(const Ref<Object>& object, Vec2 to, float seconds) { return Change(InWorld(object), to, seconds); }
Tween MoveWorldX(const Ref<Object>& object, float to, float seconds) {
    return Change(InWorld(object), to, seconds, kX);
}
Tween MoveWorldY(const Ref<Object>& object, float to, float seconds) {
    return Change(InWorld(object), to, seconds, kY);
}

// Each hop is the parabola 4h(1 - h), which is 1 at its middle: with 2 jumps and a height of 20,
// progress 0.25 is the top of the first, 20 up. At progress 1 the fraction is 0, so it lands on
// the end itself. Fewer than 1 jump counts as 1. It sets the whole local position, so it does not
// mix with other tweens of it.
Tween JumpLocal(const Ref<Object>& object, Vec2 to, float height, int jumps, float seconds) {
    const auto prepare = [=](bool relative) -> Apply {
        const Vec2 from = object->LocalPosition();
        const Vec2 end = relative ? from + to : to;
        return [=](float progress) {
            const float hop = glm::fract(progress * static_cast<float>(std::max(1, jumps)));
            object->SetLocalPosition(glm::mix(from, end, progress) + Vec2(0, height * 4 * hop * (1 - hop)));
        };
    };
    return Start(object, seconds, prepare).SetEase(Ease::Linear);
}

Tween PathLocal(const Ref<Object>& object, List<Vec2> points, float seconds) {
    return Start(object, seconds, [=](bool relative) {
        List<Vec2> path{object->LocalPosition()};
        // Relative points all count from the start, not from one another: from (10, 0), the point
        // (5, 5) means (15, 5).
        for (const Vec2 point : points) path.push_back(relative ? path.front() + point : point);
        return Following(object, path);
    });
}

Tween Scale(const Ref<Object>& object, Vec2 to, float seconds) { return Change(ScaleOf(object), to, seconds); }
Tween Scale(const Ref<Object>& object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
Tween ScaleX(const Ref<Object>& object, float to, float seconds) { return Change(ScaleOf(object), to, seconds, kX); }
Tween ScaleY(const Ref<Object>& object, float to, float seconds) { return Change(ScaleOf(object), to, seconds, kY); }

Tween SizeDelta(const Ref<Object>& object, Vec2 to, float seconds) {
    return Change(PropertyOf(object, "size", &Object::SizeDelta, &Object::SetSizeDelta), to, seconds);
}

Tween Rotate(const Ref<Object>& object, float degrees, float seconds, Turn turn) {
    return Turning(object, Widen(degrees), kZ, seconds, turn);
}

Tween Rotate(const Ref<Object>& object, Vec3 degrees, float seconds, Turn turn) {
    return Turning(object, Widen(degrees), kAll, seconds, turn);
}

// Over half a second x makes 6.5 swings and y 4.5.
Tween Shake(const Ref<Object>& object, Vec2 reach, float seconds) {
    return Swing(Anchored(object), Widen(reach), kShakeRate, seconds);
}

Tween PunchAngle(const Ref<Object>& object, float degrees, float seconds) {
    return Swing(RotationOf(object), {0, 0, degrees, 0}, kPunchRate, seconds);
}

Tween PunchScale(const Ref<Object>& object, float amount, float seconds) {
    return Swing(ScaleOf(object), Widen(amount), kPunchRate, seconds);
}

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return Change(ColorOf(graphic), alpha, seconds, kAlpha);
}

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return Change(PropertyOf(group, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha), alpha, seconds);
}

// Changes alpha as well, so a Fade of the same graphic at the same time competes with it for that
// part.
Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds) { return Change(ColorOf(graphic), to, seconds); }

Tween Fill(const Ref<Image>& image, float amount, float seconds) {
    return Change(PropertyOf(image, "fill", &Image::FillAmount, &Image::SetFillAmount), amount, seconds);
}

Tween TypeText(const Ref<Text>& text, std::string content, float seconds) {
    return Typing(text, std::move(content), seconds, false);
}

Tween ScrambleText(const Ref<Text>& text, std::string content, float seconds) {
    return Typing(text, std::move(content), seconds, true);
}

// The parameter doubles as the property's name, which keeps apart the sums of two parameters of
// one material. Of the four equal parts only x is written back.
Tween MaterialFloat(const Ref<Tracked>& owner, const Shared<Material>& material, std::string parameter, float to,
                    float seconds) {
    const Property property{material.Get(), parameter, [=] { return Widen(material->GetFloat(parameter)); },
                            [=](Vec4 value) { material->SetFloat(parameter, value.x); }};
    return Start(property.target, owner, seconds, Towards(property, Widen(to), kAll));
}

Tween Float(const Ref<Tracked>& target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is the number given, not one read from the target. When relative, `to` is counted
    // from it: from 2 to 3 runs from 2 to 5.
    return Start(target, seconds, [=](bool relative) -> Apply {
        return [=](float progress) { set(std::lerp(from, relative ? from + to : to, progress)); };
    });
}

// Added while still empty. The system leaves a run alone in the frame in which it was set going,
// which gives the caller the rest of that frame to fill it.
Sequence NewSequence(const Ref<Tracked>& owner) {
    const auto run = std::make_shared<SequenceRun>(owner);
    PerWorld<TweenSystem>().Add(run);
    return Sequence(run);
}

// Tweens that a handler starts on the way are not in the list and go on running.
void Complete(const Ref<Tracked>& target) {
    for (const auto& run : RunsOf(target)) Tween(run).Complete();
}

void Complete(const Shared<Material>& target) { Complete(Ref<Tracked>(target.Get())); }

void Kill(const Ref<Tracked>& target) {
    for (const auto& run : RunsOf(target)) run->Kill();
}

void Kill(const Shared<Material>& target) { Kill(Ref<Tracked>(target.Get())); }

// A living tween is not enough: one without autoKill stays in the list after its end.
bool IsTweening(const Ref<Tracked>& target) {
    return std::ranges::any_of(RunsOf(target), [](const auto& run) { return Tween(run).IsPlaying(); });
}

std::vector<const Tracked*> EndingGoing() { return PerWorld<TweenSystem>().EndingGoing(); }

}  // namespace Quenby::Tweens
