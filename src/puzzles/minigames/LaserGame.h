#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"
#include "puzzles/minigames/LaserRules.h"

namespace Quenby {

/// Mirrors to be set on a grid so that a beam crosses every signal point, which lifts a barrier, and reaches a ruby.
class LaserGame : public LockBase {
public:
    static void Describe(Class<LaserGame, LockBase>& c);

    /// Raised by the restart button, for the mirrors.
    static Event<>& m_onReset();

    /// Switches the beam on after a moment: for the operation that places the ruby.
    void Btn_StartGame();
    void Btn_ReStart();
    /// Traces the beam anew and shows it.
    void ReEmittingLight();

    Laser::Course Course() const;

    /// The emitter, and the way it points.
    Ref<Object> m_StartPoint;
    Vec2 m_Dir{1, 0};
    /// Each has a trigger collider.
    Images m_SignalPoints;
    /// Dark and lit.
    List<Shared<Sprite>> m_PointSprites;
    /// The beam's segments: filled images with their pivots at their left ends. The beam ends when they run out.
    Images m_Lights;
    /// The barrier, with a collider.
    Ref<Image> m_LightBlock;
    /// Once it is done, the beam comes on by itself. The ruby's collider should be inactive until then.
    Ref<OperationBase> m_SetRuby;
    /// Templates may set it; nothing reads it.
    float m_DefalutLength = 0;

protected:
    void CloseInit() override;
    void OnEnable() override;
    void OnDisable() override { DisEnable(); }
    void Start() override;

private:
    void DisEnable();
    void StartGame();
    void ShowLight(Image& light, const Laser::Segment& segment) const;
    void ShowPoint(Image& point, bool isLit) const;
    void ShowBlock() const { SetBarrier(true); }
    void HideBlock() const { SetBarrier(false); }
    void SetBarrier(bool stands) const;
    void ResetAllLight() const;
    void ResetAllSignalPoint() const;

    Ref<Collider> m_LightBlockColl;
    /// The beam was due while the close-up was shut, when there was nothing for it to meet.
    bool m_IsBeamOwed = false;
};

/// A mirror of LaserGame. It stays put during a drag while markers show what is going on, and jumps at the drop.
class LaserBox : public Component,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public PuzzleControl {
public:
    static void Describe(Class<LaserBox, Component>& c);

    /// Raised after a drop, for the game.
    static Event<>& m_ReStart();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void ResetColorBox();
    /// Back to where the template has it.
    void ResetBox();

    /// The markers, which take no hits: under the pointer, at the mirror's place, and on the cell it will drop into.
    Ref<CanvasGroup> m_WhiteBox, m_RedBox, m_BlueBox;

protected:
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void LetGo();

    Ref<Image> m_Image;
    /// Anchored, since the close-up moves as a whole.
    Vec2 m_StartPos{0};
    /// The last cell that a drag has passed over, this one or an earlier.
    Ref<Object> m_Drop;
    bool m_IsHeld = false;
};

}  // namespace Quenby
