// The board's two bars, and what comes of the cards in them.
#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/UnderWay.h"
#include "engine/tween/Tweens.h"
#include "game/flow/MissionManager.h"
#include "game/scene/GameBase.h"
#include "phone/phone/DetailWindow.h"
#include "phone/phone/PhoneClueWindow.h"
#include "phone/phone/PhonePages.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {
namespace {

using Bar = PhoneClueWindow::Bar;

// Applies to either bar. Fewer cards give a floating text and leave the bar as it is.
constexpr int kFewestIngredients = 2;
constexpr const char* kTooFewText = "171";
constexpr float kFlightTime = 0.25f;

bool IsFilled(const Ref<SelectClueItem>& slot) { return slot->m_Info != nullptr; }
int CountFilled(const Bar& bar) { return static_cast<int>(std::ranges::count_if(bar, IsFilled)); }

/// The bar holds as many cards as there are ingredients, and each ingredient is among them.
bool Matches(const Bar& bar, const Strings& ingredients) {
    const auto isInBar = [&](const std::string& id) {
        return std::ranges::any_of(bar, [&](const auto& slot) { return IsFilled(slot) && slot->m_Info->ID == id; });
    };
    // Order doesn't matter. Ingredients A and B match a bar of B, A and an empty slot, since it
    // holds 2 cards and both are found; a bar of A, B and C fails, as 3 is not 2.
    return ingredients.Count() == CountFilled(bar) && std::ranges::all_of(ingredients, isInBar);
}

bool AwaitsDialogue(const Ref<SelectClueItem>& slot) { return IsFilled(slot) && HasUnwatchedChat(*slot->m_Info); }

std::string GainedKey(const BoardCardInfo& row) { return "Get_" + row.ID; }
const MissionBase& Chapter() { return *MissionManager::Instance().m_MissionNow; }

}  // namespace

int PhoneClueWindow::m_ItemCount() const { return CountFilled(m_CompoundList); }
int PhoneClueWindow::m_InItemCount() const { return CountFilled(m_ICompoundList); }

// Takes the first free slot. The slot counts as filled at once, though its picture follows when
// the flight lands.
bool PhoneClueWindow::AddCompound(PhoneClue& card) {
    Bar& bar = BarOf(card);
    const auto free = std::ranges::find_if_not(bar, IsFilled);
    // Leaves before touch is switched off, since no flight would switch it on again.
    if (free == bar.end()) return false;
    SelectClueItem& slot = **free;
    slot.Init(*this, card);
    slot.Refre(card.Row());
    GameBase::SetCanUITouch(false);
    Scheduler::NextFrame({&slot, [this, &slot] { FloatingImage(slot); }});
    return true;
}

// Flies a copy of the slot's picture from the pointer to the slot. Landed images go back to
// m_FloatingImageStack, so a new one is made only when the stack is empty.
void PhoneClueWindow::FloatingImage(SelectClueItem& slot) {
    if (m_FloatingImageStack.empty()) {
        auto& made = Object::Create("Floating", &GetObject()).Add<Image>();
        made.SetRaycastTarget(false);
        made.SetPreserveAspect(true);
        m_FloatingImageStack.push_back(made);
    }
    const Ref<Image> image = m_FloatingImageStack.back();
    m_FloatingImageStack.pop_back();
    PhonePages::SetPicture(image, slot.m_Icon->GetSprite());

    // The slot may be gone or emptied by the time of landing: a lost one is skipped and an emptied
    // one keeps its icon hidden. Touch comes back either way, which ends the block that
    // AddCompound began.
    const auto land = [this, image, slot = Ref<SelectClueItem>(slot)] {
        if (slot) slot->m_Icon->SetEnabled(IsFilled(slot));
        image->SetEnabled(false);
        m_FloatingImageStack.push_back(image);
        GameBase::SetCanUITouch(true);
    };
    const Object& target = slot.m_Icon->GetObject();
    image->GetObject().SetSize(target.Size());
    image->GetObject().SetLocalPosition(GetObject().ScreenToLocal(Input::PointerPosition()));
    Tweens::MoveWorld(image->GetObject(), target.Position(), kFlightTime).OnComplete({this, land});
}

