#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Two rows of paints, which are the triggers. A tap gives a cell the palette's next colour, and each column shows the
/// mix of its two; it opens when every mix is the wanted one.
class LockColorBox : public LockBase {
public:
    /// Two places in the palette.
    struct NeedColor {
        static void Describe(Class<NeedColor>& c) { c.Field("a", &NeedColor::a).Field("b", &NeedColor::b); }

        int a = 0, b = 0;
    };

    static void Describe(Class<LockColorBox, LockBase>& c);

    void Btn_TriggerClick(int cell) override;

    /// The palette.
    List<Color> m_SelectColors;
    /// For each column, what makes its mix.
    List<NeedColor> m_Key;
    int m_Col = 0;
    Images m_MixImgs;
    /// A key without which the box is dead, and what a tap plays until then.
    std::string m_Pre, m_ChatID;
    /// Each cell's place in the palette.
    List<int> m_ColorIndex;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    Color Mix(int a, int b) const;
    void ShowColumn(int column);
    bool IsRight() const;

    /// The wanted mixes.
    List<Color> m_MixColors;
};

}  // namespace Quenby
