/*
 * Adds to the shared pad an extra object that is hidden before the pad closes, and a pause in
 * which a wrong code stays visible in another colour.
 */
#include "chapters/m1/locks/CodePads.h"

namespace Quenby {

void LockDocument::Describe(Class<LockDocument, LockComputer>& c) {
    c.Field("m_PasswordBox", &LockDocument::m_PasswordBox);
}

void LockDocument::Close() {
    m_PasswordBox->SetActive(false);
    LockComputer::Close();
}

void LockPhone2::CloseInit() {
    // Only the first cell is asked, and its colour later goes back to every cell, so all cells
    // should start out alike.
    m_OriginColor = m_Texts.front()->GetColor();
    CodePad::CloseInit();
}

void LockPhone2::OnWrong() {
    if (!IsChangeColor) return EmptyEntry();
    RayCastImages(m_Triggers, false);
    ColorCells(m_ChangeColor);
    After(m_WaitTime, [this] { Wait(); });
}

void LockPhone2::Wait() {
    EmptyEntry();
    ColorCells(m_OriginColor);
    // The triggers revive only if the lock still accepts input when the pause ends.
    RayCastImages(m_Triggers, AcceptsInput());
}

Routine LockPhone2::Wait(float t) {
    co_await Seconds{t};
    Wait();
    ColorCells(Color::Black());
}

void LockPhone2::ColorCells(Color color) const {
    for (const Ref<Text>& cell : m_Texts) cell->SetColor(color);
}

}  // namespace Quenby
