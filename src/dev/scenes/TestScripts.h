#pragma once

// The small scripts of the test scenes.

#include "engine/tween/Tween.h"
#include "game/scene/GameBase.h"

namespace Quenby {

class Text;

/// Delivers content to the phone from buttons.
class PhoneTest : public GameBase {
public:
    static void Describe(Class<PhoneTest, GameBase>& c);

    void AddOneChats(const std::string& parID);
    void AddOneMail(const std::string& name);
    void AddClue(const std::string& name);
    void AddInference(const std::string& name);
};

/// Logs how many clues the phone and the tables think there are.
class PhoneCheck : public Component {
public:
    static void Describe(Class<PhoneCheck, Component>& c) { c.Method("Btn_CheckNum", &PhoneCheck::Btn_CheckNum); }

    void Btn_CheckNum();

private:
    void Start() override { m_Hud = GameBase::Bag(); }

    Ref<Window_Main> m_Hud;
};

/// Moves along a curve when A is pressed.
class CirTest : public Component {
public:
    static void Describe(Class<CirTest, Component>& c) { c.Field("m_PathTrans", &CirTest::m_PathTrans); }

private:
    void OnEnable() override;
    void Update() override;

    Ref<Object> m_Test;
    Objects m_PathTrans;
    List<Vec2> m_Path, m_Path2;
};

/// Prepares two tweens that wait to be played.
class TweenTest : public Component {
public:
    static void Describe(Class<TweenTest, Component>& c) { c.Field("m_Img", &TweenTest::m_Img); }

    Sequence s;
    Tween t1, t2;

private:
    void Awake() override;

    Ref<Image> m_Img;
};

/// Types a text when T is pressed.
class TextTest : public Component {
public:
    static void Describe(Class<TextTest, Component>& c);

private:
    void Update() override;

    Ref<Text> m_Text;
};

/// A component that does nothing.
class aaa : public Component {};

/// The signing settings of an app-bundle build. They are never filled in here.
struct GoogleAPPBundle {
    static constexpr std::string_view ksPath{}, ksPass{}, alias{}, aliasPass{};
};

}  // namespace Quenby
