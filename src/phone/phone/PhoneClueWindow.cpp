// The board's cards, marks and pages. The bars are in PhoneClueWindowReasoning.cpp.
#include "phone/phone/PhoneClueWindow.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/SoundManager.h"
#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "phone/phone/ClueDetail.h"
#include "phone/phone/DetailWindow.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {

using namespace PhonePages;

namespace {

constexpr const char* kCluesText = "144";
constexpr const char* kInferencesText = "145";
constexpr const char* kReasoningText = "158";
constexpr const char* kNoResultText = "165";
// Name of the animator state that ResultTips plays. It is a key and not a text to show, so it must
// match the animator.
constexpr const char* kShineState = "真相提示";

struct Statics {
    Ref<PhoneClueWindow> Instance;
};

bool Holds(const PhoneClueWindow::Cards& cards, const std::string& id) {
    return std::ranges::any_of(cards, [&](const Ref<PhoneClue>& card) { return card->Row().ID == id; });
}

bool MarkUnread(const PhoneClueWindow::Cards& cards, Image& light) {
    bool hasUnread = false;
    // The |= on bools doesn't short-circuit, so the cards after the first unread one get their
    // lights refreshed too.
    for (const Ref<PhoneClue>& card : cards) hasUnread |= card->RefreRedLight();
    light.SetEnabled(hasUnread);
    return hasUnread;
}

// Counts cards, which Holds keeps free of duplicates. With 12 cards out of 12 while NowChapter()
// is 3, the kind "Clue" stores GetMission3AllClue; with 11 nothing is stored.
bool SaveIfComplete(const PhoneClueWindow::Cards& cards, int all, std::string_view kind) {
    if (cards.Count() != all) return false;
    DataMgr::SaveDo(fmt::format("GetMission{}All{}", DataMgr::NowChapter(), kind));
    return true;
}

}  // namespace

void PhoneClueWindow::Describe(Class<PhoneClueWindow, Component>& c) {
    c.Field("m_ClueTopBar", &PhoneClueWindow::m_ClueTopBar)
        .Field("m_InferenceTopBar", &PhoneClueWindow::m_InferenceTopBar)
        .Field("m_ClueTitle", &PhoneClueWindow::m_ClueTitle)
        .Field("m_InferenceTitle", &PhoneClueWindow::m_InferenceTitle)
        .Field("m_ClueContainer", &PhoneClueWindow::m_ClueContainer)
        .Field("m_InferenceContainer", &PhoneClueWindow::m_InferenceContainer)
        .Field("m_ClueCompoundContainer", &PhoneClueWindow::m_ClueCompoundContainer)
        .Field("m_InferenceCompoundContainer", &PhoneClueWindow::m_InferenceCompoundContainer)
        .Field("m_CluePage", &PhoneClueWindow::m_CluePage)
        .Field("m_InferencePage", &PhoneClueWindow::m_InferencePage)
        .Field("m_ClueObj", &PhoneClueWindow::m_ClueObj)
        .Field("m_InferenceObj", &PhoneClueWindow::m_InferenceObj)
        .Field("m_CompoundItem", &PhoneClueWindow::m_CompoundItem)
        .Field("m_ResultBtn", &PhoneClueWindow::m_ResultBtn)
        .Field("m_ResultShiny", &PhoneClueWindow::m_ResultShiny)
        .Field("m_ClueCountText", &PhoneClueWindow::m_ClueCountText)
        .Field("m_InferenceCountText", &PhoneClueWindow::m_InferenceCountText)
        .Field("m_CompoundNum", &PhoneClueWindow::m_CompoundNum)
        .Field("m_BackButtonText1", &PhoneClueWindow::m_BackButtonText1)
        .Field("m_BackButtonText2", &PhoneClueWindow::m_BackButtonText2)
        .Field("m_ReasoningText", &PhoneClueWindow::m_ReasoningText)
        .Field("m_TitleText", &PhoneClueWindow::m_TitleText)
        .Field("m_TitleDesText", &PhoneClueWindow::m_TitleDesText)
        .Field("m_ResultTitle", &PhoneClueWindow::m_ResultTitle)
        .Field("m_ClueRedLight", &PhoneClueWindow::m_ClueRedLight)
        .Field("m_InferenceLight", &PhoneClueWindow::m_InferenceLight)
        .Field("m_clueDetail", &PhoneClueWindow::m_clueDetail);
    c.Method("Btn_OpenCluePanel", &PhoneClueWindow::Btn_OpenCluePanel)
        .Method("Btn_OpenInferencePanel", &PhoneClueWindow::Btn_OpenInferencePanel)
        .Method("Btn_CloseCluePanel", &PhoneClueWindow::Btn_CloseCluePanel)
        .Method("Btn_CloseInferencePanel", &PhoneClueWindow::Btn_CloseInferencePanel)
        .Method("Btn_Reasoning", &PhoneClueWindow::Btn_Reasoning)
        .Method("Btn_ReasoningResult", &PhoneClueWindow::Btn_ReasoningResult)
        .Method("Btn_CloseDetailPanel", &PhoneClueWindow::Btn_CloseDetailPanel);
}

