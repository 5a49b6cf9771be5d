/*
 * Fills a Text from its language key on enabling, on attaching and whenever kRefreshLanguage is
 * sent.
 */
#include "core/localization/LanguageText.h"

#include "core/config/Names.h"
#include "core/lib/EventCenter.h"
#include "core/localization/LanguageManager.h"
#include "engine/ui/Text.h"

namespace Quenby {

void LanguageText::Describe(Class<LanguageText, Component>& c) {
    c.Field("m_LanguageKey", &LanguageText::m_LanguageKey, Names::Text);
}

void LanguageText::Attach() {
    // LocalizedText attaches in Awake and again in Start; the test keeps it from subscribing
    // twice.
    if (!m_Text) {
        m_Text = Get<Text>();
        if (m_Text) EventCenter::AddEvent(this, kRefreshLanguage, {this, &LanguageText::Refresh});
    }
    Refresh();
}

void LanguageText::OnDestroy() { EventCenter::RemoveEvent(this); }

void LanguageText::Refresh() {
    // OnEnable can come before Attach, when there is no Text yet.
    if (m_Text) m_Text->SetText(LanguageManager::GetText(m_LanguageKey));
}

void LocalizedText::Describe(Class<LocalizedText, LanguageText>& c) {
    c.Field("id", &LocalizedText::m_LanguageKey, Names::Text);
}

}  // namespace Quenby
