/*
 * Shows a clue, an inference or a result in a panel and, once that has slid out, plays the card's
 * closing dialogue if it is still unwatched. Each Init keeps the address of its row, so the row
 * must outlive the panel's use of it. Close leads through Clear to CheckEndChat, and a row with
 * such a dialogue is marked as read here only when the dialogue is over.
 */
#include "phone/phone/ClueDetail.h"

#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/ui/ScrollView.h"
#include "game/scene/GameBase.h"
#include "phone/phone/PhoneClue.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {

using namespace PhonePages;

namespace {

constexpr int kRead = 1;
constexpr float kFrameEdges = 8;

}  // namespace

void MarkRead(const ClueInfo& row) {
    GameDataManager::SaveClue(row.ID, kRead);
    // Saved before the badge is refreshed, so that the badge can take the new state into account.
    RefreshBadge();
}

void MarkRead(const InferenceInfo& row) {
    GameDataManager::SaveInference(row.ID, kRead);
    RefreshBadge();
}

void MarkRead(const ResultInfo& row) {
    GameDataManager::SaveResult(row.ID, kRead);
    RefreshBadge();
}

void ClueDetail::Describe(Class<ClueDetail, Component>& c) {
    c.Field("Window1", &ClueDetail::Window1)
        .Field("Window2", &ClueDetail::Window2)
        .Field("m_Title", &ClueDetail::m_Title)
        .Field("m_IconBg", &ClueDetail::m_IconBg)
        .Field("m_Icon", &ClueDetail::m_Icon)
        .Field("m_MainText", &ClueDetail::m_MainText)
        .Field("m_BackBtn", &ClueDetail::m_BackBtn)
        .Field("m_BackText", &ClueDetail::m_BackText)
        .Method("Btn_Close", &ClueDetail::Btn_Close);
}

void ClueDetail::Init(const ClueInfo& row) {
    m_ClueInfo = &row;
    Show(row, Window1);
}

void ClueDetail::Init(const InferenceInfo& row) {
    m_InferenceInfo = &row;
    Show(row, Window1);
}

void ClueDetail::Init(const ResultInfo& row) {
    m_ResultInfo = &row;
    Show(row, Window2);
}

void ClueDetail::Show(const BoardCardInfo& row, Vec2 frame) {
    InitWindow(frame.x, frame.y);
    SetLabel(m_Title, row.ID);
    SetPicture(m_Icon, row.m_Sprite);
    m_MainText->SetText(LanguageManager::GetClueText(&row));
    GetObject().SetActive(true);
    // Back to the top, since the card shown before may have been scrolled down.
    if (const auto scroll = GetObject().GetInChildren<ScrollView>()) scroll->SetVerticalNormalizedPosition(1);
}

void ClueDetail::InitWindow(float width, float height) {
    m_IconBg->SetSize({width, height});
    // The picture is smaller than its frame by the edges: a frame of 400 by 300 holds a picture of
    // 392 by 292.
    m_Icon->GetObject().SetSize(Vec2(width, height) - kFrameEdges);
}

void ClueDetail::Btn_Close() {
    SoundManager::PlayBtnClick();
    Close();
}

void ClueDetail::Close() {
    // A second tap would play the dialogue twice.
    if (m_Closing) return;
    // Runs after the slide, so the card keeps its text and picture while it moves out.
    const auto closed = [this] {
        Clear();
        CheckEndChat();
    };
    m_Closing = SlideOut(GetObject(), kQuickSlide, {this, closed});
}

// Hides the panel at once, without the slide and without a closing dialogue, and forgets the rows
// so that a later closing does not play theirs.
void ClueDetail::Reset() {
    HideNow(GetObject());
    Clear();
    ForgetRows();
}

void ClueDetail::Clear() {
    m_Title->SetText({});
    m_MainText->SetText({});
    SetPicture(m_Icon, nullptr);
}

template <class Row>
bool ClueDetail::PlayEndChat(const Row* row) {
    if (!row || !HasUnwatchedChat(*row)) return false;
    // The callback holds its own copy of the row pointer, so ForgetRows may clear the fields while
    // the dialogue is still running.
    GameBase::StartChat(row->EndChat, {this, [row] { MarkRead(*row); }});
    return true;
}

void ClueDetail::CheckEndChat() {
    // One closing starts at most one dialogue: the first unwatched one in the order clue,
    // inference, result.
    if (PlayEndChat(m_ClueInfo) || PlayEndChat(m_InferenceInfo)) return;
    PlayEndChat(m_ResultInfo);
    ForgetRows();
}

void ClueDetail::ForgetRows() {
    m_ClueInfo = nullptr;
    m_InferenceInfo = nullptr;
    m_ResultInfo = nullptr;
}

void ClueDetail::RefreLanguage() { SetLabel(m_BackText, kBackText); }

void ClueDetail::CheckEndEvent(Action act) { Window_Phone::Instance()->CheckEndEvent(std::move(act)); }

}  // namespace Quenby
