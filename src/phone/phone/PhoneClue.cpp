/*
 * Runs a card of the clue board and a slot of its bars. Init joins a card to the board, and the
 * card then draws itself from its config row and sets its red light by what the archive says. A
 * click on the card asks the board for a place in a bar, while a click on a filled slot empties it
 * and unselects the card. Card and slot keep plain pointers to the row, so the row must outlive
 * them.
 */
#include "phone/phone/PhoneClue.h"

#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/ui/Button.h"
#include "game/scene/GameBase.h"
#include "phone/phone/PhoneClueWindow.h"
#include "phone/phone/PhonePages.h"

namespace Quenby {

// A row without a closing dialogue has nothing left to watch, so an empty EndChat gives false
// without asking WasWatched.
bool HasUnwatchedChat(const BoardCardInfo& row) { return !row.EndChat.empty() && !GameBase::WasWatched(row.EndChat); }

void PhoneClue::Describe(Class<PhoneClue, Component>& c) {
    c.Field("m_Icon", &PhoneClue::m_Icon)
        .Field("m_SelectImg", &PhoneClue::m_SelectImg)
        .Field("m_UnSelectImg", &PhoneClue::m_UnSelectImg)
        .Field("m_RedLight", &PhoneClue::m_RedLight)
        .Field("m_Title", &PhoneClue::m_Title)
        .Field("m_Main", &PhoneClue::m_Main)
        .Field("m_DetailTrigger", &PhoneClue::m_DetailTrigger)
        .Field("m_CompoundTrigger", &PhoneClue::m_CompoundTrigger)
        .Method("Btn_ItemClick", &PhoneClue::Btn_ItemClick);
}

void PhoneClue::Init(PhoneClueWindow& board, const ClueInfo& row) {
    m_Info = &row;
    Join(board);
}

void PhoneClue::Init(PhoneClueWindow& board, const InferenceInfo& row) {
    // Set before Join, which already reads the row through Row().
    m_IInfo = &row;
    // An inference opens from the card's own button, which lies under this one.
    m_DetailTrigger->GetObject().SetActive(false);
    Join(board);
}

void PhoneClue::Join(PhoneClueWindow& board) {
    m_Board = board;
    PhonePages::SetPicture(m_Icon, Row().m_Sprite);
    RefreLanguage();
    board.UnselectAll.AddListener({this, &PhoneClue::Clear});
    Clear();
    RefreRedLight();
    Get<Button>()->onClick.AddListener({this, &PhoneClue::RedLightOff});
}

// One of the Init overloads must have run, or the last line would dereference null.
const BoardCardInfo& PhoneClue::Row() const {
    if (m_Info) return *m_Info;
    return *m_IInfo;
}

bool PhoneClue::RefreRedLight() {
    const bool isRead = m_Info ? GameDataManager::ClueIsDO(Row().ID) : GameDataManager::InferenceIsDO(Row().ID);
    isRead ? RedLightOff() : RedLightOn();
    return !isRead;
}

// An unread card can't be put into a bar, since its select button stays hidden until the light
// goes off.
void PhoneClue::RedLightOn() {
    m_RedLight->SetEnabled(true);
    RefreClickBtn(false);
}

// Changes the display alone. The archive isn't written, so a later RefreRedLight lights it again
// if the row still counts as unread there.
void PhoneClue::RedLightOff() {
    RefreClickBtn(true);
    m_RedLight->SetEnabled(false);
}

void PhoneClue::RefreClickBtn(bool show) { m_CompoundTrigger->GetObject().SetActive(show); }

void PhoneClue::Btn_ItemClick() {
    constexpr float kRemovePause = 0.1f;
    SoundManager::PlayBtnClick();
    // AddCompound gives false when the bar is full, and the card then stays unselected.
    if (!IsSelect) return SetSelected(m_Board->AddCompound(*this));
    GameBase::SetCanUITouch(false);
    m_Board->RemoveCompound(*this);
    Clear();
    After(kRemovePause, [] { GameBase::SetCanUITouch(true); });
}

void PhoneClue::SetSelected(bool selected) {
    IsSelect = selected;
    m_SelectImg->SetEnabled(selected);
    m_UnSelectImg->SetEnabled(!selected);
}

void PhoneClue::RefreLanguage() {
    PhonePages::SetLabel(m_Title, Row().ID);
    m_Main->SetText(LanguageManager::GetClueText(&Row()));
}

void SelectClueItem::Describe(Class<SelectClueItem, Component>& c) {
    c.Field("m_Icon", &SelectClueItem::m_Icon).Method("Btn_ItemClick", &SelectClueItem::Btn_ItemClick);
}

void SelectClueItem::Init(PhoneClueWindow& board, PhoneClue& card) {
    m_PhoneClueWin = board;
    m_PhoneClue = card;
}

void SelectClueItem::Refre(const BoardCardInfo& row) {
    m_Info = &row;
    m_Icon->SetSprite(row.m_Sprite);
}

void SelectClueItem::Clear() {
    m_Info = nullptr;
    m_Icon->SetEnabled(false);
}

void SelectClueItem::Btn_ItemClick() {
    if (!m_Info) return;
    // Empties this slot but leaves m_PhoneClue set, so the card can still be unselected on the
    // next line.
    m_PhoneClueWin->RemoveCompound(*m_PhoneClue);
    m_PhoneClue->Clear();
    SoundManager::PlayBtnClick();
}

}  // namespace Quenby
