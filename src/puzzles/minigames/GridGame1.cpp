/*
 * Keeps the board as one number per cell and paints the pictures from it. A tap changes the
 * numbers through Lights::Tap, repaints, and compares the whole map with the answer's map;
 * equality opens the lock after a pause. The start and the answer are given as lists of lit cells,
 * which ShowOnly turns into a full map before painting.
 */
#include "puzzles/minigames/GridGame1.h"

#include "core/audio/SoundManager.h"

namespace Quenby {
namespace {

constexpr float kRestTime = 0.1f;
constexpr float kPause = 0.5f;
constexpr float kAnswerTime = 0.4f;

}  // namespace

void GridGame1::Describe(Class<GridGame1, LockBase>& c) {
    c.Field("m_Obj", &GridGame1::m_Obj)
        .Field("m_PreOp", &GridGame1::m_PreOp)
        .Field("m_PreChat", &GridGame1::m_PreChat, Names::Paragraph)
        .Field("m_preobj", &GridGame1::m_preobj)
        .Field("m_Col", &GridGame1::m_Col)
        .Field("m_Row", &GridGame1::m_Row)
        .Field("m_Colors", &GridGame1::m_Colors)
        .Field("m_InitMap", &GridGame1::m_InitMap)
        .Field("m_Key", &GridGame1::m_Key)
        .Field("m_MainImgs", &GridGame1::m_MainImgs)
        .Field("m_TriggerSound", &GridGame1::m_TriggerSound, Names::Sound)
        .Method("ReStart", &GridGame1::ReStart)
        .Method("Btn_ReStart", &GridGame1::Btn_ReStart)
        .Method("Btn_Skip", &GridGame1::Btn_Skip);
}

void GridGame1::Open() {
    LockBase::Open();
    // Checked on opening, so an operation done while the close-up is open shows the object at the
    // next opening.
    if (m_preobj && IsSetAndDone(m_PreOp)) m_preobj->SetActive(true);
}

void GridGame1::CloseInit() {
    LockBase::CloseInit();
    for (int cell = 0; cell < Shape().Count(); ++cell) LogInfo("初始化第{}个Trigger", cell);
    // A tap is judged against this map, so it has to be built before play begins.
    m_KeyMap = Lights::MapOf(Shape(), m_Key);
    ReStart();
}

void GridGame1::OpenInit() {
    ShowOnly(m_Key);
    LockBase::OpenInit();
}

void GridGame1::ShowOnly(const List<int>& litCells) {
    m_Map = Lights::MapOf(Shape(), litCells);
    ShowMap();
}

void GridGame1::ShowMap() const {
    for (int cell = 0; cell < m_Map.Count(); ++cell) {
        // The cell's number is the index of its colour.
        const Color color = m_Colors[m_Map[cell]];
        m_Triggers[cell]->SetColor(color);
        if (!m_MainImgs.empty()) m_MainImgs[cell]->SetColor(color);
    }
}

void GridGame1::ReStart() { ShowOnly(m_InitMap); }

void GridGame1::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void GridGame1::Btn_TriggerClick(int index) {
    if (!cantouch) return;
    // Stands before the lock on touches, so a refused tap starts no rest.
    if (IsMissing(m_PreOp)) return StartChatIfSet(m_PreChat);
    PlayEffectIfSet(m_TriggerSound);
    cantouch = false;
    // Triggers are numbered row by row: with 4 columns, index 6 is row 1, column 2.
    Lights::Tap(Shape(), m_Map, Shape().CellOf(index));
    ShowMap();
    CheckVictory();
    After(kRestTime, [this] { cantouch = true; });
}

void GridGame1::CheckVictory() {
    if (m_Map == m_KeyMap) OpenAfter(kPause, Blocker::UI);
}

void GridGame1::PlayOpening() {
    ShowOnly(m_Key);
    RewardAfter(kAnswerTime, Blocker::UI);
}

void GridGame1::Btn_Skip() {
    if (!AcceptsInput()) return;
    ShowOnly(m_Key);
    OpenAfter(kAnswerTime, Blocker::UI);
}

}  // namespace Quenby
