#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quenby {

class Image;
class Text;

/// The layer that every compliance pop-up stands on, above the rest of the game while one is showing.
class AuthenticationRoot : public Component {
public:
    static void Describe(Class<AuthenticationRoot, Component>& c);

    /// Shows or hides the pop-ups and the mask as a whole.
    void SetActive(bool active);
    void SetBgColorBack();
    void SetBgColorHalfBack();
    void SetBgColorClear();
    void Destroy();
    bool IsShowing() const;

    Ref<Image> maskBg;
    Ref<Object> m_Content;
    Ref<Object> m_root;

protected:
    void Update() override;
};

/// The base of the compliance pop-ups: they grow in when they start.
class AuthenticationPopBase : public Component {
public:
    static void Describe(Class<AuthenticationPopBase, Component>& c);

    /// From nothing to its own scale, over 0.3 s after 0.06 s.
    void ShowAnim();

    Ref<Object> m_PopOpenTweenNode;
};

/// A floating message on the compliance root, which goes of itself.
class AuthenticationToast : public Component {
public:
    static void Describe(Class<AuthenticationToast, Component>& c);

    static void Show(const std::string& msg);
    /// The end of its animation.
    void AnimEnd();

    std::string m_msg;
    Ref<Object> m_FloatingTrans;
    Ref<Image> m_FloatingBg;
    Ref<Text> m_FloatingText;

protected:
    void Start() override;

private:
    Routine Float();
};

/// The age-rating notice.
class Pop_AgeTip : public AuthenticationPopBase {
public:
    static void Describe(Class<Pop_AgeTip, AuthenticationPopBase>& c);

    void Btn_Know();

    Ref<Text> m_Text;

protected:
    void Start() override { ShowAnim(); }
};

/// A template's text in the eight languages (Ch, En, Ge, Ru, Fr, Ja, Rok, Cht), for the pop-ups that can show before
/// the game's text tables are loaded. It follows the language setting, or the device's before there is one.
class ComplianceText : public Component {
public:
    static void Describe(Class<ComplianceText, Component>& c);

    /// The text of `chinese` in the current language: one of the compliance flow's own messages, or the text itself.
    static std::string Localize(const std::string& chinese);
    /// 0 to 7, in the order above.
    static int LanguageColumn();

    List<std::string> m_Texts;

protected:
    void Awake() override;
};

}  // namespace Quenby
