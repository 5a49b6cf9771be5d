/*
 * Runs a timed round in which eggs and punishments fall and a basket that moves sideways catches
 * them. Each kind of drop goes back and forth between a pool and an in-use list. In a fixed step
 * the game counts the time, releases drops and moves the basket, while an active drop falls, tests
 * itself against the basket and calls back to the game to score and be recycled. Reaching the goal
 * opens the lock. Running out of time, winning and closing all end the round through GameOver,
 * which empties both in-use lists.
 */
#include "chapters/m4/village/M4CatchEggGame.h"

#include <cmath>

#include "engine/scene/Template.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr int kPooledEggs = 6, kPooledPunishments = 4;
constexpr float kDropHeight = 600;
constexpr Vec2 kParkingPlace{0, 2000};
constexpr Vec2 kWarningReach{100, 160};
constexpr float kWarningFade = 0.5f;

float Between(Vec2 range) { return Random::Range(range.x, range.y); }
float Around0(float reach) { return Random::Range(-reach, reach); }

/// False for one that is back already, as the winning egg is by the time that it has been counted.
bool PutBack(M4EggDrop& drop, M4CatchEggGame::Drops& pool, M4CatchEggGame::Drops& inUse) {
    if (!inUse.Remove(Ref<M4EggDrop>(drop))) return false;
    // Reached only by a drop that was in use, so none enters the pool twice and is later handed
    // out as two.
    pool.push_back(drop);
    drop.Park();
    return true;
}

}  // namespace

void M4EggDrop::InitDrop(bool isPunishment, M4CatchEggGame& game) {
    m_Game = game;
    m_IsPunishMent = isPunishment;
    isActive = false;
}

void M4EggDrop::Drop(Vec2 start, float speed) {
    m_Speed = speed;
    isActive = true;
    GetObject().SetLocalPosition(start);
    GetObject().SetActive(true);
}

void M4EggDrop::Park() {
    isActive = false;
    GetObject().SetLocalPosition(kParkingPlace);
    GetObject().SetActive(false);
}

bool M4EggDrop::CatchCheck() const {
    const Vec2 gap = GetObject().LocalPosition() - m_Game->m_PlayerTran->LocalPosition();
    // The height has no lower bound: a drop already below the basket's centre still counts while
    // it is in play. With m_RangeY at 40 and a half width of 60, a gap of (-50, 30) is a catch and
    // (70, 30) is not.
    return gap.y <= m_RangeY && std::abs(gap.x) <= m_Game->m_PlayerHalfWidth;
}

void M4EggDrop::FixedUpdate() {
    if (!isActive) return;
    Object& self = GetObject();
    self.SetLocalPosition(self.LocalPosition() - Vec2(0, m_Speed * Time::kFixedStep));
    // Tested before the floor, so a drop that meets both in one step counts as caught.
    const bool caught = CatchCheck();
    if (caught) {
        // Scoring comes before recycling. An award can win the game and so empty the in-use lists;
        // the recycling below then finds this egg gone and does nothing, not even play the sound.
        m_IsPunishMent ? m_Game->Punish() : m_Game->Award();
    } else if (self.LocalPosition().y >= m_Game->m_DeadLine) {
        return;
    }
    // An egg leaves play with its sound whether it was caught or reached the floor.
    m_IsPunishMent ? m_Game->RecyclePunish(*this) : m_Game->RecycleEgg(*this, true);
}

void M4CatchEggGameTrigger::Describe(Class<M4CatchEggGameTrigger, Component>& c) {
    c.Field("m_Game", &M4CatchEggGameTrigger::m_Game).Field("Hor", &M4CatchEggGameTrigger::Hor);
}

void M4CatchEggGameTrigger::OnPointerDown(const PointerEvent& event) { m_Game->InputHor(Hor); }

// The game keeps one direction for all triggers, so letting go of one stops the basket even if
// another is still held.
void M4CatchEggGameTrigger::OnPointerUp(const PointerEvent& event) { m_Game->InputHor(0); }

