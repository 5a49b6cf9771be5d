/*
 * Runs a floor of tiles on which the player finds the safe ones and pays a life for a mistake. A
 * press or a slide reaches M1_2GameBtn, which fires PointEner; the lock passes it to
 * Btn_TriggerClick, which asks m_Floor what the tile is. Finding the last one opens the lock, and
 * losing the last life leads to ReStart, which wipes the floor after a delay. MakeTiles builds the
 * tiles on both set-up paths.
 */
#include "puzzles/locks/LockEscape.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/operations/LinkedOperations.h"
#include "game/scene/PopMgr.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

constexpr Color kAlive{1, 0, 0, 1};
constexpr float kLifeFade = 0.3f;
/// How long the last mistake stays on the floor.
constexpr float kWipeDelay = 0.5f;
constexpr float kLitTime = 1;

struct TilePress {
    bool isHeld = false;
};

Shared<Sprite> Picture(std::string_view name) {
    return AssetBundleManager::LoadAsset<Sprite>(AssetBundleLoad::GetTexturesName(1), name);
}

}  // namespace

bool& M1_2GameBtn::isPress() { return PerWorld<TilePress>().isHeld; }

void M1_2GameBtn::OnPointerDown(const PointerEvent& event) {
    isPress() = true;
    PointEner.Invoke();
}

void M1_2GameBtn::OnPointerEnter(const PointerEvent& event) {
    if (isPress()) PointEner.Invoke();
}

void LockEscape::Describe(Class<LockEscape, LockBase>& c) {
    c.Field("m_MaxLife", &LockEscape::m_MaxLife)
        .Field("m_LifeImg", &LockEscape::m_LifeImg)
        .Field("m_FalutSound", &LockEscape::m_FalutSound, Names::Sound)
        .Method("ReStart", &LockEscape::ReStart)
        .Method("Btn_ReStart", &LockEscape::Btn_ReStart);
}

void LockEscape::CloseInit() {
    // Comes before MakeTiles, whose ClearTiles reads the forbidden zone from m_Floor.
    PasswordInit();
    MakeTiles();
    for (int tile = 0; tile < m_Triggers.Count(); ++tile) {
        // Tiles report through PointEner instead of a Button, so LockBase::CloseInit is not
        // called. StopInput still disables them, because they are PuzzleControl components.
        m_Triggers[tile]->Get<M1_2GameBtn>()->PointEner.AddListener({this, [this, tile] { Btn_TriggerClick(tile); }});
    }
}

void LockEscape::OpenInit() {
    // The tiles have to exist before LockBase::OpenInit, which turns off raycasts on m_Triggers.
    MakeTiles();
    LightTiles();
    LockBase::OpenInit();
    if (!m_Operations.empty()) ResumeLinked(*this, {m_Operations.front()});
}

void LockEscape::MakeTiles() {
    ButtonOnImg1 = Picture("楼梯口_0006_绿格子亮");
    ButtonOffImg1 = Picture("楼梯口_0007_绿格子");
    ButtonOnImg2 = Picture("楼梯口_0004_黄格子亮");
    ButtonOffImg2 = Picture("楼梯口_0005_黄格子");
    CrossImg = Picture("楼梯口_0007_红叉");

    Object& panel = RequireChild(GetObject(), "Panel");
    m_Triggers.clear();
    for (const Ref<Object>& piece : MakeChapter1Pieces("EscapeButton", panel, EscapeFloor::kTileCount)) {
        const Images images = piece->GetAllInChildren<Image>();
        m_Triggers.push_back(images[0]);
        m_Crosses.push_back(images[1]);
        m_Crosses.back()->SetSprite(CrossImg);
    }
    ClearTiles();
}

void LockEscape::ClearTiles() {
    for (int tile = 0; tile < m_Triggers.Count(); ++tile) {
        m_Triggers[tile]->SetSprite(ButtonOffImg1);
        m_Crosses[tile]->SetColor(m_Floor.m_ForbidZone.Contains(tile) ? Color::White() : Color::Clear());
    }
}

void LockEscape::LightTiles() {
    for (int tile = 0; tile < m_Triggers.Count(); ++tile) {
        m_Triggers[tile]->SetSprite(m_Floor.At(tile) == EscapeFloor::Unsafe ? ButtonOnImg1 : ButtonOnImg2);
    }
    EnableTriggerButtons(false);
}

void LockEscape::PasswordInit() {
    m_Floor = {};
    m_Life = m_MaxLife;
    for (const Ref<Image>& life : m_LifeImg) Tweens::Tint(life, kAlive, kLifeFade);
}

void LockEscape::Btn_TriggerClick(int tile) {
    // Sliding back over a found tile, or across a forbidden one, costs nothing.
    if (m_Floor.m_ForbidZone.Contains(tile) || m_Floor.At(tile) == EscapeFloor::Found) return;
    if (m_Floor.At(tile) == EscapeFloor::Unsafe) return LoseLife(tile);
    SoundManager::PlayBtnClick();
    m_Floor.Find(tile);
    m_Triggers[tile]->SetSprite(ButtonOffImg2);
    if (m_Floor.m_Last == 0) LockOpen();
}

void LockEscape::LoseLife(int tile) {
    PlayEffectIfSet(m_FalutSound);
    // Counts down first, so the new count also picks the picture: with 3 lives the mistakes grey
    // entries 2, 1 and 0.
    Tweens::Tint(m_LifeImg[--m_Life], kGrey, kLifeFade);
    m_Crosses[tile]->SetColor(Color::White());
    if (m_Life > 0) return;
    // Refilled now because PasswordInit follows only after the delay; at 0 another mistake would
    // index m_LifeImg with -1.
    m_Life = m_MaxLife;
    ReStart();
}

void LockEscape::ReStart() {
    PlayEffectIfSet(m_FalutSound);
    // 0.5 + 0.3 = 0.8 seconds, which covers the wait for the wipe and the fade of the lives back
    // to kAlive.
    BlockFor(kWipeDelay + kLifeFade, Blocker::Scene);
    After(kWipeDelay, [this] {
        // It may have been skipped meanwhile.
        if (!AcceptsInput()) return;
        ClearTiles();
        PasswordInit();
    });
}

void LockEscape::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void LockEscape::PlayOpening() {
    LightTiles();
    After(kLitTime, [this] {
        // Rewards are given before the close-up shuts and before the linked operation plays its
        // tween.
        GiveRewards();
        PopMgr::Instance().ClosePop(false);
        if (!m_Operations.empty()) m_Operations.front()->DoCompleteTween();
    });
}

}  // namespace Quenby
