#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "host/AdMediation.h"

namespace Quenby {

class Image;
class Text;

/// The card that stands where an ad would: it says so, counts down in real time and can be closed at any moment.
class PlaceholderAdCard : public Component {
public:
    static constexpr const char* kTemplate = "PlaceholderAd";
    static constexpr float kSeconds = 6;

    static void Describe(Class<PlaceholderAdCard, Component>& c);

    /// `ranOut` runs when the countdown ends with the card still open.
    void Begin(bool isRewarded, Action ranOut, Action closed);
    void Btn_Close();

protected:
    void Update() override;

private:
    void ShowState();

    Ref<Text> m_Seconds;
    /// Empties as the time runs out.
    Ref<Image> m_Dial;
    /// Shown while it counts, and afterwards.
    List<Ref<Object>> m_Counting, m_Finished;
    /// What speaks of a reward; hidden for an interstitial.
    Ref<Object> m_RewardNotes;

    float m_Left = kSeconds;
    Action m_RanOut, m_Closed;
};

/// Ad mediation for the desktop, where there are no ads: every unit loads at once and shows the placeholder card.
class PlaceholderAds : public AdMediation {
public:
    void Initialize() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) override { return !m_Card && m_Loaded.contains(format); }
    void Show(AdFormat format, const std::string& unitId) override;
    /// As on a phone: the back key closes the card, and elsewhere asks the game whether to leave.
    void OnBackKey() override;

private:
    std::set<AdFormat> m_Loaded;
    Ref<PlaceholderAdCard> m_Card;
};

}  // namespace Quenby
