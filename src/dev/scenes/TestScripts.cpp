/*
 * Gives the test scenes their behaviour: phone content delivered from buttons, clue counts logged
 * for comparison, and tweens started by keys or prepared for later. The scripts don't depend on
 * each other.
 */
#include "dev/scenes/TestScripts.h"

#include "core/save/GameDataManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/hud/Window_Main.h"
#include "phone/phone/PhoneClueWindow.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {

void PhoneTest::Describe(Class<PhoneTest, GameBase>& c) {
    c.Method("AddOneChats", &PhoneTest::AddOneChats)
        .Method("AddOneMail", &PhoneTest::AddOneMail)
        .Method("AddClue", &PhoneTest::AddClue)
        .Method("AddInference", &PhoneTest::AddInference);
}

void PhoneTest::AddOneChats(const std::string& parID) { Bag()->GetPhoneChat(parID, true, {}, true); }

void PhoneTest::AddOneMail(const std::string& name) { Bag()->GetMail(name); }

void PhoneTest::AddClue(const std::string& name) { Bag()->GetPhoneClue(name, true, true); }

void PhoneTest::AddInference(const std::string& name) { PhoneClueWindow::Instance()->AddInference(name, true); }

void PhoneCheck::Btn_CheckNum() {
    // The three numbers are the phone window's own maximum, the one looked up for the current
    // chapter, and the one for chapter 1. In chapter 1 the last two come from the same lookup.
    LogInfo("1MaxNumIs{}", m_Hud->m_Phone.As<Window_Phone>()->m_CurrentMaxClues);
    LogInfo("NowChapterIs{}", DataMgr::NowChapter());
    LogInfo("2MaxNumIs{}", GameDataManager::GetCurrentMaxClues(DataMgr::NowChapter()));
    LogInfo("3MaxNumIs{}", GameDataManager::GetCurrentMaxClues(1));
}

void CirTest::OnEnable() {
    m_Test = GetObject();
    // OnEnable runs at every enabling, so without this the points would pile up.
    m_Path.clear();
    for (const Ref<Object>& point : m_PathTrans) m_Path.push_back(point->AnchoredPosition());
    // Needs at least two points in m_PathTrans. Only the first two make up the path that Update
    // plays.
    m_Path2 = {m_Path[0], m_Path[1]};
}

void CirTest::Update() {
    if (!Input::KeyWentDown(Key{'a'})) return;
    LogInfo("动啊");
    Tweens::PathLocal(m_Test, m_Path2, 0.2f);
}

void TweenTest::Awake() {
    // Paused, so it doesn't start by itself, and without auto-kill, so it outlives its own end and
    // can be played again.
    const auto held = [](const Tween& tween) { return tween.SetEase(Ease::InQuad).SetAutoKill(false).Pause(); };
    s = Tweens::NewSequence(this).SetAutoKill(false);
    t1 = held(Tweens::MoveLocal(m_Img->GetObject(), {100, 100}, 0.5f));
    t2 = held(Tweens::Rotate(m_Img->GetObject(), 100.f, 0.5f));
}

void TextTest::Describe(Class<TextTest, Component>& c) { c.Field("m_Text", &TextTest::m_Text); }

void TextTest::Update() {
    // Reacts to the press itself, so holding the key doesn't restart the typing every frame.
    if (Input::KeyWentDown(Key{'t'})) Tweens::TypeText(m_Text, "这是一段测试文字啊,ABC", 5);
}

}  // namespace Quenby
