/*
 * Shows a star-rating pop-up built from a template and gives the chosen number to a callback.
 * OpenRate makes it and keeps the callback in the instance; Start then paints the stars, sets the
 * texts and grows the panel. A tap on a star stores the rating and brings up the submit button,
 * which closes the pop-up, logs the rating and calls back. Closing it the other way neither logs
 * nor calls back.
 */
#include "game/services/Pop_Rate.h"

#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "online/auth/Authentication_Flow.h"
#include "sdk/analytics/AnalyticsGA.h"

namespace Quenby {
namespace {

constexpr float kPopInScale = 0.1f;
constexpr float kPopInDelay = 0.06f;
constexpr float kPopInSeconds = 0.5f;

}  // namespace

void Pop_Rate::Describe(Class<Pop_Rate, Component>& c) {
    c.Field("m_PopOpenTweenNode", &Pop_Rate::m_PopOpenTweenNode)
        .Field("m_Title", &Pop_Rate::m_Title)
        .Field("m_Info", &Pop_Rate::m_Info)
        .Field("m_CancelText", &Pop_Rate::m_CancelText)
        .Field("m_RateText", &Pop_Rate::m_RateText)
        .Field("m_RateBtn", &Pop_Rate::m_RateBtn)
        .Field("m_StarImgs", &Pop_Rate::m_StarImgs)
        .Field("m_color1", &Pop_Rate::m_color1)
        .Field("m_color2", &Pop_Rate::m_color2)
        .Method("Btn_Star", &Pop_Rate::Btn_Star)
        .Method("Btn_Rate", &Pop_Rate::Btn_Rate)
        .Method("Btn_Close", &Pop_Rate::Btn_Close);
}

void Pop_Rate::OpenRate(Callback<int> onRated) {
    Object& pop = LoadBuiltin<Template>("Prefab/Pop_Rate")->Instantiate();
    Authentication_Flow::AddChild(pop);
    pop.Get<Pop_Rate>()->callBack = std::move(onRated);
}

void Pop_Rate::Start() {
    ShowStars();
    ShowTexts();
    PopIn();
}

// `rateVal` is the count of lit stars: with 3, indices 0 to 2 take m_color2 and the rest m_color1;
// at 0 none is lit.
void Pop_Rate::ShowStars() {
    for (int star = 0; star < m_StarImgs.Count(); ++star)
        m_StarImgs[star]->SetColor(star < rateVal ? m_color2 : m_color1);
}

void Pop_Rate::ShowTexts() {
    switch (Host::Current().Language()) {
        case SystemLanguage::ChineseTraditional:
            m_Title->SetText("為我們評分");
            m_Info->SetText("您的鼓勵,是我們無限的動力~");
            [[fallthrough]];
        // Simplified Chinese sets just the button; title and info keep the text they already hold.
        case SystemLanguage::ChineseSimplified: m_RateText->SetText("提交"); break;
        default:
            m_Title->SetText("Rate us");
            m_Info->SetText("Tap a star to rate ~");
            m_RateText->SetText("Submit");
    }
}

void Pop_Rate::PopIn() {
    Object& node = m_PopOpenTweenNode ? *m_PopOpenTweenNode : GetObject();
    // Read before the node shrinks, since this scale is what the tween grows back to.
    const Vec2 fullScale = node.Scale();
    node.SetScale(kPopInScale);
    Tweens::Scale(node, fullScale, kPopInSeconds).SetDelay(kPopInDelay).SetEase(Ease::OutBack).OnComplete([] {
        LogInfo("Pop Rate anim");
    });
}

void Pop_Rate::Btn_Star(int index) {
    rateVal = index + 1;
    ShowStars();
    m_RateBtn->SetActive(true);
}

void Pop_Rate::Btn_Rate() {
    Btn_Close();
    AnalyticsGA::OnEvent("评价", fmt::format("星级-{0}", rateVal), 1);
    callBack(rateVal);
}

void Pop_Rate::Btn_Close() { Authentication_Flow::RmoveChild(GetObject()); }

}  // namespace Quenby