void M4CatchEggGame::Describe(Class<M4CatchEggGame, LockBase>& c) {
    using Game = M4CatchEggGame;
    c.Field("m_Goal", &Game::m_Goal)
        .Field("m_EggNumText", &Game::m_EggNumText)
        .Field("m_TimeText", &Game::m_TimeText)
        .Field("m_EggObj", &Game::m_EggObj)
        .Field("m_PunishObj", &Game::m_PunishObj)
        .Field("m_TimeLimit", &Game::m_TimeLimit)
        .Field("m_DropInterval", &Game::m_DropInterval)
        .Field("m_DropContainer", &Game::m_DropContainer)
        .Field("m_PlayerTran", &Game::m_PlayerTran)
        .Field("m_PlayerHalfWidth", &Game::m_PlayerHalfWidth)
        .Field("m_DeadLine", &Game::m_DeadLine)
        .Field("m_DropHalfWidth", &Game::m_DropHalfWidth)
        .Field("m_DropSpeed", &Game::m_DropSpeed)
        .Field("m_PlayerSpeed", &Game::m_PlayerSpeed)
        .Field("m_BirdTran", &Game::m_BirdTran)
        .Field("m_PunishmentRisk", &Game::m_PunishmentRisk)
        .Field("m_PunishImg", &Game::m_PunishImg)
        .Field("m_StartBtn", &Game::m_StartBtn)
        .Field("m_GetSoundName", &Game::m_GetSoundName, Names::Sound)
        .Field("m_PunishSoundName", &Game::m_PunishSoundName, Names::Sound)
        .Field("m_DestorySoundName", &Game::m_DestorySoundName, Names::Sound)
        .Method("Btn_StartGame", &Game::Btn_StartGame)
        .Method("InputHor", &Game::InputHor);
}

void M4CatchEggGame::CloseInit() {
    LockBase::CloseInit();
    SetEggNum(0);
    m_TimeText->SetText("0");
    for (int i = 0; i < kPooledEggs; ++i) m_EggList.push_back(MakeDrop(false));
    for (int i = 0; i < kPooledPunishments; ++i) m_PunishList.push_back(MakeDrop(true));
}

M4EggDrop& M4CatchEggGame::MakeDrop(bool isPunishment) {
    // The clone must carry an M4EggDrop, and InitDrop has to give it its game before it can fall,
    // since the catch test and the scoring both go through m_Game.
    M4EggDrop& drop = *Clone(isPunishment ? *m_PunishObj : *m_EggObj, &*m_DropContainer).Get<M4EggDrop>();
    drop.InitDrop(isPunishment, *this);
    drop.Park();
    return drop;
}

void M4CatchEggGame::StartGame() {
    isStart = true;
    m_Time = m_TimeLimit;
    SetEggNum(0);
    m_TimeText->SetText("0");
    // The first drop comes after a full interval, not at the moment of the start.
    WaitForNextDrop();
    MoveCatcherTo(0);
    m_StartBtn->SetActive(false);
}

void M4CatchEggGame::Update() {
    // Rounded up, so that 0.4 seconds left still reads 1 and 0 appears only when the time is out.
    if (isStart) m_TimeText->SetText(std::to_string(static_cast<int>(std::ceil(m_Time))));
}

void M4CatchEggGame::FixedUpdate() {
    if (!isStart) return;
    m_DropTime += Time::kFixedStep;
    m_Time -= Time::kFixedStep;
    if (m_DropTime >= m_CurrentDropInterval) {
        GenerateDrop();
        WaitForNextDrop();
    }
    // m_Hor scales the speed: at -1 and a speed of 400, the basket moves left by 400 units in a
    // second, until the clamp holds it.
    MoveCatcherTo(m_PlayerTran->LocalPosition().x + m_Hor * m_PlayerSpeed * Time::kFixedStep);
    // Time running out is a loss, so the start button comes back and the basket stays where it is.
    if (m_Time <= 0) GameOver(false);
}

