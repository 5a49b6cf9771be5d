/*
 * Runs two puzzles in which one tap selects, the next trades two things, and the order is then
 * compared with the answer. They keep opposite maps: ShadowGame1 stores the figure in each slot,
 * SwitchBookGame the place of each book. They also update them at different times: the figures
 * trade entries in m_Indexs once the move has ended, the books in m_MyKeys before it starts. Both
 * hold back touches during the move and test for victory after it.
 */
#include "puzzles/minigames/SwapGames.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzles/minigames/Common.h"

namespace Quenby {
namespace {

constexpr float kSwapTime = 0.5f;
constexpr float kSelectedBookScale = 0.92f;

}  // namespace

void ShadowGame1::ShadowGameInfo1::Describe(Class<ShadowGameInfo1>& c) {
    c.Field("m_Img", &ShadowGameInfo1::m_Img)
        .Field("m_ImgsShadow", &ShadowGameInfo1::m_ImgsShadow)
        .Field("m_Pos", &ShadowGameInfo1::m_Pos);
}

void ShadowGame1::Describe(Class<ShadowGame1, LockBase>& c) {
    c.Field("m_Depth", &ShadowGame1::m_Depth)
        .Field("m_LightPos", &ShadowGame1::m_LightPos)
        .Field("m_InitInfos", &ShadowGame1::m_InitInfos)
        .Field("m_InitPos", &ShadowGame1::m_InitPos)
        .Field("m_Anim", &ShadowGame1::m_Anim)
        .Field("m_EndChat", &ShadowGame1::m_EndChat, Names::Paragraph)
        .Field("m_AnimBeforeFalse", &ShadowGame1::m_AnimBeforeFalse);
}

void ShadowGame1::CloseInit() {
    LockBase::CloseInit();
    m_Indexs = m_InitPos;
    // m_InitInfos is read in two ways: by figure for the objects, by slot for the places. With
    // m_InitPos {2, 0, 1}, figure 2 starts in slot 0, at the m_Pos of entry 0.
    for (int slot = 0; slot < m_InitInfos.Count(); ++slot) Place(m_InitInfos[m_Indexs[slot]], m_InitInfos[slot].m_Pos);
}

// Follows the ray from the light through the position to the wall. For a ray of (10, 0, 2) and an
// m_Depth of 6, the shadow falls 10 / 2 * 6 = 30 from the light. A figure level with the light
// would mean a division by zero, so its depth counts as 1.
Vec2 ShadowGame1::ShadowOffset(Vec3 position) const {
    const Vec3 ray = position - m_LightPos;
    return Vec2(ray) / (ray.z == 0 ? 1 : ray.z) * m_Depth;
}

Vec2 ShadowGame1::CalPos2(const ShadowGameInfo1& figure) const {
    return Vec2(m_LightPos) + ShadowOffset({figure.m_Img->AnchoredPosition(), figure.m_Img->LocalZ()});
}

void ShadowGame1::Place(const ShadowGameInfo1& figure, Vec3 position) const {
    figure.m_Img->SetAnchoredPosition(Vec2(position));
    figure.m_Img->SetLocalZ(position.z);
    // CalPos2 reads the figure's position back, so the shadow must come after the two lines above.
    figure.m_ImgsShadow->SetAnchoredPosition(CalPos2(figure));
}

void ShadowGame1::Move(int fromSlot, int toSlot, Action finished) {
    // The figure is looked up now, because the map changes when the moves end. Depth is blended
    // along with the position, and the shadow is worked out afresh at each step.
    const auto show = [this, figure = m_Indexs[fromSlot], fromSlot, toSlot](float progress) {
        Place(m_InitInfos[figure], glm::mix(m_InitInfos[fromSlot].m_Pos, m_InitInfos[toSlot].m_Pos, progress));
    };
    Tweens::Float(this, 0, 1, kSwapTime, show).OnComplete(std::move(finished));
}

void ShadowGame1::Btn_TriggerClick(int slot) {
    if (slot == lastClick) return;
    if (!m_Indexs.HasIndex(lastClick)) {
        lastClick = slot;
        return;
    }
    const int selected = std::exchange(lastClick, -1);
    LogInfo("last {} {}", selected, m_InitInfos[m_Indexs[selected]].m_Img->Name());
    LogInfo("index {} {}", slot, m_InitInfos[m_Indexs[slot]].m_Img->Name());
    SetCanUITouch(false);
    Move(selected, slot, {});
    Move(slot, selected, {this, [this, slot, selected] {
                              SetCanUITouch(true);
                              std::swap(m_Indexs[slot], m_Indexs[selected]);
                              CheckVictory();
                          }});
}

void ShadowGame1::CheckVictory() {
    // With each figure named once in m_InitPos, sorted order means that slot i holds figure i.
    if (std::ranges::is_sorted(m_Indexs)) LockOpen();
}

void ShadowGame1::PlayOpening() {
    ActiveObject(m_AnimBeforeFalse, false);
    SetCanUITouch(false);
    const Action afterClip{this, [this] {
                               SetCanUITouch(true);
                               AfterChat(m_EndChat, {this, &ShadowGame1::GiveRewards});
                           }};
    // Without a clip, the paragraph and the rewards follow at once.
    m_Anim ? m_Anim->PlayAnim(afterClip) : afterClip();
}

void SwitchBookGame::Describe(Class<SwitchBookGame, LockBase>& c) {
    c.Field("InitPoss", &SwitchBookGame::InitPoss)
        .Field("m_InitIndex", &SwitchBookGame::m_InitIndex)
        .Field("m_Keys", &SwitchBookGame::m_Keys)
        .Field("m_BookKeyImg", &SwitchBookGame::m_BookKeyImg)
        .Field("m_TriggerSound", &SwitchBookGame::m_TriggerSound, Names::Sound)
        .Field("m_BookInfos", &SwitchBookGame::m_BookInfos)
        .Field("m_FirstMoveChat", &SwitchBookGame::m_FirstMoveChat, Names::Paragraph)
        .Field("m_EndChat", &SwitchBookGame::m_EndChat, Names::Paragraph)
        .Method("ReStart", &SwitchBookGame::ReStart)
        .Method("Btn_ReStart", &SwitchBookGame::Btn_ReStart);
}

void SwitchBookGame::CloseInit() {
    LockBase::CloseInit();
    ReStart();
}

void SwitchBookGame::Shelve(const List<int>& places) {
    m_MyKeys = places;
    for (int book = 0; book < m_MyKeys.Count(); ++book) {
        m_Triggers[book]->GetObject().SetAnchoredPosition(PlaceOf(book));
        ShowPicture(book, m_MyKeys[book]);
    }
}

void SwitchBookGame::ShowPicture(int book, int picture) const {
    if (!m_BookKeyImg.empty()) m_BookKeyImg[book]->SetSprite(m_BookInfos[book].m_KeyImg[picture]);
}

void SwitchBookGame::ShowSolved() {
    for (int book = 0; book < m_Keys.Count(); ++book) ShowPicture(book, book);
}

void SwitchBookGame::ReStart() {
    Shelve(m_InitIndex);
    Select(-1);
}

void SwitchBookGame::Select(int book) {
    m_LastIndex = book;
    // An index of -1 matches no book, so they all return to full size.
    for (int i = 0; i < m_Triggers.Count(); ++i)
        m_Triggers[i]->GetObject().SetScale(i == book ? kSelectedBookScale : 1);
}

void SwitchBookGame::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void SwitchBookGame::Btn_TriggerClick(int book) {
    PlayEffectIfSet(m_TriggerSound);
    if (m_LastIndex == -1 || m_LastIndex == book) {
        Select(book);
    } else {
        Exchange(book, m_LastIndex);
        Select(-1);
    }
}

void SwitchBookGame::Exchange(int book, int other) {
    LogInfo("动了吗");
    std::swap(m_MyKeys[book], m_MyKeys[other]);
    for (const int moved : {book, other}) {
        Tweens::MoveAnchored(m_Triggers[moved]->GetObject(), PlaceOf(moved), kSwapTime);
        ShowPicture(moved, m_MyKeys[moved]);
    }
    LogInfo("第{}位置是{}", book, m_MyKeys[book]);
    LogInfo("第{}个位置是{}", other, m_MyKeys[other]);
    // The block lasts as long as the move, so the chat and the test wait until both books have
    // arrived.
    BlockFor(kSwapTime, Blocker::UI, {this, [this] {
                                          if (IsUnwatched(m_FirstMoveChat)) StartChat(m_FirstMoveChat);
                                          CheckVictory();
                                      }});
}

void SwitchBookGame::CheckVictory() {
    if (m_MyKeys == m_Keys) LockOpen();
}

void SwitchBookGame::PlayOpening() {
    Select(-1);
    Shelve(m_Keys);
    // Must follow Shelve, which picks pictures by place, not by book: with m_Keys {2, 0, 1}, book
    // 0 first gets its picture 2 and then, as solved, its picture 0.
    ShowSolved();
    StartChatIfSet(m_EndChat);
    GiveRewards();
}

}  // namespace Quenby
