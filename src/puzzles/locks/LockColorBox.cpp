/*
 * Runs a paint-mixing grid in which m_ColorIndex holds the palette place of each cell in two rows.
 * CloseInit fills it, works out the wanted mixes from m_Key and draws the columns; a tap advances
 * one cell, redraws its column and compares the mixes. OpenInit draws the wanted mixes directly.
 */
#include "puzzles/locks/LockColorBox.h"

#include "core/audio/SoundManager.h"
#include "puzzles/locks/LockParts.h"
#include "puzzles/locks/WheelLock.h"

namespace Quenby {
namespace {

constexpr float kPause = 0.5f;

std::string ColorText(Color color) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace

void LockColorBox::Describe(Class<LockColorBox, LockBase>& c) {
    c.Field("m_SelectColors", &LockColorBox::m_SelectColors)
        .Field("m_Key", &LockColorBox::m_Key)
        .Field("m_Col", &LockColorBox::m_Col)
        .Field("m_MixImgs", &LockColorBox::m_MixImgs)
        .Field("m_Pre", &LockColorBox::m_Pre)
        .Field("m_ChatID", &LockColorBox::m_ChatID, Names::Paragraph);
}

// The order does not matter and a colour with itself is itself, both exactly, so mixes can be compared with ==.
Color LockColorBox::Mix(int a, int b) const {
    const Color x = m_SelectColors[a], y = m_SelectColors[b];
    return {(x.r + y.r) / 2, (x.g + y.g) / 2, (x.b + y.b) / 2, (x.a + y.a) / 2};
}

void LockColorBox::CloseInit() {
    RequirePositive(m_Col, "m_Col");
    m_ColorIndex.clear();
    // With m_Col 3 the six cells get 0, 1, 2, 0, 1, 2: both rows start alike, so each column first
    // shows an unmixed colour. The palette needs at least m_Col colours.
    for (int cell = 0; cell < m_Triggers.Count(); ++cell) m_ColorIndex.push_back(cell % m_Col);
    m_MixColors.clear();
    for (int column = 0; column < m_Col; ++column) {
        m_MixColors.push_back(Mix(m_Key[column].a, m_Key[column].b));
        ShowColumn(column);
    }
    LockBase::CloseInit();
}

void LockColorBox::OpenInit() {
    for (int column = 0; column < m_Col; ++column) m_MixImgs[column]->SetColor(Mix(m_Key[column].a, m_Key[column].b));
    DisableTriggers();
    LockBase::OpenInit();
}

void LockColorBox::ShowColumn(int column) {
    for (const int cell : {column, column + m_Col}) m_Triggers[cell]->SetColor(m_SelectColors[m_ColorIndex[cell]]);
    m_MixImgs[column]->SetColor(Mix(m_ColorIndex[column], m_ColorIndex[column + m_Col]));
}

void LockColorBox::Btn_TriggerClick(int cell) {
    // An empty m_Pre counts as not missing, so such a box works from the start.
    if (IsMissing(m_Pre)) return StartChatIfSet(m_ChatID);
    SoundManager::PlayBtnClick();
    m_ColorIndex[cell] = NextValue(m_ColorIndex[cell], m_SelectColors.Count());
    // Both rows map to the same column: with m_Col 3, cells 1 and 4 give column 1.
    ShowColumn(cell % m_Col);
    if (!IsRight()) return;
    DisableTriggers();
    OpenAfter(kPause);
}

bool LockColorBox::IsRight() const {
    for (int column = 0; column < m_Col; ++column) {
        // Read back from the picture, so ShowColumn has to run before this test.
        const Color mix = m_MixImgs[column]->GetColor();
        LogInfo(" 1111{}  :  {}", ColorText(mix), ColorText(m_MixColors[column]));
        if (mix != m_MixColors[column]) return false;
    }
    return true;
}

}  // namespace Quenby
