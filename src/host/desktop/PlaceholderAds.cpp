#include "host/desktop/PlaceholderAds.h"

#include <cmath>

#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/Host.h"

namespace Quenby {

void PlaceholderAdCard::Describe(Class<PlaceholderAdCard, Component>& c) {
    c.Field("m_Seconds", &PlaceholderAdCard::m_Seconds)
        .Field("m_Dial", &PlaceholderAdCard::m_Dial)
        .Field("m_Counting", &PlaceholderAdCard::m_Counting)
        .Field("m_Finished", &PlaceholderAdCard::m_Finished)
        .Field("m_RewardNotes", &PlaceholderAdCard::m_RewardNotes)
        .Method("Btn_Close", &PlaceholderAdCard::Btn_Close);
}

void PlaceholderAdCard::Begin(bool isRewarded, Action ranOut, Action closed) {
    m_RanOut = std::move(ranOut);
    m_Closed = std::move(closed);
    m_RewardNotes->SetActive(isRewarded);
    ShowState();
}

void PlaceholderAdCard::Update() {
    if (m_Left <= 0) return;
    m_Left = std::max(0.f, m_Left - Time::RealDelta());
    ShowState();
    if (m_Left <= 0) m_RanOut();
}

void PlaceholderAdCard::ShowState() {
    m_Seconds->SetText(std::to_string(static_cast<int>(std::ceil(m_Left))));
    m_Dial->SetFillAmount(m_Left / kSeconds);
    for (const Ref<Object>& part : m_Counting) part->SetActive(m_Left > 0);
    for (const Ref<Object>& part : m_Finished) part->SetActive(m_Left <= 0);
}

void PlaceholderAdCard::Btn_Close() {
    const Action closed = m_Closed;
    GetObject().DestroyNow();
    closed();
}

void PlaceholderAds::Initialize() {
    LogInfo("The desktop has no advertisements: a placeholder card is shown in their place");
    Scheduler::NextFrame({this, [this] { onStarted.Invoke(ConsentDialogState::DoesNotApply); }});
}

void PlaceholderAds::Load(AdFormat format, const std::string& unitId) {
    Scheduler::NextFrame({this, [this, format, unitId] {
                              m_Loaded.insert(format);
                              onUnitEvent.Invoke({format, AdUnitEvent::Kind::Loaded, unitId});
                          }});
}

void PlaceholderAds::OnBackKey() {
    if (m_Card) return m_Card->Btn_Close();
    Host::Current().Messages().Post(HostMessages::kSdkObject, HostMessages::kAskToLeave);
}

void PlaceholderAds::Show(AdFormat format, const std::string& unitId) {
    using enum AdUnitEvent::Kind;
    const auto report = [&](AdUnitEvent::Kind kind) {
        return Action(this, [this, event = AdUnitEvent{format, kind, unitId}] { onUnitEvent.Invoke(event); });
    };

    const bool isReady = IsReady(format, unitId);
    m_Loaded.erase(format);
    const Shared<Template> card = FindResource<Template>(PlaceholderAdCard::kTemplate);
    if (!isReady || !card || !RunGuarded(this, [&] { m_Card = card->Instantiate().Get<PlaceholderAdCard>(); })) {
        Scheduler::NextFrame(report(DisplayFailed));
        return;
    }
    const bool isRewarded = format == AdFormat::Rewarded;
    m_Card->Begin(isRewarded, isRewarded ? report(RewardReceived) : nullptr, report(Hidden));
    report(Displayed)();
}

}  // namespace Quenby
