/*
 * Lists the chapters for replay, plays the unlocking of newly passed ones and leads into the
 * selected one. Open locks everything, fills in the pictures and lets CheckLock unlock what has
 * been passed; ShowDes follows at once or after the unlock animation. Touch is blocked while these
 * animations run, and the routine that ends last gives it back. List indices start at 0 and
 * chapter numbers at 1, hence the conversions throughout.
 */
#include "game/flow/Window_Review.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/lib/Extension.h"
#include "core/save/DataMgr.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/PostprocessMgr.h"
#include "game/flow/ChapterProgress.h"
#include "game/flow/Window_Start.h"
#include "game/ui/OwnMaterial.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"

namespace Quenby {
namespace {

// These two are positions in m_Btns, so the order of that list matters.
constexpr int kRestartButton = 0;
constexpr int kContinueButton = 1;
constexpr Color kUnselected{0.5f, 0.5f, 0.5f, 1};

/// A step of the lock's fall, in seconds.
struct Step {
    float at, lasts;
};
constexpr Step kSwing{0.5f, 0.3f}, kDrop{0.8f, 0.5f}, kVanish{1, 0.3f};
constexpr float kSwingAngle = 20;
constexpr float kDropDistance = 70;
// The end of the last steps: the drop ends at 0.8 + 0.5 and the fade at 1 + 0.3, both 1.3. Keep it
// in line when changing a step, because UnlockAnim waits this long before clearing the fog.
constexpr float kLockFallTime = 1.3f;

void SetReveal(Material& material, float value) {
    material.SetFloat("_Progress", value);
    material.SetFloat("_Alpha", value);
}

void BlockTouch(bool blocked) { UIRoot::Instance().m_UITouchGo->SetActive(blocked); }

Ref<Window_Start> Title() { return WindowManager::Instance().GetWindow<Window_Start>(WindowName::Window_Start); }

}  // namespace

void ReviewBtnInfo::Describe(Class<ReviewBtnInfo>& c) {
    c.Field("m_Img", &ReviewBtnInfo::m_Img)
        .Field("m_Text", &ReviewBtnInfo::m_Text)
        .Field("m_Lock", &ReviewBtnInfo::m_Lock)
        .Field("m_Fog", &ReviewBtnInfo::m_Fog);
}

void Window_Review::Describe(Class<Window_Review, WindowBase>& c) {
    c.Field("m_Reviews", &Window_Review::m_Reviews)
        .Field("m_Des", &Window_Review::m_Des)
        .Field("m_Curve", &Window_Review::m_Curve)
        .Field("m_BtnFogCurve", &Window_Review::m_BtnFogCurve)
        .Field("m_Btns", &Window_Review::m_Btns)
        .Field("m_ReviewFog", &Window_Review::m_ReviewFog)
        .Field("m_ContinueFog", &Window_Review::m_ContinueFog)
        .Field("m_ReviewBtnText", &Window_Review::m_ReviewBtnText)
        .Field("m_ContinueBtnText", &Window_Review::m_ContinueBtnText)
        .Method("Btn_ReStartGame", &Window_Review::Btn_ReStartGame)
        .Method("Btn_ContinueGame", &Window_Review::Btn_ContinueGame);
}

void Window_Review::Init(WindowName name) {
    WindowBase::Init(name);
    m_TextMat = OwnMaterial(*m_Des);
    m_ReviewFogMat = OwnMaterial(*m_ReviewFog);
    m_ContinueFogMat = OwnMaterial(*m_ContinueFog);
    // The curve's length sets the duration of both the chapter fog's and the buttons' fade.
    m_BtnAnimTime = m_BtnFogCurve.EndTime();
    for (int index = 0; index < m_Reviews.Count(); ++index) {
        const ReviewBtnInfo& review = m_Reviews[index];
        review.m_Img->Get<Button>()->onClick.AddListener({this, [this, index] { Btn_Click(index); }});
        // Both lists grow in step with m_Reviews, so one index serves all three. lockNow reads the
        // fog materials and therefore has to follow this loop.
        m_ChapterFogMat.push_back(OwnMaterial(*review.m_Fog));
        m_Seqs.push_back(PrepareUnlock(review.m_Lock));
    }
    lockNow();
}

// Built once, paused, and started by Restart; turning off auto-kill keeps it for another run. The
// drop's target is fixed here from the lock's resting place: from y = 100 it falls to 30.
Sequence Window_Review::PrepareUnlock(const Ref<Image>& lock) {
    Object& object = lock->GetObject();
    return Tweens::NewSequence(lock)
        .Insert(kSwing.at, Tweens::Rotate(object, kSwingAngle, kSwing.lasts))
        .Insert(kDrop.at, Tweens::MoveAnchoredY(object, object.AnchoredPosition().y - kDropDistance, kDrop.lasts))
        .Insert(kVanish.at, Tweens::Fade(lock, 0, kVanish.lasts))
        .OnComplete({&object, [&object] { object.SetActive(false); }})
        .SetAutoKill(false)
        .Pause();
}

void Window_Review::Open() {
    WindowBase::Open();
    // Everything is locked again first, because CheckLock only unlocks.
    lockNow();
    InitMat();
    SetText(m_ReviewBtnText, "138");
    SetText(m_ContinueBtnText, "137");
    RefreList();
    // When an unlock animation starts, it calls ShowDes itself at its end.
    if (!CheckLock()) ShowDes();
}

void Window_Review::Close() {
    WindowBase::Close();
    PostprocessMgr::Instance().StopPostpro();
    m_DesAnim = m_BtnAnim = {};
}

int Window_Review::CheckChapterLock(int index) { return ChapterProgress::UnlockState(index); }

// The current chapter is not counted: in chapter 4 the result is 3. In chapter 0 it is -1, and the
// loops that count up from 1 do nothing.
int Window_Review::PassedCount() const { return std::min(DataMgr::NowChapter() - 1, m_Reviews.Count()); }

void Window_Review::SetLocked(int index, bool locked) {
    const ReviewBtnInfo& review = m_Reviews[index];
    review.m_Img->Get<Button>()->SetEnabled(!locked);
    review.m_Lock->GetObject().SetActive(locked);
    review.m_Fog->GetObject().SetActive(locked);
}

void Window_Review::lockNow() {
    for (int index = 0; index < m_Reviews.Count(); ++index) {
        SetLocked(index, true);
        m_Reviews[index].m_Lock->SetColor(Color::White());
        SetReveal(*m_ChapterFogMat[index], 1);
    }
}

void Window_Review::InitMat() {
    m_ReviewFogMat->SetFloat("_Progress", 1);
    m_ContinueFogMat->SetFloat("_Progress", 1);
    SetReveal(*m_TextMat, 0);
}

void Window_Review::RefreList() {
    // At most one picture beyond the released chapters: with 5 passed and 3 released, chapters 1
    // to 4 get one. The others still get their number.
    const int pictured = std::min(PassedCount(), ChapterProgress::ReleasedCount() + 1);
    for (int chapter = 1; chapter <= m_Reviews.Count(); ++chapter) {
        const ReviewBtnInfo& review = m_Reviews[chapter - 1];
        review.m_Text->SetText(std::to_string(chapter));
        if (chapter > pictured) continue;
        review.m_Img->SetSprite(AssetBundleManager::GetSprite(fmt::format("Review_Pic{}", chapter)));
    }
    TintButtons();
}

void Window_Review::TintButtons() {
    for (int index = 0; index < m_Reviews.Count(); ++index) {
        m_Reviews[index].m_Img->SetColor(index == m_SelectIndex ? Color::White() : kUnselected);
    }
}

// Returns true when an unlock animation has started. Chapters in any other state than the two
// tested stay locked.
bool Window_Review::CheckLock() {
    m_ReviewFog->GetObject().SetActive(true);
    InitMat();
    List<int> shown, fresh;
    for (int chapter = 1; chapter <= PassedCount(); ++chapter) {
        const int state = CheckChapterLock(chapter);
        LogInfo("value的数值是 {}", state);
        if (state == ChapterProgress::kUnlockShown) shown.push_back(chapter);
        if (state == ChapterProgress::kUnlocked) fresh.push_back(chapter);
    }
    UnlockNow(shown);
    if (fresh.empty()) return false;

    BlockTouch(true);
    StartRoutine(UnlockAnim(fresh, {this, &Window_Review::ShowDes}));
    LogInfo("解锁");
    return true;
}

void Window_Review::UnlockNow(const List<int>& chapters) {
    for (const int chapter : chapters) SetLocked(chapter - 1, false);
}

// The list is taken by value, because the routine outlives the caller's local list.
Routine Window_Review::UnlockAnim(List<int> chapters, Action act) {
    for (const int chapter : chapters) m_Seqs[chapter - 1].Restart();
    co_await Seconds{kLockFallTime};
    for (float elapsed = 0; elapsed < m_BtnAnimTime; elapsed += Time::Delta()) {
        // The loop may stop short of the curve's last value; UnlockNow then switches the fog off
        // altogether.
        for (const int chapter : chapters) SetReveal(*m_ChapterFogMat[chapter - 1], m_BtnFogCurve.Evaluate(elapsed));
        co_await NextFrame{};
    }
    UnlockNow(chapters);
    // Recorded only after the animation has run through, so one that was cut short is played again
    // next time.
    for (const int chapter : chapters) ChapterProgress::SetUnlockState(chapter, ChapterProgress::kUnlockShown);
    BlockTouch(false);
    act();
}

void Window_Review::ShowDes() {
    BlockTouch(true);
    // Continuing is offered only while the selected chapter is incomplete.
    const bool showCon = !GameDataManager::HasComplete(m_SelectIndex + 1);
    LogInfo("showCon 的状态{}", showCon ? "True" : "False");
    m_ReviewFog->GetObject().SetActive(true);
    SetText(m_Des, fmt::format("sum_{}", m_SelectIndex + 1));

    // The text routine has no end of its own, so without this stop two of them would write to the
    // same material.
    m_DesAnim.Stop();
    m_BtnAnim.Stop();
    m_DesAnim = StartRoutine(ShowDesAnim());
    m_BtnAnim = StartRoutine(ShowBtnAnim(showCon));
}

Routine Window_Review::ShowDesAnim() {
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        SetReveal(*m_TextMat, m_Curve.Evaluate(elapsed));
        co_await NextFrame{};
    }
}

