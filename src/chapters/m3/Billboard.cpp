/*
 * Checks that the triggers are tapped in index order, writing a number on each and fading in the
 * joining lines. Btn_TriggerClick moves the counters on until the last trigger is joined and the
 * lock opens. A wrong tap goes to Refuse, which schedules ReStart to clear the numbers, lines and
 * counters.
 */
#include "chapters/m3/Billboard.h"

#include "core/audio/SoundManager.h"
#include "core/config/Names.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Quenby {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr int kNormal = 0, kWrong = 1;

}  // namespace

void Billboard::Describe(Class<Billboard, LockBase>& c) {
    c.Field("m_ExistedNums", &Billboard::m_ExistedNums)
        .Field("m_TextColors", &Billboard::m_TextColors)
        .Field("m_Lines", &Billboard::m_Lines)
        .Field("m_WrongTips", &Billboard::m_WrongTips)
        .Field("m_WorngTipID", &Billboard::m_WorngTipID, Names::Text)
        .Field("m_SkipAnswer", &Billboard::m_SkipAnswer)
        .Method("Btn_Reset", &Billboard::Btn_Reset);
}

void Billboard::Init() {
    m_Init = true;
    m_TriggerTexts.clear();
    for (const Ref<Image>& trigger : m_Triggers) m_TriggerTexts.push_back(trigger->GetObject().GetInChildren<Text>());
}

void Billboard::Btn_TriggerClick(int index) {
    const Ref<Text>& number = m_TriggerTexts[index];
    // A tapped trigger takes no second tap until ReStart turns the triggers on again.
    m_Triggers[index]->SetRaycastTarget(false);
    if (number->GetText().empty()) {
        // With 3 printed and m_KeyNum at 2, this tap writes 4. One number is skipped at most, so
        // printed numbers must not follow each other directly.
        m_KeyNum += IsNextPrinted() ? 2 : 1;
        number->SetText(std::to_string(m_KeyNum));
    }
    if (index != m_CorrectIndex) return Refuse(number);

    DrawLine();
    // A printed number has no trigger of its own, so its line is drawn along with this one. With 3
    // printed, the tap that writes 2 draws two lines, and m_Lines needs an entry for both.
    if (IsNextPrinted()) DrawLine();
    ++m_CorrectIndex;
    if (IsJoined()) LockOpen();
}

void Billboard::DrawLine() {
    const Ref<Image>& line = m_Lines[m_lineIndex++];
    line->GetObject().SetActive(true);
    line->SetAlpha(0);
    Tweens::Fade(line, 1, kFadeTime);
}

void Billboard::Refuse(const Ref<Text>& number) {
    constexpr float kShowTime = 1;
    m_CurText = number;
    Tweens::Tint(number, m_TextColors[kWrong], kFadeTime);
    m_WrongTips->SetRaycastTarget(true);
    ShowTopIfSet(m_WorngTipID);
    m_PendingRestart = After(kShowTime, &Billboard::ReStart);
}

void Billboard::ReStart() {
    // A reset by hand can come before the delayed one, which would then wipe the numbers entered
    // since.
    m_PendingRestart.Cancel();
    RayCastImages(m_Triggers, AcceptsInput());
    for (const Ref<Text>& number : m_TriggerTexts) number->SetText({});
    // Covers the lines drawn so far, so it has to run before m_lineIndex is set to zero.
    for (int line = 0; line < m_lineIndex; ++line) {
        Tweens::Kill(m_Lines[line]);
        m_Lines[line]->GetObject().SetActive(false);
    }
    m_KeyNum = m_CorrectIndex = m_lineIndex = 0;
    m_WrongTips->SetRaycastTarget(false);
    if (m_CurText) {
        Tweens::Kill(m_CurText);
        m_CurText->SetColor(m_TextColors[kNormal]);
    }
}

void Billboard::Btn_Reset() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void Billboard::Close() {
    LockBase::Close();
    // An untouched board has nothing to undo, and must not click while the chapter loads.
    if (AcceptsInput() && m_KeyNum > 0) Btn_Reset();
}

void Billboard::PlayOpening() {
    constexpr float kPause = 0.8f;
    // After a joined board the reward waits 0.8 seconds, longer than the last line's fade of 0.5.
    IsJoined() ? RewardAfter(kPause, Blocker::Scene) : GiveRewards();
}

}  // namespace Quenby
