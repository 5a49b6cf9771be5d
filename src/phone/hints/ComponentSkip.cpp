#include "phone/hints/ComponentSkip.h"

#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "game/ui/Window_CW.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

void ComponentSkip::Describe(Class<ComponentSkip, Component>& c) {
    c.Field("m_Text", &ComponentSkip::m_Text)
        .Field("m_Text2", &ComponentSkip::m_Text2)
        .Field("m_Text3", &ComponentSkip::m_Text3)
        .Field("m_Lock", &ComponentSkip::m_Lock)
        .Field("m_NeedPreOperation", &ComponentSkip::m_NeedPreOperation)
        .Field("SkipID", &ComponentSkip::SkipID)
        .Field("RuleID", &ComponentSkip::RuleID, Names::Text)
        .Method("Btn_Skip", &ComponentSkip::Btn_Skip)
        .Method("Btn_GameRule", &ComponentSkip::Btn_GameRule);
}

void ComponentSkip::OnEnable() {
    m_Text->SetText(LanguageManager::GetText("120"));
    if (m_Text2) m_Text2->SetText(LanguageManager::GetText("122"));
    if (m_Text3) m_Text3->SetText(LanguageManager::GetText("172"));
}

void ComponentSkip::Update() {
    if (m_Lock && !m_Lock->AcceptsInput()) GetObject().SetActive(false);
}

void ComponentSkip::Btn_Skip() {
    SoundManager::PlayBtnClick();
    m_Lock->LockOpen();
    GetObject().SetActive(false);
}

void ComponentSkip::Btn_GameRule() {
    SoundManager::PlayBtnClick();
    Window_CW::OpenWindow()->ShowGameRule(RuleID);
}

}  // namespace Quenby
