#pragma once

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"
#include "puzzles/locks/rules/EscapeFloor.h"

namespace Quenby {

/// A tile that is touched by a press, or by sliding onto it from a tile that was pressed.
class M1_2GameBtn : public Component,
                    public PointerDownHandler,
                    public PointerEnterHandler,
                    public PointerUpHandler,
                    public PuzzleControl {
public:
    static void Describe(Class<M1_2GameBtn, Component>& c) { c.Field("PointEner", &M1_2GameBtn::PointEner); }

    /// One flag for all tiles.
    static bool& isPress();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { isPress() = false; }

    Event<> PointEner;
};

/// The stairway floor: touch every safe tile; an unsafe one costs a life, and the last life all that was found.
/// It makes its tiles from the template "EscapeButton", under its child "Panel".
class LockEscape : public LockBase {
public:
    static void Describe(Class<LockEscape, LockBase>& c);

    void Btn_TriggerClick(int tile) override;
    /// A fresh floor and all lives.
    void PasswordInit();
    void ReStart();
    void Btn_ReStart();

    int m_MaxLife = 0;
    int m_Life = 0;
    /// One for each life.
    Images m_LifeImg;
    std::string m_FalutSound;
    EscapeFloor m_Floor;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    void MakeTiles();
    void ClearTiles();
    void LightTiles();
    void LoseLife(int tile);

    /// Green and yellow, lit and unlit.
    Shared<Sprite> ButtonOnImg1, ButtonOffImg1, ButtonOnImg2, ButtonOffImg2;
    Shared<Sprite> CrossImg;
    Images m_Crosses;
};

}  // namespace Quenby
