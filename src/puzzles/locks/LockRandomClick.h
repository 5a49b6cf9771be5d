#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Tiles with a hidden order, drawn anew at each set-up and found by trial: a wrong tap puts all lights out.
class LockRandomClick : public LockBase {
public:
    static void Describe(Class<LockRandomClick, LockBase>& c);

    void Btn_TriggerClick(int tile) override;
    void ReStart();
    void Btn_ReStart();

    /// Hints, which play while no tile is lit.
    Objects m_Anims;
    /// The two lights of each tile.
    Images m_EffectImgs, m_BgEffectImgs;
    /// The order starts with m_FirstPassWord.
    bool isFix = false;
    int m_FirstPassWord = 0;
    /// The order, and the taps so far.
    List<int> m_Key, m_MyKey;
    int CurrentIndex = 0;

protected:
    void CloseInit() override;
    /// Every tile lit.
    void ShowSolved() override { SetLights(Color::White()); }

private:
    void DrawOrder();
    void PlayHints();
    void SetLights(Color color);
};

}  // namespace Quenby