Ref<PhoneClueWindow>& PhoneClueWindow::Instance() { return PerWorld<Statics>().Instance; }

template <class Row>
void PhoneClueWindow::Btn_OpenDetailPanel(const Row& row) {
    SoundManager::PlayBtnClick();
    SlideInBlocking(m_clueDetail->GetObject());
    m_clueDetail->Init(row);
    // Opening the detail isn't enough while the closing dialogue is unwatched: the row stays
    // unread and is marked at an opening after it.
    if (!HasUnwatchedChat(row)) MarkRead(row);
}

// The template's body is in this file, so other files can link only to the row types instantiated
// here. A further type needs its own line.
template void PhoneClueWindow::Btn_OpenDetailPanel(const ClueInfo&);
template void PhoneClueWindow::Btn_OpenDetailPanel(const InferenceInfo&);
template void PhoneClueWindow::Btn_OpenDetailPanel(const ResultInfo&);

void PhoneClueWindow::Btn_CloseDetailPanel() {
    SoundManager::PlayBtnClick();
    m_Phone->m_DetailWindow->Close();
}

// Builds the board for the current chapter from the archive. Slots are appended, so a second call
// without ClearData in between would double them.
void PhoneClueWindow::Init(Window_Phone& phone) {
    Instance() = this;
    m_Phone = phone;
    m_clueDetail->Reset();
    m_InferenceCheckList = GameDataManager::GetCurrentAllInference();
    // Null is allowed for, here and in CheckNew and Btn_ReasoningResult: the chapter then has no
    // result to reach.
    m_ResultCheck = GameDataManager::GetResultByChapter(DataMgr::NowChapter());
    // Both bars get the same number of slots: with m_CompoundNum at 4, four in each.
    for (int slot = 0; slot < m_CompoundNum; ++slot) {
        m_CompoundList.push_back(AddRow<SelectClueItem>(m_CompoundItem, m_ClueCompoundContainer));
        m_ICompoundList.push_back(AddRow<SelectClueItem>(m_CompoundItem, m_InferenceCompoundContainer));
    }
    ClearCompoundBar();

    // Copies, since an end operation that comes due meanwhile may deliver more.
    for (const auto& [id, state] : StateMap(GameDataManager::GetArcClues())) AddClues(id, false);
    // IsSave is false since these ids were just read from the archive, and saving them would pass
    // 0 as their state.
    for (const auto& [id, state] : StateMap(GameDataManager::GetArcInference())) AddInference(id, false);
    ResetResult();
    // The same key that Btn_ReasoningResult stores through GainedKey, so the two spellings have to
    // agree.
    if (m_ResultCheck && DataMgr::IsDo("Get_" + m_ResultCheck->ID)) AddResult(m_ResultCheck->ID, false);
    RefreLanguage();
    Refre();
}

void PhoneClueWindow::ClearData() {
    for (const auto& list :
         {m_ClueContainer, m_InferenceContainer, m_ClueCompoundContainer, m_InferenceCompoundContainer}) {
        DestroyRows(list);
    }
    m_ClueList.clear();
    m_InferenceList.clear();
    m_CompoundList.clear();
    m_ICompoundList.clear();
    // The cards subscribed in Join, so their listeners are dropped along with them.
    UnselectAll.RemoveAllListeners();
}

