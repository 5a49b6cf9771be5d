/*
 * Runs the layer that compliance pop-ups stand on, the toast and age notice shown there, and the
 * wording that can be shown without the game's text tables. A toast is made from its template,
 * handed to Authentication_Flow to be placed on the layer, then given its message, which Start
 * measures before the float begins. Toasts and the age notice leave through
 * Authentication_Flow::RmoveChild, which destroys them and may hide the layer. ComplianceText
 * picks one language column, both for texts stored in a template and for the flow's own messages,
 * whose key is their Chinese wording.
 */
#include "online/auth/AuthenticationRoot.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/auth/Authentication_Flow.h"

namespace Quenby {
namespace {

constexpr float kPopInDelay = 0.06f;
constexpr float kPopInSeconds = 0.3f;
constexpr float kToastMargin = 50;
// Caps the text, not the bubble: with the margin added, the widest bubble is 520 + 50 = 570.
constexpr float kToastWidest = 520;
constexpr float kToastFadeSeconds = 0.25f;
constexpr float kToastSeconds = 2.2f;
constexpr float kToastRise = 60;

}  // namespace

void AuthenticationRoot::Describe(Class<AuthenticationRoot, Component>& c) {
    c.Field("maskBg", &AuthenticationRoot::maskBg)
        .Field("m_Content", &AuthenticationRoot::m_Content)
        .Field("m_root", &AuthenticationRoot::m_root);
}

void AuthenticationRoot::SetActive(bool active) {
    if (m_root) m_root->SetActive(active);
}

bool AuthenticationRoot::IsShowing() const { return m_root && m_root->ActiveSelf(); }

void AuthenticationRoot::SetBgColorBack() { maskBg->SetColor({0, 0, 0, 1}); }
void AuthenticationRoot::SetBgColorHalfBack() { maskBg->SetColor({0, 0, 0, 0.4f}); }
void AuthenticationRoot::SetBgColorClear() { maskBg->SetColor({0, 0, 0, 0}); }
void AuthenticationRoot::Destroy() { GetObject().Destroy(); }

void AuthenticationRoot::Update() {
    // What the game opens later must not cover, or take the taps of, a pop-up that is waiting for an answer.
    Object& self = GetObject();
    const Ref<Object> parent = self.Parent();
    // The order is touched only when something else has come last: among five siblings the layer
    // at index 4 is left alone, and at index 3 it is moved. A hidden layer stays where it is.
    if (IsShowing() && parent && self.SiblingIndex() != parent->ChildCount() - 1) self.SetAsLastSibling();
}

void AuthenticationPopBase::Describe(Class<AuthenticationPopBase, Component>& c) {
    c.Field("m_PopOpenTweenNode", &AuthenticationPopBase::m_PopOpenTweenNode);
}

// The node's own scale is the tween's target, so it must be read before the node is set to 0; the
// other way round the pop-up would grow from 0 to 0. Call this once per opening, because a call
// during the growth would take the scale of that moment as the target. Without a node the pop-up
// simply appears at full size.
void AuthenticationPopBase::ShowAnim() {
    if (!m_PopOpenTweenNode) return;
    const Vec2 scale = m_PopOpenTweenNode->Scale();
    m_PopOpenTweenNode->SetScale(0);
    Tweens::Scale(m_PopOpenTweenNode, scale, kPopInSeconds).SetDelay(kPopInDelay).SetEase(Ease::OutBack);
}

void AuthenticationToast::Describe(Class<AuthenticationToast, Component>& c) {
    c.Field("m_msg", &AuthenticationToast::m_msg)
        .Field("m_FloatingTrans", &AuthenticationToast::m_FloatingTrans)
        .Field("m_FloatingBg", &AuthenticationToast::m_FloatingBg)
        .Field("m_FloatingText", &AuthenticationToast::m_FloatingText)
        .Method("AnimEnd", &AuthenticationToast::AnimEnd);
}

// Expects a message already in the player's language; Authentication_Flow::ShowMsg does the
// translation. The message is stored after the object is on the layer, so this relies on Start,
// which copies it into the text, running later.
void AuthenticationToast::Show(const std::string& msg) {
    const Shared<Template> toast = LoadBuiltin<Template>("Prefab/FloatingToast");
    if (!toast) return;
    Object& object = toast->Instantiate();
    Authentication_Flow::AddChild(object);
    object.Get<AuthenticationToast>()->m_msg = msg;
}

void AuthenticationToast::Start() {
    m_FloatingText->SetText(m_msg);
    // A long message wraps inside the screen rather than running off it.
    const float width = std::min(m_FloatingText->PreferredWidth(), kToastWidest) + kToastMargin;
    // The width goes in first so that the preferred height read next is that of the text wrapped
    // at this width. A text 300 wide gives a bubble of 350.
    m_FloatingTrans->SetSizeDelta({width, m_FloatingTrans->SizeDelta().y});
    m_FloatingTrans->SetSizeDelta({width, m_FloatingText->PreferredHeight() + kToastMargin});
    StartRoutine(Float());
}

Routine AuthenticationToast::Float() {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    if (group) {
        group->SetAlpha(0);
        Tweens::Fade(group, 1, kToastFadeSeconds);
    }
    // The fade-in runs during this wait, not before it, so the message stands at full strength for
    // about 1.95 s and the toast is gone after about 2.45 s.
    co_await Seconds{kToastSeconds};
    Tweens::MoveAnchoredY(m_FloatingTrans, m_FloatingTrans->AnchoredPosition().y + kToastRise, kToastFadeSeconds);
    if (group) Tweens::Fade(group, 0, kToastFadeSeconds);
    // As long as the rise and fade just started, so that AnimEnd destroys the object only once
    // they have run.
    co_await Seconds{kToastFadeSeconds};
    AnimEnd();
}

void AuthenticationToast::AnimEnd() { Authentication_Flow::RmoveChild(GetObject()); }

void Pop_AgeTip::Describe(Class<Pop_AgeTip, AuthenticationPopBase>& c) {
    c.Field("m_Text", &Pop_AgeTip::m_Text).Method("Btn_Know", &Pop_AgeTip::Btn_Know);
}

void Pop_AgeTip::Btn_Know() { Authentication_Flow::RmoveChild(GetObject()); }

void ComplianceText::Describe(Class<ComplianceText, Component>& c) { c.Field("m_Texts", &ComplianceText::m_Texts); }

// A stored setting outside the range from Chinese to Traditional Chinese counts as no choice, and
// LanguageManager's current language is used instead. The result is the distance from kChinese, so
// Chinese is column 0 and the language after it column 1.
int ComplianceText::LanguageColumn() {
    int language = DataMgr::Language();
    if (language < Languages::kChinese || language > Languages::kTraditionalChinese)
        language = LanguageManager::Instance().GetNowLanguage();
    return language - Languages::kChinese;
}

void ComplianceText::Awake() {
    const Ref<Text> text = Get<Text>();
    if (!text || m_Texts.empty()) return;
    const int column = LanguageColumn();
    // A template with fewer texts than languages falls back to its first: with two texts and
    // column 5, entry 0 is shown.
    text->SetText(m_Texts.HasIndex(column) ? m_Texts[column] : m_Texts[0]);
}

// The key must match to the last character, so a message has to be translated before its {0} is
// filled in. Once filled, it is no longer found and comes back unchanged, which also lets an
// already translated message pass through.
std::string ComplianceText::Localize(const std::string& chinese) {
    // The flow's own messages; the Chinese is the key. \r\n is a line break.
    static const std::map<std::string, std::array<const char*, 7>> kMessages = {
        {"须同意才能进入游戏",
         {"Please agree to enter the game.", "Bitte stimme zu, um das Spiel zu betreten.",
          "Чтобы войти в игру, нужно согласиться.", "Vous devez accepter pour entrer dans le jeu.",
          "ゲームを始めるには同意が必要です。", "게임에 들어가려면 동의해야 합니다.", "須同意才能進入遊戲"}},
        {"实名认证失败,请检查您的网络 \r\n Code:{0}",
         {"Verification failed. Please check your network. \r\n Code:{0}",
          "Überprüfung fehlgeschlagen. Bitte prüfe deine Verbindung. \r\n Code:{0}",
          "Проверка не удалась. Проверьте подключение к сети. \r\n Код:{0}",
          "La vérification a échoué. Vérifiez votre connexion. \r\n Code :{0}",
          "認証に失敗しました。ネットワークを確認してください。 \r\n Code:{0}",
          "인증에 실패했습니다. 네트워크를 확인하세요. \r\n Code:{0}", "實名認證失敗,請檢查您的網路 \r\n Code:{0}"}},
        {"实名认证失败,请检查姓名与身份证号码 \r\n Code:{0}",
         {"Verification failed. Please check the name and ID number. \r\n Code:{0}",
          "Überprüfung fehlgeschlagen. Bitte prüfe Name und Ausweisnummer. \r\n Code:{0}",
          "Проверка не удалась. Проверьте имя и номер удостоверения. \r\n Код:{0}",
          "La vérification a échoué. Vérifiez le nom et le numéro d'identité. \r\n Code :{0}",
          "認証に失敗しました。氏名と身分証番号を確認してください。 \r\n Code:{0}",
          "인증에 실패했습니다. 이름과 신분증 번호를 확인하세요. \r\n Code:{0}",
          "實名認證失敗,請檢查姓名與身分證號碼 \r\n Code:{0}"}},
        {"实名认证失败,请检查姓名与身份证号",
         {"Verification failed. Please check the name and ID number.",
          "Überprüfung fehlgeschlagen. Bitte prüfe Name und Ausweisnummer.",
          "Проверка не удалась. Проверьте имя и номер удостоверения.",
          "La vérification a échoué. Vérifiez le nom et le numéro d'identité.",
          "認証に失敗しました。氏名と身分証番号を確認してください。", "인증에 실패했습니다. 이름과 신분증 번호를 확인하세요.",
          "實名認證失敗,請檢查姓名與身分證號"}},
        {"姓名:", {"Name: ", "Name: ", "Имя: ", "Nom : ", "氏名:", "이름: ", "姓名:"}},
        {"身份证:", {"ID number: ", "Ausweisnummer: ", "Удостоверение: ", "N° d'identité : ", "身分証番号:",
                     "신분증 번호: ", "身分證:"}},
        {"隐私政策", {"Privacy policy", "Datenschutz", "Конфиденциальность", "Confidentialité", "プライバシーポリシー",
                      "개인정보 처리방침", "隱私政策"}},
        {"用户协议", {"Terms of use", "Nutzungsbedingungen", "Условия использования", "Conditions d'utilisation",
                      "利用規約", "이용약관", "使用者協議"}},
    };
    const int column = LanguageColumn();
    const auto found = kMessages.find(chinese);
    if (column == 0 || found == kMessages.end()) return chinese;
    // The rows leave out Chinese, which is the key itself, hence the shift by one: column 5,
    // Japanese, reads index 4.
    return found->second[column - 1];
}

}  // namespace Quenby
