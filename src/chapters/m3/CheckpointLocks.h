#pragma once

// The old line's two body puzzles: the tin signalman's arms and legs, and the green suitcase's stickers.

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class CanvasGroup;

/// The tin signalman. Each limb is up or down; the lock opens after three patterns, shown one after another.
/// Limbs stay where they are between patterns, so each one is made out of the last.
class RightDoll : public LockBase {
public:
    static void Describe(Class<RightDoll, LockBase>& c);

    void Btn_TriggerClick(int limb) override;

    /// Until this key is done, a tap only plays the paragraph, as often as it is tapped.
    std::string m_PreCondition = "M3_9_Set_小镜子";
    std::string m_PreConditionChat = "B4561";
    /// Four entries of 0 or 1 each, matched in order.
    List<List<int>> key{{{1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 1, 1}}};
    List<int> myKey{{0, 0, 0, 0}};
    /// Limb i is shown down at i and up at i + 4.
    Images m_Limbs;
    /// One for each pattern, lit as it is made.
    Images m_Lights;
    int m_SuccessCount = 0;

private:
    void PatternLit();
};

/// A suitcase with four stickers, each torn at one corner. Tapping a sticker chooses the quarter that was tapped.
class GreenSuitcase : public LockBase {
public:
    static void Describe(Class<GreenSuitcase, LockBase>& c);

    /// The quarter of each sticker: 0 upper left, 1 upper right, 2 lower left, 3 lower right.
    List<int> key{{0, 1, 2, 3}};
    List<int> myKey{{0, 0, 0, 0}};

    void CheckCorrect(int sticker, int quarter);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// One of the suitcase's stickers. A shadow shows the quarter last tapped.
class GreenSuitcaseButton : public Component, public PointerClickHandler, public PuzzleControl {
public:
    static void Describe(Class<GreenSuitcaseButton, Component>& c);
    /// Every sticker reports here: its number among its siblings, and the quarter.
    static Event<int, int>& onClickTriggers();

    void OnPointerClick(const PointerEvent& event) override;

    bool m_isShow() const;
    void Set_isShow(bool shown) const;

    Ref<Object> m_Shadow;
    Ref<CanvasGroup> m_ShadowImage;
    /// How far the shadow moves to a quarter on the right or below.
    int m_Offset = 90;
    /// Played on every tap: the torn corner being pressed down.
    std::string m_SoundName;
    Vec2 m_StartPos{0};
    int m_SiblingIndex = 0;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// The quarter of a point in the sticker's own space, from its centre.
    static int QuarterOf(Vec2 local);
};

}  // namespace Quenby
