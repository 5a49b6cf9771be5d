/*
 * Takes one chat row from its waiting dots to a text or a picture and fits the bubble to it. Both
 * final forms first stop the routine in m_C, which would otherwise go on writing dots over the
 * text. A text is sized by the layout, with a limit on its width, while a picture's size is
 * computed here.
 */
#include "phone/phone/ChatBubble.h"

#include "core/assets/AssetBundleManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "phone/phone/DetailWindow.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {
namespace {

constexpr float kDotCycle = 2;
constexpr int kDots = 3;
/// How much taller than its content a row is.
constexpr float kTextMargin = 60, kPictureMargin = 70;

}  // namespace

void ChatBubble::Describe(Class<ChatBubble, Component>& c) {
    c.Field("m_Content", &ChatBubble::m_Content)
        .Field("m_Icon", &ChatBubble::m_Icon)
        .Field("m_MaxWidth", &ChatBubble::m_MaxWidth)
        .Field("m_BubbleBg", &ChatBubble::m_BubbleBg)
        .Field("m_Text", &ChatBubble::m_Text)
        .Field("m_Img", &ChatBubble::m_Img)
        .Field("IsLeft", &ChatBubble::IsLeft);
}

void ChatBubble::PlayWaitAnim() {
    m_BubbleBg->SetHorizontalFit(FitMode::PreferredSize);
    m_C = StartRoutine(WaitAnim(kDotCycle));
}

Routine ChatBubble::WaitAnim(float cycleSeconds) {
    // The count runs 1, 2, 3, 1 and so on, with a third of the cycle for each step, until m_C is
    // stopped.
    for (int dots = 1;; dots = dots % kDots + 1) {
        m_Text->SetText(std::string(dots, '.'));
        co_await Seconds{cycleSeconds / kDots};
    }
}

void ChatBubble::RefreStrNow(const std::string& text) {
    m_C.Stop();
    m_Text->SetText(text);
    // A short text keeps a bubble of its own width. A longer one gets the fixed maximum width, and
    // the bubble grows in height instead.
    const bool wraps = m_Text->PreferredWidth() > m_MaxWidth;
    m_BubbleBg->SetHorizontalFit(wraps ? FitMode::Unconstrained : FitMode::PreferredSize);
    if (wraps) {
        Object& background = m_BubbleBg->GetObject();
        background.SetSize({m_MaxWidth, background.Size().y});
        m_BubbleBg->SetVerticalFit(FitMode::PreferredSize);
    }
    // The text has its width only once the layout has run.
    Scheduler::AtEndOfFrame({this, [this] { m_Content->SetPreferredHeight(m_Text->PreferredHeight() + kTextMargin); }});
}

void ChatBubble::RefreImgNow(const std::string& text) {
    m_C.Stop();
    m_Spr = AssetBundleManager::GetSprite(text);
    m_Text->SetText({});
    if (!m_Spr) return;

    m_Img->SetSprite(m_Spr);
    m_Img->GetObject().SetActive(true);
    m_Img->Get<Button>()->onClick.AddListener({this, &ChatBubble::Enlarge});
    // Pictures are shrunk to the maximum width but not enlarged. With a maximum of 400, one of 800
    // by 600 is scaled by 0.5 to 400 by 300, and the row becomes 370 high.
    const Vec2 size = m_Spr->Size() * std::min(1.f, m_MaxWidth / m_Spr->Size().x);
    // Both fits are released before the size is set, or the layout would replace it.
    m_BubbleBg->SetHorizontalFit(FitMode::Unconstrained);
    m_BubbleBg->SetVerticalFit(FitMode::Unconstrained);
    m_BubbleBg->GetObject().SetSize(size);
    m_Content->SetPreferredHeight(size.y + kPictureMargin);
    LogInfo("这张图片有这么高{}", size.y);
}

void ChatBubble::Enlarge() {
    DetailWindow::Instance()->Init(m_Spr);
    Window_Phone::Instance()->PlayTween();
}

}  // namespace Quenby
