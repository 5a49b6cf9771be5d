/*
 * Plays tutorial sequences step by step. A routine picks the next sequence that is still needed
 * and starts it at a quiet moment; from there the steps drive themselves, as the spotlight calls
 * back after each one and the shared index moves on through the copied sequence. A pause takes an
 * entry of its own and blocks touches until its timer fires. The end of a sequence saves its flag
 * before the closing dialogue, while stopping takes the spotlight down without calling back, so
 * nothing follows.
 */
#include "phone/guide/M1Guide.h"

#include "core/audio/SoundManager.h"
#include "core/lib/DelayCallAction.h"
#include "core/save/GameDataManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PopMgr.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "game/ui/Window_CW.h"
#include "phone/guide/Guide.h"
#include "phone/hints/TipManager.h"
#include "phone/hints/Window_Tips.h"
#include "phone/phone/Window_Phone.h"

namespace Quenby {
namespace {

struct Statics {
    Ref<M1Guide> Instance;
};

// A sequence without an operation name leaves no flag, so nothing in the settings marks it as
// finished.
void SaveFinished(const GuideData& data) {
    if (!data.OperationName.empty()) GameDataManager::SaveSetting(data.OperationName, "1");
}

}  // namespace

void GuideData::Describe(Class<GuideData>& c) {
    c.Field("EndChatID", &GuideData::EndChatID, Names::Paragraph)
        .Field("m_Pos", &GuideData::m_Pos)
        .Field("m_Type", &GuideData::m_Type)
        .Field("m_Rad", &GuideData::m_Rad)
        .Field("OperationName", &GuideData::OperationName)
        .Field("TipID", &GuideData::TipID, Names::Hint)
        .Field("OpName", &GuideData::OpName)
        .Field("NeedInMainBg", &GuideData::NeedInMainBg)
        .Field("Delay", &GuideData::Delay);
}

bool GuideData::IsFinished() const { return GameDataManager::GetSetttingData(OperationName, false); }

// A sequence without steps counts as unnecessary too, so the main run passes over it.
bool GuideData::IsUnnecessary() const {
    return m_Pos.empty() || DataMgr::IsDo(OpName) || IsFinished() || TipManager::Instance().IsUnLock(TipID);
}

void M1Guide::Describe(Class<M1Guide, Component>& c) {
    c.Field("m_Guids1", &M1Guide::m_Guids1)
        .Field("m_Guids2", &M1Guide::m_Guids2)
        .Field("m_Guids3", &M1Guide::m_Guids3)
        .Field("m_Guids4", &M1Guide::m_Guids4)
        .Field("m_Guids5", &M1Guide::m_Guids5)
        .Field("m_Guids6", &M1Guide::m_Guids6)
        .Field("m_PhoneMailGuids", &M1Guide::m_PhoneMailGuids)
        .Field("m_PhoneChatGuids", &M1Guide::m_PhoneChatGuids)
        .Field("m_PhoneChatGuids2", &M1Guide::m_PhoneChatGuids2)
        .Field("m_ClueGuids", &M1Guide::m_ClueGuids);
}

Ref<M1Guide>& M1Guide::Instance() { return PerWorld<Statics>().Instance; }

List<const GuideData*> M1Guide::GuideList() const {
    return {&m_Guids1, &m_Guids2, &m_Guids3, &m_Guids4, &m_Guids5, &m_Guids6};
}

// The routine is static and holds a Ref, so it can notice that the tutorial has gone. The list
// points into that object's members, which is why the check comes straight after each wait and
// before the list is used.
Routine M1Guide::RunMainSequences(Ref<M1Guide> tutorial) {
    const List<const GuideData*> sequences = tutorial->GuideList();
    for (int next = 0;;) {
        co_await EndOfFrame{};
        if (!tutorial) co_return;
        while (sequences.HasIndex(next) && sequences[next]->IsUnnecessary()) ++next;
        if (!sequences.HasIndex(next)) co_return;
        // The count moves on as the sequence starts, so this run starts it once only, even if it
        // is stopped halfway.
        if (tutorial->IsQuietFor(*sequences[next])) tutorial->StartGuide(*sequences[next++]);
    }
}

// Checked anew each frame by the main run. The first test also keeps a sequence from starting
// while another, perhaps one about the phone, is under way.
bool M1Guide::IsQuietFor(const GuideData& data) const {
    if (isGuide || Window_Phone::Instance()->IsOpen || Window_Tips::isOpen()) return false;
    if (GameBase::Bag()->IsOpenItemHint() || Window_Chat::isOpen()) return false;
    // What the last sequence set off may still be playing: an operation, or the way into another room.
    const UIRoot& root = UIRoot::Instance();
    if (root.m_GameTouchGo->ActiveSelf() || root.m_UITouchGo->ActiveSelf()) return false;
    return !data.NeedInMainBg || PopMgr::Instance().ISInMainBg();
}

void M1Guide::StartGuide(const GuideData& data, Action act) {
    // A copy, so the later steps and the callbacks do not depend on the caller's data.
    CurrentGuide = data;
    isGuide = true;
    index = 0;
    Event<>& skip = Guide::Current()->GetObject().GetInChildren<Button>()->onClick;
    // The skip button outlives the sequence; without this, each start would add one more listener
    // and a single press would open the question several times.
    skip.RemoveAllListeners();
    skip.AddListener({this, &M1Guide::Btn_SkipGuide});
    data.m_Pos.empty() ? Finish(std::move(act)) : Advance(std::move(act));
}

void M1Guide::MoveNext(Action act) {
    // Entries that remain are dropped when the last delay of the list is not 0.
    const bool goesOn = index < CurrentGuide.m_Pos.Count() && CurrentGuide.Delay.back() == 0;
    goesOn ? Advance(std::move(act)) : Finish(std::move(act));
}

// With delays {2, 0, 0}, entry 0 is a two-second pause and index becomes 1; then entry 1 is shown
// and index becomes 2, and its completion leads here again for entry 2. The entry after a pause is
// shown without a look at its own delay.
void M1Guide::Advance(Action act) {
    const float pause = CurrentGuide.Delay[index];
    if (pause == 0) return ShowStep(std::move(act));
    ++index;
    m_Pause = After(pause, [this, act] {
        GameBase::SetCanUITouch(true);
        CurrentGuide.m_Pos.HasIndex(index) ? ShowStep(act) : Finish(act);
    });
    // Started after m_Pause is set, since the routine runs only as long as that timer is pending.
    StartRoutine(BlockDuringPause());
}

Routine M1Guide::BlockDuringPause() {
    while (m_Pause.IsPending()) {
        GameBase::SetCanUITouch(false);
        co_await EndOfFrame{};
    }
}

void M1Guide::ShowStep(Action act) {
    // The index moves on before the spotlight is armed, so the callback finds it at the following
    // step.
    const int step = index++;
    const Vec2 target = CurrentGuide.m_Pos[step];
    Guide::Current()->InitClick(target.x, target.y, CurrentGuide.m_Rad[step], CurrentGuide.OperationName,
                                {this, [this, act] { MoveNext(act); }}, CurrentGuide.m_Type[step]);
}

// The flag is saved before the dialogue, so leaving during the dialogue does not bring the
// sequence back.
void M1Guide::Finish(Action act) {
    isGuide = false;
    SaveFinished(CurrentGuide);
    if (CurrentGuide.EndChatID.empty()) return act();
    GameBase::StartChat(CurrentGuide.EndChatID, std::move(act));
}

void M1Guide::Btn_SkipGuide() {
    SoundManager::PlayBtnClick();
    Window_CW::OpenWindow()->ShowSkipGuide({this, &M1Guide::Skip});
}

void M1Guide::Skip() {
    for (const GuideData* data : GuideList()) SaveFinished(*data);
    // The second sequence about chats only ever follows the first.
    for (const GuideData* data : {&m_ClueGuids, &m_PhoneChatGuids, &m_PhoneMailGuids}) SaveFinished(*data);
    StopGuide();
}

void M1Guide::StopGuide() {
    isGuide = false;
    // Ends the main run as well; otherwise it would start the next sequence at the next quiet
    // moment.
    if (const auto routines = DelayCallAction::Existing()) routines->RemoveCoroutine(kRoutineName);
    const Ref<Guide> spotlight = Guide::Current();
    if (!spotlight) return;
    spotlight->End();
    // Cancelling drops the callback that would have lifted the touch block, so the block is lifted
    // here. The timer must be asked before it is cancelled.
    if (m_Pause.IsPending()) GameBase::SetCanUITouch(true);
    m_Pause.Cancel();
}

}  // namespace Quenby
