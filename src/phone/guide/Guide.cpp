/*
 * Lays an overlay over the screen that takes pointer events and decides which of them go on to the
 * object beneath. The spotlight is armed with a target, a radius and a callback; a fitting tap or
 * a finished drag takes it down and then runs that callback, which may arm the next step. The
 * limiter works with a rectangle instead, and steps aside while its reminder plays.
 */
#include "phone/guide/Guide.h"

#include "core/localization/LanguageManager.h"
#include "engine/input/EventSystem.h"
#include "engine/tween/Tweens.h"
#include "game/story/Window_Chat.h"
#include "game/ui/OwnMaterial.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

// The hole starts at this radius and shrinks to the step's own, so the darkness closes in on the
// target.
constexpr float kWholeScreen = 1136;
constexpr float kStepTime = 0.5f;
constexpr Vec2 kFingerSwing{10, 10};

/// The second hit under the pointer, the first being the overlay.
Ref<Object> HitBeneath(const PointerEvent& event) {
    const List<Ref<Object>> hits = EventSystem::RaycastAll(event.position);
    return hits.HasIndex(1) ? hits[1] : nullptr;
}

/// False when nothing lies beneath.
bool PassClick(const PointerEvent& event) {
    const Ref<Object> beneath = HitBeneath(event);
    if (!beneath) return false;
    EventSystem::Send(*beneath, &PointerClickHandler::OnPointerClick, event);
    return true;
}

}  // namespace

void Guide::Describe(Class<Guide, GuideBase>& c) {
    c.Field("m_FingerTrans", &Guide::m_FingerTrans).Field("m_GuideBtnText", &Guide::m_GuideBtnText);
}

// Null while there is no UI root; the check keeps a caller during teardown from asking for an
// instance.
Ref<Guide> Guide::Current() { return UIRoot::Existing() ? UIRoot::Instance().m_Guide.As<Guide>() : nullptr; }

void Guide::Init() {
    m_Material = OwnMaterial(*Get<Image>());
    m_FingerImage = m_FingerTrans->Get<Image>();
}

void Guide::InitClick(float Pos_x, float Pos_y, float Radius, const std::string& OperationName, Action FinishCallBack,
                      int GuideType) {
    RefreLanguage();
    GetObject().SetAsLastSibling();
    m_OperationName = OperationName;
    m_TargetRadius = Radius;
    m_TargetPos = {Pos_x, Pos_y};
    m_GuideType = GuideType;
    m_FinishCallBack = std::move(FinishCallBack);
    GetObject().SetActive(true);

    // The last step's shrinking must stop first, or two tweens would write the same radius. Taps
    // are judged by m_TargetRadius from the start, not by the circle as it shrinks.
    Tweens::Kill(m_Material);
    m_Material->SetVector(HoleShader::kCentre, {Pos_x, Pos_y, 0, 0});
    m_Material->SetFloat(HoleShader::kRadius, kWholeScreen);
    Tweens::MaterialFloat(this, m_Material, HoleShader::kRadius, Radius, kStepTime);

    // The finger first travels to 10 units right and up of the target, and only then swings
    // between there and the target without end. Killing its tweens beforehand stops the swing of
    // the step before.
    const auto swing = [this] {
        Tweens::MoveAnchored(m_FingerTrans, m_TargetPos, kStepTime)
            .SetEase(Ease::Linear)
            .SetLoops(kEndless, LoopType::Yoyo);
    };
    m_FingerImage->SetColor({1, 1, 1, 1});
    Tweens::Kill(m_FingerTrans);
    Tweens::MoveAnchored(m_FingerTrans, m_TargetPos + kFingerSwing, kStepTime).OnComplete({this, swing});
}

void Guide::RefreLanguage() { m_GuideBtnText->SetText(LanguageManager::GetText("120")); }

// The order matters: the callback may call InitClick for the next step, so the overlay is hidden
// before it runs, not after. Taking the callback out of the member first leaves that member free
// for the new step's callback.
void Guide::Complete() {
    End();
    std::exchange(m_FinishCallBack, nullptr)();
}

void Guide::End() {
    Tweens::Kill(m_FingerTrans);
    m_Scroll = nullptr;
    GetObject().SetActive(false);
}

// The point is turned into the overlay's own space, where m_TargetPos is given; the rim itself
// counts as inside.
bool Guide::ChargeEventIn(float x, float y) const {
    return glm::distance(GetObject().ScreenToLocal({x, y}), m_TargetPos) <= m_TargetRadius;
}

void Guide::OnPointerClick(const PointerEvent& event) {
    // PassClick comes last because it sends the click. When nothing beneath is found, the step
    // stays armed.
    if (m_GuideType == kTapStep && ChargeEventIn(event.position.x, event.position.y) && PassClick(event)) Complete();
}

// Only the start of the drag has to lie in the hole; after that the scroll view gets the movement
// wherever the pointer goes.
void Guide::OnBeginDrag(const PointerEvent& event) {
    if (m_GuideType != kDragStep || !ChargeEventIn(event.position.x, event.position.y)) return;
    const Ref<Object> beneath = HitBeneath(event);
    m_Scroll = beneath ? beneath->Get<ScrollView>() : nullptr;
    if (!m_Scroll) return;
    // The overlay received the press, so the scroll view is prepared here before its drag begins.
    m_Scroll->OnInitializePotentialDrag(event);
    m_Scroll->OnBeginDrag(event);
}

void Guide::OnDrag(const PointerEvent& event) {
    if (m_Scroll) m_Scroll->OnDrag(event);
}

void Guide::OnEndDrag(const PointerEvent& event) {
    // Without a scroll view no drag was passed on, so the step is not completed.
    if (!m_Scroll) return;
    m_Scroll->OnEndDrag(event);
    Complete();
}

void Limit::InitClick(Vec2 target, float width, float height, const std::string& tipchat, Action act) {
    m_TipChatID = tipchat;
    m_TargetPos = target;
    m_width = width;
    m_height = height;
    GetObject().SetActive(true);
}

void Limit::OnPointerClick(const PointerEvent& event) {
    // With a width of 100, taps from 100 left to 100 right of the centre pass, edges included.
    const Vec2 offset = glm::abs(GetObject().ScreenToLocal(event.position) - m_TargetPos);
    if (offset.x > m_width || offset.y > m_height) {
        // The limiter hides while the reminder plays, and the chat's callback brings it back.
        GetObject().SetActive(false);
        Window_Chat::StartChat(m_TipChatID, {this, [this] { GetObject().SetActive(true); }}, true);
    } else if (PassClick(event) && !PhoneLink::Get().CheckChatEnd()) {
        Complete();
    }
}

}  // namespace Quenby
