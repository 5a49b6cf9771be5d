#pragma once

#include "engine/anim/Curve.h"
#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class CameraGameDrag2;

/// A picture to be made sharp and true in colour with two sliders. Its material has "_Saturation" and "_BlurRadius".
class CameraGame : public LockBase {
public:
    static void Describe(Class<CameraGame, LockBase>& c);

    void ChangeSaturation(float value) { SetValues(value, m_Blur); }
    void ChangeBlur(float value) { SetValues(m_Saturation, value); }
    void CheckVictory();
    void ReStart();
    void Btn_ReStart();

    CameraGameDrag2& SaturationSlider() const;
    CameraGameDrag2& BlurSlider() const;

    float m_Saturation = 0, m_Blur = 0;
    /// The handles, each with a CameraGameDrag2.
    Ref<Image> m_SaturationTrigger, m_BlurTrigger;
    /// The picture, and optionally a second that shares its material.
    Ref<Image> m_Img, m_Img2;
    /// The handles start at the top whatever these say, so give them the sliders' top values.
    float m_InitSaturation = 0, m_InitBlur = 0;
    float m_SaturationKey = 0, m_BlurKey = 0;
    /// How far the blur may be from its key; and the least and the most saturation.
    float m_BlurErrorRange = 0;
    Vec2 m_SaturationErrorRange{0};
    /// Where the handles rest once it is solved: 0 is the bottom and 1 the top.
    float m_SaturationKeyTime = 0, m_BlurKeyTime = 0;
    /// Templates may set them; nothing reads them.
    Vec2 m_ClampSatura{0}, m_ClampBlur{0};
    std::string m_EndChatID;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    void PrepareParts();
    void SetValues(float saturation, float blur);
    void RefreMat() const;
    void ShowAnswer();
    void ReleaseHandles() const { RayCastImages({m_SaturationTrigger, m_BlurTrigger}, false); }

    Shared<Material> m_Mat;
    /// Anchored, since the close-up moves as a whole.
    Vec2 m_SaturationInitPos{0}, m_BlurInitPos{0};
};

/// What the slider and the knob share: a value that they announce, and a game that judges it when they are let go.
class CameraControl : public DragBase {
public:
    static void Describe(Class<CameraControl, DragBase>& c);

    void Init() override;
    void OnEndDrag(const PointerEvent& event) override { m_Game->CheckVictory(); }

    /// Takes x from the range t1 to t2 into the range s1 to s2.
    static float remap(float x, float t1, float t2, float s1, float s2) {
        return (x - t1) / (t2 - t1) * (s2 - s1) + s1;
    }

    /// The game around it, unless the template names one.
    Ref<CameraGame> m_Game;
    Event<float> m_Change;
    float m_Value = 0;
};

/// An upright slider.
class CameraGameDrag2 : public CameraControl {
public:
    static void Describe(Class<CameraGameDrag2, CameraControl>& c);

    void Init() override;
    void OnDrag(const PointerEvent& event) override;
    /// Puts the handle and its companion at a fraction of their ways, and announces nothing.
    void DragCompleted(float fraction);

    static float Get01Value(float x, float a, float b) { return remap(x, a, b, 0, 1); }
    float GetValueFCurve(float fraction) const { return m_Curve.Evaluate(fraction); }
    float ValueAt(float fraction) const;
    float HeightAt(float fraction) const { return glm::mix(m_MoveRange.x, m_MoveRange.y, fraction); }

    /// The handle's lowest and highest y, and the values there.
    Vec2 m_MoveRange{0, 1}, m_ValueRange{0, 1};
    /// Optional: something that moves in step with the handle, and its lowest and highest y.
    Ref<Object> m_MainRectTrans;
    Vec2 m_MainMoveRange{0};
    /// From the fraction to the value; without keys, the value range is spread evenly.
    Curve m_Curve;
    /// It does not move until this key is done.
    std::string m_PreOp;
    float keyValue = 0;
};

/// A knob, whose value goes with its angle. The template binds m_Change to the game.
class CameraGameDrag : public CameraControl {
public:
    static void Describe(Class<CameraGameDrag, CameraControl>& c);

    void Init() override;
    void OnBeginDrag(const PointerEvent& event) override { m_LastAngle = AngleToPointer(event); }
    void OnDrag(const PointerEvent& event) override;

    /// The values at 0 and at 360 degrees.
    Vec2 m_Range{0, 1};
    /// Templates may set them; nothing reads them.
    Vec2 m_Origin{0};
    float m_StandardAngle = 0;

private:
    float AngleToPointer(const PointerEvent& event) const {
        return AngleOf(PointerInParent(event) - m_trans->LocalPosition());
    }

    float m_LastAngle = 0;
};

}  // namespace Quenby