// Gives the row back even if its card was there already; null means that the id is unknown.
ClueInfo* PhoneClueWindow::AddClues(const std::string& id, bool IsSave) {
    ClueInfo* row = GameDataManager::GetClueInfo(id);
    if (!row || Holds(m_ClueList, id)) return row;
    // Has to precede Init, which draws the card's picture from m_Sprite.
    row->m_Sprite = AssetBundleManager::LoadAsset<Sprite>(AssetBundleLoad::GetNowTexturesName(), row->PicName);
    auto& card = AddRow<PhoneClue>(m_ClueObj, m_ClueContainer);
    card.Init(*this, *row);
    // The listener keeps the row's pointer, not a copy, so the row has to live as long as the
    // card.
    card.m_DetailTrigger->onClick.AddListener({this, [this, row] { Btn_OpenDetailPanel(*row); }});
    m_ClueList.push_back(card);
    // A clue that the archive has already isn't saved again, which would pass 0 as its state.
    if (IsSave && !GameDataManager::HaveClue(id)) GameDataManager::SaveClue(id, 0);
    // Called for what it stores. It must follow push_back, or the newest clue would be missing
    // from the count.
    HasAllClue();
    return row;
}

void PhoneClueWindow::AddInference(const std::string& id, bool IsSave) {
    const InferenceInfo* row = GameDataManager::GetInferenceInfo(id);
    if (!row || Holds(m_InferenceList, id)) return;
    auto& card = AddRow<PhoneClue>(m_ClueObj, m_InferenceContainer);
    card.Init(*this, *row);
    // Init has hidden the detail trigger, so the card's own button opens the detail. The same
    // click also runs the RedLightOff that Join added.
    card.Get<Button>()->onClick.AddListener({this, [this, row] { Btn_OpenDetailPanel(*row); }});
    m_InferenceList.push_back(card);
    if (IsSave) GameDataManager::SaveInference(id, 0);
    RefreshBadge();
}

void PhoneClueWindow::AddResult(const std::string& id, bool IsSave) {
    ResultInfo* row = GameDataManager::GetResultInfo(id);
    if (!row) return;
    // Drops the previous click listener, so a repeated call doesn't open the detail twice per
    // click. It also shows the title again, which the next line hides.
    ResetResult();
    m_ResultTitle->GetObject().SetActive(false);
    m_Result = row;
    row->m_Sprite = AssetBundleManager::GetSprite(row->PicName);
    m_ResultBtn->SetSprite(row->m_Sprite);
    m_ResultBtn->SetColor({1, 1, 1, 1});
    m_ResultBtn->Get<Button>()->onClick.AddListener({this, [this, row] { Btn_OpenDetailPanel(*row); }});
    if (IsSave) GameDataManager::SaveResult(id, 0);
}

void PhoneClueWindow::ResetResult() {
    m_ResultTitle->GetObject().SetActive(true);
    m_Result = nullptr;
    m_ResultBtn->SetSprite(nullptr);
    // Alpha 0 hides the empty button without switching its object off.
    m_ResultBtn->SetColor({0, 0, 0, 0});
    m_ResultBtn->Get<Button>()->onClick.RemoveAllListeners();
}

bool PhoneClueWindow::HasAllClue() {
    return SaveIfComplete(m_ClueList, GameDataManager::GetCurrentMaxClues(DataMgr::NowChapter()), "Clue");
}

bool PhoneClueWindow::HasAllInference() {
    return SaveIfComplete(m_InferenceList, GameDataManager::GetCurrentMaxInferences(DataMgr::NowChapter()),
                          "Inference");
}

// Takes the maximum from the phone, so Window_Phone::Instance() must be set before. Seven clues of
// twelve show as 7/12, inferences as a bare number.
void PhoneClueWindow::Refre() {
    m_InferenceCountText->SetText(std::to_string(m_InferenceList.Count()));
    m_ClueCountText->SetText(fmt::format("{}/{}", m_ClueList.Count(), Window_Phone::Instance()->m_CurrentMaxClues));
}

