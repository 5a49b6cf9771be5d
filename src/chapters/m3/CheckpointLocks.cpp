/*
 * Two locks that compare an entry with a key as taps come in. RightDoll flips its own limbs and
 * works through a list of patterns, lighting one lamp for each. GreenSuitcase is fed by separate
 * sticker components: a GreenSuitcaseButton works out the tapped quarter and sends it through a
 * shared event, which the suitcase hears while it is enabled.
 */
#include "chapters/m3/CheckpointLocks.h"

#include "core/config/Names.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/scene/GameBase.h"

namespace Quenby {
namespace {

constexpr float kLightTime = 0.1f;

// Fetched through PerWorld, so the stickers and the suitcase meet on an event that belongs to
// their world and not to the whole process.
struct SharedEvents {
    Event<int, int> suitcase;
};

}  // namespace

void RightDoll::Describe(Class<RightDoll, LockBase>& c) {
    c.Field("m_PreCondition", &RightDoll::m_PreCondition)
        .Field("m_PreConditionChat", &RightDoll::m_PreConditionChat, Names::Paragraph)
        .Field("key", &RightDoll::key)
        .Field("myKey", &RightDoll::myKey)
        .Field("m_Limbs", &RightDoll::m_Limbs)
        .Field("m_Lights", &RightDoll::m_Lights);
}

void RightDoll::Btn_TriggerClick(int limb) {
    if (!IsDo(m_PreCondition)) return StartChat(m_PreConditionChat, {}, false);
    const int limbs = myKey.Count();
    // Flipping limb 2 of four from 0 to 1 shows picture 2 + 4 = 6 and hides picture 2; flipping it
    // back does the reverse.
    myKey[limb] = 1 - myKey[limb];
    m_Limbs[limb + limbs * myKey[limb]]->GetObject().SetActive(true);
    m_Limbs[limb + limbs * (1 - myKey[limb])]->GetObject().SetActive(false);
    // The count is tested first, to keep the index inside key once the patterns are used up. With
    // the default key, {1, 0, 0, 1} takes two flips from the start, and {0, 1, 1, 0} then takes
    // all four.
    if (m_SuccessCount >= key.Count() || myKey != key[m_SuccessCount]) return;

    SetCanUITouch(false);
    // The count rises here and not when the fade ends, so PatternLit already sees the new value.
    // Touch stays off until then, which keeps a tap from changing the limbs during the fade.
    Tweens::Tint(m_Lights[m_SuccessCount++], Color{1, 1, 1, 1}, kLightTime).OnComplete({this, &RightDoll::PatternLit});
}

void RightDoll::PatternLit() {
    SetCanUITouch(true);
    if (m_SuccessCount < key.Count()) return;
    for (const Ref<Image>& light : m_Lights) light->SetColor(Color{0, 0, 0, 0});
    LockOpen();
}

void GreenSuitcase::Describe(Class<GreenSuitcase, LockBase>& c) {
    c.Field("key", &GreenSuitcase::key).Field("myKey", &GreenSuitcase::myKey);
}

void GreenSuitcase::OnEnable() {
    LockBase::OnEnable();
    GreenSuitcaseButton::onClickTriggers().AddListener({this, &GreenSuitcase::CheckCorrect});
}

void GreenSuitcase::OnDisable() {
    GreenSuitcaseButton::onClickTriggers().RemoveListeners(this);
    LockBase::OnDisable();
}

void GreenSuitcase::CheckCorrect(int sticker, int quarter) {
    // The number comes from a sticker's place in the hierarchy, so it is checked against the list
    // before it is used as an index.
    if (!AcceptsInput() || sticker < 0 || sticker >= myKey.Count()) return;
    myKey[sticker] = quarter;
    if (myKey == key) LockOpen();
}

void GreenSuitcaseButton::Describe(Class<GreenSuitcaseButton, Component>& c) {
    c.Field("m_Offset", &GreenSuitcaseButton::m_Offset)
        .Field("m_SoundName", &GreenSuitcaseButton::m_SoundName, Names::Sound);
}

Event<int, int>& GreenSuitcaseButton::onClickTriggers() { return PerWorld<SharedEvents>().suitcase; }

void GreenSuitcaseButton::Awake() {
    m_Shadow = &GetObject().Child(0);
    m_ShadowImage = m_Shadow->Get<CanvasGroup>();
    m_StartPos = m_Shadow->LocalPosition();
    // This number is the sticker's index in the suitcase's key, so the order of the siblings in
    // the scene is part of the puzzle.
    m_SiblingIndex = GetObject().SiblingIndex();
}

void GreenSuitcaseButton::OnDisable() {
    m_Shadow->SetLocalPosition(m_StartPos);
    Set_isShow(false);
}

bool GreenSuitcaseButton::m_isShow() const { return m_ShadowImage->Alpha() != 0; }
void GreenSuitcaseButton::Set_isShow(bool shown) const { m_ShadowImage->SetAlpha(shown ? 1 : 0); }

// The signs alone decide: (-3, 5) gives 0, (3, 5) gives 1, (-3, -5) gives 2 and (3, -5) gives 3.
// Zero counts as right and upper, so the centre, and a point within kLeast of it, gives 1.
int GreenSuitcaseButton::QuarterOf(Vec2 local) {
    constexpr float kLeast = 1e-5f;
    const Vec2 d = glm::length(local) <= kLeast ? Vec2{0} : glm::normalize(local);
    if (d.x < 0) return d.y < 0 ? 2 : 0;
    return d.y < 0 ? 3 : 1;
}

void GreenSuitcaseButton::OnPointerClick(const PointerEvent& event) {
    const Object& sticker = GetObject();
    const int quarter =
        QuarterOf(sticker.ScreenToLocal(event.position) - sticker.ScreenToLocal(sticker.ScreenCenter()));
    const float offset = static_cast<float>(m_Offset);
    // Odd quarters lie to the right, and 2 and 3 lie below. With m_Offset at 90, quarter 3 shifts
    // by (90, -90), counted from m_StartPos so that taps do not add up.
    const Vec2 shift{quarter % 2 == 1 ? offset : 0, quarter >= 2 ? -offset : 0};
    m_Shadow->SetLocalPosition(m_StartPos + shift);
    GameBase::PlayEffectIfSet(m_SoundName);
    onClickTriggers().Invoke(m_SiblingIndex, quarter);
    Set_isShow(true);
}

}  // namespace Quenby