// Compares row addresses, which works as the slot took its pointer from the same Row().
// Unselecting the card is left to the caller.
void PhoneClueWindow::RemoveCompound(const PhoneClue& card) {
    for (const Ref<SelectClueItem>& slot : BarOf(card)) {
        if (slot->m_Info == &card.Row()) slot->Clear();
    }
    Sort();
}

// The stable partition keeps the order of the filled slots: A, empty, C becomes A, C, empty.
// Moving each to last in turn then gives the siblings the list's order.
void PhoneClueWindow::Sort() {
    for (Bar* bar : {&m_CompoundList, &m_ICompoundList}) {
        std::ranges::stable_partition(*bar, IsFilled);
        for (const Ref<SelectClueItem>& slot : *bar) slot->GetObject().SetAsLastSibling();
    }
}

void PhoneClueWindow::ClearCompoundBar() {
    for (const Ref<SelectClueItem>& slot : m_CompoundList) slot->Clear();
    for (const Ref<SelectClueItem>& slot : m_ICompoundList) slot->Clear();
    UnselectAll.Invoke();
}

template <class Row>
void PhoneClueWindow::OpenPopWin(const Row& row, Action act) {
    SoundManager::Instance().PlayEffect(SoundName::pickup);
    // What it shows is kept once the player has closed it, which a settling quit does for them.
    const auto underWay = std::make_shared<UnderWay::Id>(
        UnderWay::Begin(*this, GainedKey(row), {this, [this] { m_Phone->m_DetailWindow->Close(); }}));
    m_Phone->m_DetailWindow->Init(row, {this, [act, underWay] {
                                            act();
                                            // Comes after act, so that the entry stays under way
                                            // until the gain has been carried out.
                                            UnderWay::End(*underWay);
                                        }});
    m_Phone->PlayTween();
}

void PhoneClueWindow::Reject(bool isSave) {
    ClearCompoundBar();
    GameBase::StartChat(Chapter().m_ReasoningFail, {}, isSave);
}

void PhoneClueWindow::Btn_Reasoning() {
    if (m_ItemCount() < kFewestIngredients) return m_Phone->ShowFloatText(LanguageManager::GetText(kTooFewText));
    LogInfo("合成栏里有{}个线索", m_ItemCount());
    const auto match = std::ranges::find_if(
        m_InferenceCheckList, [this](const InferenceInfo* row) { return Matches(m_CompoundList, row->Compound); });
    if (match == m_InferenceCheckList.end()) return Reject(false);

    const InferenceInfo& inference = **match;
    // The match is settled by now, and `inference` refers to a config row and not to a slot, so
    // emptying the bar doesn't affect it.
    ClearCompoundBar();
    if (GameDataManager::HaveInference(inference.ID)) return GameBase::StartChat(Chapter().m_ReasoningRepet);
    // AddInference goes first, since HasAllInference counts the cards on the board.
    const auto gain = [this, &inference] {
        AddInference(inference.ID, true);
        DataMgr::SaveDo(GainedKey(inference));
        HasAllInference();
        PhonePages::RefreshBadge();
    };
    OpenPopWin(inference, {this, gain});
}

void PhoneClueWindow::Btn_ReasoningResult() {
    if (m_InItemCount() < kFewestIngredients) return m_Phone->ShowFloatText(LanguageManager::GetText(kTooFewText));
    // The order decides the answer: a wrong count is rejected first, then an unwatched dialogue,
    // with isSave true, and only then are the ids compared.
    if (!m_ResultCheck || m_InItemCount() != m_ResultCheck->Compound.Count()) return Reject(false);
    if (std::ranges::any_of(m_ICompoundList, AwaitsDialogue)) return Reject(true);
    if (!Matches(m_ICompoundList, m_ResultCheck->Compound)) return Reject(false);

    const ResultInfo& result = *m_ResultCheck;
    if (DataMgr::IsDo(GainedKey(result))) {
        return GameBase::StartChat(Chapter().m_ReasoningRepet, {this, &PhoneClueWindow::ClearCompoundBar});
    }
    const auto gain = [this, &result] {
        AddResult(result.ID, true);
        DataMgr::SaveDo(GainedKey(result));
        PhonePages::RefreshBadge();
    };
    OpenPopWin(result, {this, gain});
    // The gain uses the result row alone, so the bar can be emptied without waiting for the window
    // to close.
    ClearCompoundBar();
}

}  // namespace Quenby