void M4CatchEggGame::WaitForNextDrop() {
    // Time beyond the last interval is not carried over. A new interval is drawn for each drop, so
    // the gaps vary within the range.
    m_DropTime = 0;
    m_CurrentDropInterval = Between(m_DropInterval);
}

void M4CatchEggGame::MoveCatcherTo(float x) {
    // The limit is the same half width within which drops start, so the basket can get under each
    // of them.
    m_PlayerTran->SetLocalPosition({std::clamp(x, -m_DropHalfWidth, m_DropHalfWidth), m_PlayerTran->LocalPosition().y});
}

void M4CatchEggGame::GenerateDrop() {
    // The risk is a share of the drops: at 0.25, about one in four is a punishment.
    if (Random::Fraction() <= m_PunishmentRisk) {
        GenerateDrop(true, m_PunishList, m_PunishInUseList);
    } else {
        GenerateDrop(false, m_EggList, m_EggInUseList);
    }
}

void M4CatchEggGame::GenerateDrop(bool isPunishment, Drops& pool, Drops& inUse) {
    // A dry pool grows by one, and the new drop stays in rotation afterwards. The pooled counts
    // are thus a starting stock and no limit.
    if (pool.empty()) pool.push_back(MakeDrop(isPunishment));
    inUse.push_back(pool.front());
    pool.RemoveAt(0);
    const float speed = Between(m_DropSpeed);
    inUse.back()->Drop({Around0(m_DropHalfWidth), kDropHeight}, speed);
}

void M4CatchEggGame::RecycleEgg(M4EggDrop& egg, bool withSound) {
    // The sound needs a drop that was really put back. GameOver passes false, so that sweeping up
    // the rest is silent.
    if (PutBack(egg, m_EggList, m_EggInUseList) && withSound) PlayEffectIfSet(m_DestorySoundName);
}

void M4CatchEggGame::RecyclePunish(M4EggDrop& punishment) { PutBack(punishment, m_PunishList, m_PunishInUseList); }

void M4CatchEggGame::SetEggNum(int count) {
    m_EggNum = count;
    m_EggNumText->SetText(std::to_string(count));
}

void M4CatchEggGame::Award() {
    SetEggNum(m_EggNum + 1);
    PlayEffectIfSet(m_GetSoundName);
    if (m_EggNum >= m_Goal) LockOpen();
}

void M4CatchEggGame::Punish() {
    // The count stops at 0, so a punishment caught with no eggs costs nothing.
    SetEggNum(std::max(m_EggNum - 1, 0));
    // A fade left from the last punishment would go on thinning out the new flash, so it has to
    // end before the colour is set.
    Tweens::Kill(m_PunishImg);
    m_PunishImg->SetColor(Color::White());
    m_PunishImg->GetObject().SetLocalPosition({Around0(kWarningReach.x), Around0(kWarningReach.y)});
    Tweens::Fade(m_PunishImg, 0, kWarningFade);
    PlayEffectIfSet(m_PunishSoundName);
}

void M4CatchEggGame::PlayOpening() {
    GiveRewards();
    GameOver(true);
    Btn_Close();
}

void M4CatchEggGame::Close() {
    LockBase::Close();
    // Closing in the middle of a round stops it, so that nothing goes on falling. GameOver may run
    // again after a win: it finds both lists empty and sets the same values.
    GameOver(m_LockOpend);
}

void M4CatchEggGame::GameOver(bool won) {
    isStart = false;
    m_Time = 0;
    // A direction still held at the end would otherwise push the basket as soon as the next round
    // starts.
    m_Hor = 0;
    m_TimeText->SetText("0");
    while (!m_EggInUseList.empty()) RecycleEgg(*m_EggInUseList.back(), false);
    while (!m_PunishInUseList.empty()) RecyclePunish(*m_PunishInUseList.back());
    m_StartBtn->SetActive(!won);
    // Won, the basket goes back to the middle where it stood, so that the coop looks the same after a restart.
    if (won) MoveCatcherTo(0);
}

}  // namespace Quenby