Routine Window_Review::ShowBtnAnim(bool showCon) {
    for (const Ref<Button>& button : m_Btns) button->SetEnabled(false);
    for (float elapsed = 0; elapsed < m_BtnAnimTime; elapsed += Time::Delta()) {
        // The fog over the continue button lifts only with `showCon`; otherwise it keeps the full
        // value InitMat gave it.
        m_ReviewFogMat->SetFloat("_Progress", m_BtnFogCurve.Evaluate(elapsed));
        if (showCon) m_ContinueFogMat->SetFloat("_Progress", m_BtnFogCurve.Evaluate(elapsed));
        co_await NextFrame{};
    }
    m_ReviewFog->GetObject().SetActive(false);
    m_Btns[kRestartButton]->SetEnabled(true);
    m_Btns[kContinueButton]->SetEnabled(showCon);
    // Ends the block that ShowDes began. If a new ShowDes stops this routine early, its successor
    // does this instead.
    BlockTouch(false);
}

void Window_Review::Btn_Click(int index) {
    SoundManager::PlayBtnClick();
    if (index == m_SelectIndex) return;
    // The old description and the fogs are put back to their start before the selection changes,
    // so the new chapter's reveal begins from nothing.
    InitMat();
    m_SelectIndex = index;
    TintButtons();
    ShowDes();
}

void Window_Review::Btn_ReStartGame() {
    SoundManager::PlayBtnClick();
    const auto restart = [this] {
        // Clears the saved data of the selected chapter alone: index 2 is chapter 3.
        GameDataManager::ClearMissionDatas(m_SelectIndex + 1);
        Title()->SkipGuide();
        EnterSelected();
    };
    Window_CW::OpenWindow()->ShowReStart({this, restart});
}

void Window_Review::Btn_ContinueGame() {
    SoundManager::PlayBtnClick();
    EnterSelected();
}

void Window_Review::EnterSelected() {
    Close();
    // Close leaves m_SelectIndex untouched, so the callback still reads the chosen chapter after
    // the title's animation.
    Title()->AnimEffect({this, [this] { Window_Start::LeaveForChapter(m_SelectIndex + 1, true); }});
}

}  // namespace Quenby