void PhoneClueWindow::RefreLanguage() {
    for (const auto& label : {m_ClueTopBar, m_ClueTitle}) SetLabel(label, kCluesText);
    for (const auto& label : {m_InferenceTopBar, m_InferenceTitle}) SetLabel(label, kInferencesText);
    for (const auto& label : {m_BackButtonText1, m_BackButtonText2}) SetLabel(label, kBackText);
    m_clueDetail->RefreLanguage();
    for (const auto& label : m_ReasoningText) SetLabel(label, kReasoningText);
    // The ids carry the chapter: 2 gives Title2 and Intro_2.
    SetLabel(m_TitleText, fmt::format("Title{}", DataMgr::NowChapter()));
    SetLabel(m_TitleDesText, fmt::format("Intro_{}", DataMgr::NowChapter()));
    SetLabel(m_ResultTitle, kNoResultText);
    for (const Ref<PhoneClue>& card : m_ClueList) card->RefreLanguage();
    for (const Ref<PhoneClue>& card : m_InferenceList) card->RefreLanguage();
}

// Each part is worked out before they are combined, since a || between the calls would skip the
// inference lights once a clue is unread.
bool PhoneClueWindow::CheckNew() {
    const bool clue = MarkUnread(m_ClueList, *m_ClueRedLight);
    const bool inference = MarkUnread(m_InferenceList, *m_InferenceLight);
    // Gained but not yet read. The null test guards both lookups of the id.
    const bool result = m_ResultCheck && GameDataManager::HaveResult(m_ResultCheck->ID) &&
                        !GameDataManager::ResultIsDo(m_ResultCheck->ID);
    ResultTips(result);
    return clue || inference || result;
}

// Plays the shine at normal speed when shown. Otherwise the state is entered at speed 0 and set to
// the clip's end, which holds its last frame; the length is asked for after Play, when this state
// has been started.
void PhoneClueWindow::ResultTips(bool show) {
    m_ResultShiny->SetSpeed(show ? 1 : 0);
    m_ResultShiny->Play(kShineState);
    if (!show) m_ResultShiny->SetClipTime(m_ResultShiny->CurrentClipLength());
}

void PhoneClueWindow::CheckEndEvent(Action act) { m_Phone->CheckEndEvent(std::move(act)); }

void PhoneClueWindow::Btn_OpenCluePanel() {
    SoundManager::PlayBtnClick();
    SlideInBlocking(*m_CluePage);
}

void PhoneClueWindow::Btn_OpenInferencePanel() {
    SoundManager::PlayBtnClick();
    SlideInBlocking(*m_InferencePage);
}

void PhoneClueWindow::Btn_CloseCluePanel() {
    SoundManager::PlayBtnClick();
    CloseCluePanel();
}

void PhoneClueWindow::Btn_CloseInferencePanel() {
    SoundManager::PlayBtnClick();
    CloseInferencePanel();
}

// Empties both bars and unselects the cards of both pages, whereas CloseInferencePanel leaves them
// as they are.
void PhoneClueWindow::CloseCluePanel() {
    ClearCompoundBar();
    ReturnToBoard();
    SlideOut(*m_CluePage, kSlowSlide);
}

void PhoneClueWindow::CloseInferencePanel() {
    ReturnToBoard();
    SlideOut(*m_InferencePage, kSlowSlide);
}

// Runs the ordinary closing first for its effects on the bars and the phone, then hides the page
// without waiting for the slide.
void PhoneClueWindow::CloseCluePanelNow() {
    CloseCluePanel();
    HideNow(*m_CluePage);
}

void PhoneClueWindow::CloseInferencePanelNow() {
    CloseInferencePanel();
    HideNow(*m_InferencePage);
}

void PhoneClueWindow::ReturnToBoard() {
    Window_Phone& phone = *Window_Phone::Instance();
    phone.Refre();
    phone.m_Triggers[Window_Phone::kCluePage]->Select();
}

}  // namespace Quenby
