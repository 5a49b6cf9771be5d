#include "phone/hints/ComponentSkip.h"

#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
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

namespace {

/// Whether `a` is drawn after `b`, and so lies over it where they meet. Neither may contain the other.
bool DrawnAfter(const Object& a, const Object& b) {
    List<const Object*> pathA, pathB;
    for (const Object* o = &a; o; o = o->Parent().Get()) pathA.push_back(o);
    for (const Object* o = &b; o; o = o->Parent().Get()) pathB.push_back(o);
    // Walk down from the top together until the two paths part: their sibling order there decides.
    auto ia = pathA.rbegin(), ib = pathB.rbegin();
    while (ia != pathA.rend() && ib != pathB.rend() && *ia == *ib) ++ia, ++ib;
    if (ia == pathA.rend() || ib == pathB.rend()) return false;
    if ((*ia)->Parent() != (*ib)->Parent()) return false;  // different roots of the scene
    return (*ia)->SiblingIndex() > (*ib)->SiblingIndex();
}

}  // namespace

bool ComponentSkip::IsCoveredInItsCloseUp() const {
    if (!m_Lock) return false;
    const Object& panel = GetObject();
    const Object& closeUp = m_Lock->GetObject();
    List<Ref<Object>> buttons{&GetObject()};
    for (const Ref<Object>& child : panel.Children()) {
        if (child->Get<Button>()) buttons.push_back(child);
    }
    // Something of the lock's own close-up over a button (a cover that says the lock is not ready yet) takes its
    // taps. Windows and blockers above the close-up do not count: they come and go, and the panel stays.
    for (const Ref<Object>& button : buttons) {
        for (const Ref<Object>& hit : EventSystem::RaycastAll(button->ScreenCenter())) {
            if (hit->IsWithin(panel) || !hit->IsWithin(closeUp)) continue;
            if (DrawnAfter(*hit, panel)) return true;
        }
    }
    return false;
}

void ComponentSkip::Update() {
    if (m_Lock && !m_Lock->AcceptsInput()) {
        GetObject().SetActive(false);
        return;
    }
    // A panel whose buttons could not be reached is not shown: a player sees Skip and Rules only when they work.
    const bool covered = IsCoveredInItsCloseUp();
    CanvasGroup& group = GetObject().GetOrAdd<CanvasGroup>();
    group.SetAlpha(covered ? 0.f : 1.f);
    group.SetInteractable(!covered);
    group.SetBlocksRaycasts(!covered);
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
