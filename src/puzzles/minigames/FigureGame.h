#pragma once

#include <array>

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A limb that turns about its joint to point at the pointer.
class DragFigure : public DragBase {
public:
    static void Describe(Class<DragFigure, DragBase>& c);

    void OnBeginDrag(const PointerEvent& event) override {}
    void OnDrag(const PointerEvent& event) override;
    void ReInitPos() { GetObject().SetAngle(0); }
    /// Its angle, from 0 to 360.
    float Result() const;
    /// The angle that it takes when the pointer lies in that direction from the joint.
    float AngleTowards(Vec2 direction) const;

    /// How far it turns from its rest, counter-clockwise.
    float MinRotateLimit = -180, MaxRotateLimit = 180;
    /// The joint, in the parent's space, and the direction of the limb at rest.
    Vec2 m_Origin{0}, m_StandardAxis{1, 0};
    /// For a limb that swings through the left: directions then count from 0 to 360, and jump on the right instead.
    bool isleft = false;
};

/// Two figures to be put through a series of poses, each confirmed with a button. A wrong pose starts it over.
class FigureGame : public LockBase {
public:
    using Limbs = List<Ref<DragFigure>>;

    /// One pose of one figure.
    struct FigureKey {
        static void Describe(Class<FigureKey>& c);

        /// In the order of a figure's limbs.
        std::array<float, 4> Angles() const { return {leftHand, rightHand, leftFoot, RightFoot}; }

        float leftHand = 0, rightHand = 0, leftFoot = 0, RightFoot = 0;
    };

    static void Describe(Class<FigureGame, LockBase>& c);

    /// The confirm button.
    void InputKey();
    void ReStart();
    void Btn_ReStart();
    /// Whether two angles are within `range` of each other, by the shorter way round the circle.
    static bool In360(float angle, float key, float range) { return std::abs(DeltaAngle(angle, key)) <= range; }

    /// The degrees by which a limb may be off.
    float range = 10;
    /// Left hand, right hand, left foot, right foot; any more are not judged.
    Limbs RedFigure, GreenFigure;
    List<FigureKey> m_RedFigureKey, m_GreenFigureKey;
    /// A lamp for each pose.
    Images m_Light;
    /// The pose that is asked for.
    int m_currentIndex = 0;

protected:
    /// The figures stand in the last pose, as they did when it was solved: exactly, so that the look once solved does
    /// not depend on how near the player came.
    void ShowSolved() override;

private:
    bool Holds(const Limbs& figure, const FigureKey& pose) const;
    void FadeLamp(int pose, float alpha) const;
};

}  // namespace Quenby
