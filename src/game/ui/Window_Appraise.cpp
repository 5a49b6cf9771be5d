/*
 * Lets the player pick a number of stars and settles the pick on confirmation. The pick lives in
 * m_Level, which opening resets to zero and a star press overwrites. Confirming reads it to
 * refuse, to go to the store before the delayed thanks, or to thank at once, and then records the
 * rating.
 */
#include "game/ui/Window_Appraise.h"

#include "core/lib/EventCenter.h"
#include "core/lib/Extension.h"
#include "core/save/DataMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/Window_Main.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "sdk/rating/JumpManager.h"

namespace Quenby {
namespace {

constexpr int kGoodRating = 3;
/// Long enough for the store's page to have come up.
constexpr float kThanksDelay = 4;

void Thank() { Window_CW::OpenWindow()->ShowThxGold(); }

}  // namespace

void Window_Appraise::Describe(Class<Window_Appraise, WindowBase>& c) {
    c.Field("m_Yes", &Window_Appraise::m_Yes)
        .Field("m_Cancel", &Window_Appraise::m_Cancel)
        .Field("m_Context", &Window_Appraise::m_Context)
        .Field("m_Starts", &Window_Appraise::m_Starts)
        .Method("Btn_Appraise", &Window_Appraise::Btn_Appraise)
        .Method("Btn_confirm", &Window_Appraise::Btn_confirm)
        .Method("Btn_Cancel", &Window_Appraise::Btn_Cancel);
}

void Window_Appraise::Open() {
    WindowBase::Open();
    SetText(m_Context, "671");
    SetText(m_Yes, "151");
    SetText(m_Cancel, "152");
    Btn_Appraise(0);
}

void Window_Appraise::Btn_Appraise(int num) {
    m_Level = num;
    for (int star = 0; star < m_Starts.Count(); ++star) {
        // With num = 3, stars 0, 1 and 2 turn white and the rest turn clear; 0 clears them all.
        m_Starts[star]->SetColor(star < m_Level ? Color::White() : Color::Clear());
    }
}

void Window_Appraise::Btn_confirm() {
    // With no star picked this window stays open and nothing is recorded.
    if (m_Level == 0) return Window_CW::OpenWindow()->ShowNoAppraise();

    Close();
    if (m_Level >= kGoodRating) {
        JumpManager::Dz();
        After(kThanksDelay, &Thank);
    } else {
        Thank();
    }
    // Set before the event goes out, so that a listener that reads the flag finds it already true.
    DataMgr::SetIsAppraise(true);
    if (const auto hud = WindowManager::Instance().FindWindow<Window_Main>(WindowName::Window_Main)) hud->RefreGold();
    EventCenter::SendEvent("RefreStore");
}

}  // namespace Quenby
