#include "chapters/m2/house/BikeBell.h"

#include <fmt/ranges.h>

#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kPushedAngle = 5, kRestAngle = -37, kSwingTime = 0.24f;
constexpr int kLoggedNotes = 4;
/// Of the interval: a note that comes twice must be seen to go out in between.
constexpr float kFlashShare = 0.85f;

}  // namespace

void BikeBell::Describe(Class<BikeBell, OperationBase>& c) {
    c.Field("m_Parent", &BikeBell::m_Parent)
        .Field("m_SoundInterval", &BikeBell::m_SoundInterval)
        .Field("m_BellImg", &BikeBell::m_BellImg)
        .Field("m_FirstChatID", &BikeBell::m_FirstChatID, Names::Paragraph)
        .Field("m_NoteImgs", &BikeBell::m_NoteImgs);
}

void BikeBell::OnPointerClick(const PointerEvent& event) {
    // A music box that was solved before the chapter opened has drawn no tune.
    const List<int>& tune = m_Parent->m_Key;
    LogInfo("密码是{}", fmt::join(tune.begin(), tune.begin() + std::min(tune.Count(), kLoggedNotes), ","));
    m_IsRinging = true;
    SetCanUITouch(false);
    Tweens::Rotate(m_BellImg->GetObject(), kPushedAngle, kSwingTime)
        .SetEase(Ease::OutSine)
        .OnComplete({this, &BikeBell::OnLeverPushed});
}

void BikeBell::OnLeverPushed() {
    if (m_IsRinging) SoundCoro = StartRoutine(PlayTune());
    Tweens::Rotate(m_BellImg->GetObject(), kRestAngle, kSwingTime).SetEase(Ease::InSine);
}

Routine BikeBell::PlayTune() {
    const List<int> tune = m_Parent->m_Key;
    // The first time, the tune leads to a chat, which a quit in the middle of it must still show.
    const UnderWay::Holding leadsToChat =
        tune.empty() || WasWatched(m_FirstChatID) ? nullptr : UnderWay::Hold(*this, "WatchChat" + m_FirstChatID);
    for (const int note : tune) {
        Ring(note);
        co_await Seconds{m_SoundInterval};
    }
    ReleaseTouch();
    if (!tune.empty() && !WasWatched(m_FirstChatID)) StartChat(m_FirstChatID);
    if (leadsToChat) UnderWay::End(leadsToChat, false);
}

void BikeBell::Ring(int note) const {
    const std::string& sound = m_Parent->m_SoundNames[note];
    PlayEffectIfSet(sound);
    LogInfo("播放了{}", sound);
    if (!m_NoteImgs.HasIndex(note)) return;
    m_NoteImgs[note]->SetColor(Color::White());
    Tweens::Fade(m_NoteImgs[note], 0, m_SoundInterval * kFlashShare).SetEase(Ease::InCubic);
}

void BikeBell::OnDisable() {
    SoundCoro.Stop();
    ReleaseTouch();
}

void BikeBell::ReleaseTouch() {
    if (std::exchange(m_IsRinging, false)) SetCanUITouch(true);
}

}  // namespace Quenby
