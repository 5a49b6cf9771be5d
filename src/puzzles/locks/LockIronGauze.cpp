/*
 * Plays rounds: a random dark piece lights up and its opposite has to be tapped. ReSetGame refills
 * m_LastList and calls RandomNext, which draws a piece and sets NextIndex from it. A right tap
 * takes the tapped piece out as well and leads back to RandomNext, so each round uses up two
 * pieces, and the lock opens once the list is empty.
 */
#include "puzzles/locks/LockIronGauze.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr float kLightTime = 0.4f;
constexpr float kMistakePause = 1;
constexpr float kLeastHitAlpha = 0.2f;

}  // namespace

void LockIronGauze::Describe(Class<LockIronGauze, LockBase>& c) {
    c.Field("CirNum", &LockIronGauze::CirNum)
        .Field("m_TriggerImgs", &LockIronGauze::m_TriggerImgs)
        .Field("m_TriggerSoundName", &LockIronGauze::m_TriggerSoundName, Names::Sound)
        .Field("m_ClickFailSound", &LockIronGauze::m_ClickFailSound, Names::Sound)
        .Field("m_NewPiecesSound", &LockIronGauze::m_NewPiecesSound, Names::Sound)
        .Method("ReSetGame", &LockIronGauze::ReSetGame)
        .Method("Btn_ReStart", &LockIronGauze::Btn_ReStart);
}

void LockIronGauze::CloseInit() {
    // RandomNext divides by CirNum, so a zero has to be refused before ReSetGame gets there.
    RequirePositive(CirNum, "CirNum");
    ReSetGame();
    LockBase::CloseInit();
    for (const Ref<Image>& piece : m_Triggers) piece->SetAlphaHitThreshold(kLeastHitAlpha);
}

void LockIronGauze::OpenInit() {
    SetColorsNow(m_TriggerImgs, Color::White());
    LockBase::OpenInit();
}

void LockIronGauze::ReSetGame() {
    m_LastList = CountUpTo(m_Triggers.Count());
    SetColorsNow(m_TriggerImgs, kUnlit);
    RandomNext();
}

void LockIronGauze::RandomNext() {
    if (m_LastList.empty()) return LockOpen();
    const int lit = DrawFrom(m_LastList);
    // Half a ring further on, within the same ring. With CirNum 8, piece 6 gives (6 + 4) % 8 = 2,
    // and piece 11 gives 15 % 8 + 8 = 15.
    NextIndex = (lit + CirNum / 2) % CirNum + (lit < CirNum ? 0 : CirNum);
    Tweens::Tint(m_TriggerImgs[lit], Color::White(), kLightTime);
    // CloseInit comes through here too, and a hidden lock makes no sound.
    if (GetObject().ActiveInHierarchy()) PlayEffectIfSet(m_NewPiecesSound);
    LogInfo("{}", LogText(m_LastList));
    LogInfo("下一个是{}", NextIndex);
}

void LockIronGauze::Btn_TriggerClick(int piece) {
    PlayEffectIfSet(m_TriggerSoundName);
    if (piece != NextIndex) {
        PlayEffectIfSet(m_ClickFailSound);
        BlockFor(kMistakePause, Blocker::UI, {this, &LockIronGauze::ReSetGame});
        return;
    }
    m_LastList.Remove(piece);
    Tweens::Tint(m_TriggerImgs[piece], Color::White(), kLightTime);
    BlockFor(kLightTime, Blocker::UI, {this, &LockIronGauze::RandomNext});
}

void LockIronGauze::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReSetGame();
}

}  // namespace Quenby
