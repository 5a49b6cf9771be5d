/*
 * Runs the upper floor's operations, from the doorplate and the faucet to the number box and the
 * chalk ring. They share a pattern: test saved keys, the selected item or other operations, then
 * pass on to the base class to complete. The doorplate and the mirror also repair their state in
 * Init(), before the base Init() works with it, when other progress says they should already be
 * done.
 */
#include "chapters/m1/operations/UpstairsOperations.h"

#include "core/lib/EngineExtensions.h"
#include "game/operations/LinkedOperations.h"
#include "game/ui/OwnMaterial.h"
#include "puzzles/locks/WheelLock.h"

namespace Quenby {

void Doorplate::Describe(Class<Doorplate, OperationBase>& c) {
    c.Field("m_SoundName", &Doorplate::m_SoundName, Names::Sound)
        .Field("m_OperationBase", &Doorplate::m_OperationBase)
        .Field("m_Preconditions", &Doorplate::m_Preconditions)
        .Method("On_Complete", &Doorplate::On_Complete);
}

bool Doorplate::IsDue() const {
    // The value and running tests keep a plate from completing twice. An empty list of pieces
    // passes all_of, so such a plate depends on its preconditions alone.
    return m_Value() <= 0 && !IsRunning() && AllDone(m_Preconditions) &&
           std::ranges::all_of(m_OperationBase, [](const auto& piece) { return piece->m_Value() > 0; });
}

void Doorplate::Init() {
    // A plate with neither pieces nor preconditions must not complete itself merely because there
    // is nothing left to wait for.
    const bool hasPieces = !m_OperationBase.empty() || !m_Preconditions.empty();
    if (hasPieces && IsDue()) {
        // Both chats are marked as watched, since this path completes the plate without playing
        // them.
        for (const std::string& chat : {m_BeforChat, m_EndChat}) {
            if (!chat.empty()) SaveDo("WatchChat" + chat);
        }
        if (!m_DeleteOperationName.empty()) SaveDo(m_DeleteOperationName, "0");
        GetDeleteItem();
        // Comes before the base Init(), which then sets up a finished plate.
        SetValue(1);
    }
    OperationBase::Init();
}

void Doorplate::On_Complete() {
    constexpr float kSettleTime = 0.05f;
    AfterUnderWay(kSettleTime, m_OperationName, [this] {
        LogInfo("检测解锁中");
        // Looked at after the wait, when the piece that sent the event has had time to take its
        // value. If several pieces report close together, the first call to complete the plate
        // makes IsDue() false for the others.
        if (!IsDue()) return;
        PlayEffectIfSet(m_SoundName);
        DoCompleteTween();
    });
}

void FaucetOperation::Describe(Class<FaucetOperation, OperationBase>& c) {
    c.Field("m_PreOP", &FaucetOperation::m_PreOP)
        .Field("m_TipId", &FaucetOperation::m_TipId, Names::Text)
        .Field("m_ChatId", &FaucetOperation::m_ChatId, Names::Paragraph)
        .Field("m_FailSound", &FaucetOperation::m_FailSound, Names::Sound)
        .Field("m_SoundName", &FaucetOperation::m_SoundName, Names::Sound)
        .Field("m_SuccessOp", &FaucetOperation::m_SuccessOp);
}

void FaucetOperation::OnPointerClick(const PointerEvent& event) {
    const bool hasWater = AllDone(m_PreOP);
    if (!hasWater) {
        // The tip comes before the item test, so a tap without the right item shows it too.
        ShowTopIfSet(m_TipId);
    } else if (!m_ChatId.empty() && !WasWatched(m_ChatId)) {
        // Has to be set before the completion below. Once the chat was watched, m_EndChat is left
        // as it is.
        m_EndChat = m_ChatId;
    }
    if (!IsItemSelect(true)) return;
    PlayEffectIfSet(hasWater ? m_SoundName : m_FailSound);
    DoCompleteTween();
    // The handle turns with or without water, but only water leads on, and RunIfUndone() keeps
    // repeated turns from running the operation again.
    if (hasWater) RunIfUndone(m_SuccessOp);
}

void GlassAnim::Describe(Class<GlassAnim, OperationBase>& c) {
    c.Field("m_PreOp", &GlassAnim::m_PreOp)
        .Field("m_SoundName", &GlassAnim::m_SoundName, Names::Sound)
        .Method("startAnim", &GlassAnim::startAnim);
}

void GlassAnim::Init() {
    // Made once and kept through later Init() calls. It comes before the base Init() because
    // Mist() relies on it.
    if (!m_Material) m_Material = OwnMaterial(*Get<Image>());
    if (IsDo(m_PreOp) && m_Value() != 1) SetValue(1);
    OperationBase::Init();
}

void GlassAnim::CompleteTween(Action callBack) {
    // Steam is set before the tween here, while Complete() sets it after the base call, so both
    // ways of finishing leave the same depth.
    Mist();
    OperationBase::CompleteTween(std::move(callBack));
}

void GlassAnim::Complete() {
    OperationBase::Complete();
    Mist();
}

void GlassAnim::startAnim() {
    constexpr float kWarmUpTime = 1;
    PlayEffectIfSet(m_SoundName);
    AfterUnderWay(kWarmUpTime, m_OperationName, [this] { DoCompleteTween(); });
}

void GlassAnim::Mist() {
    constexpr float kDepth = 0.2f;
    m_Material->SetFloat("_Deep", kDepth);
}

void FireOperation::Describe(Class<FireOperation, ScrewOp>& c) {
    c.Field("m_Pre", &FireOperation::m_Pre)
        .Field("m_TipsID", &FireOperation::m_TipsID, Names::Text)
        .Field("m_Spark", &FireOperation::m_Spark)
        .Field("m_ClickTime", &FireOperation::m_ClickTime)
        .Field("CurrentClickTime", &FireOperation::CurrentClickTime)
        .Field("m_FireSound", &FireOperation::m_FireSound, Names::Sound);
}

void FireOperation::OnPointerClick(const PointerEvent& event) {
    if (!IsItemSelect(true)) return;
    // The tip needs the right item in hand; a tap with anything else passes without a word.
    if (!IsDo(m_Pre)) return ShowTopIfSet(m_TipsID);
    PlayEffectIfSet(m_FireSound);
    m_Spark->Play();
    // With m_ClickTime at 3, the first two strikes only spark and the third goes on to the base
    // click. Further taps go on as well, since the count is never set back here; at 0 or 1 the
    // first strike is enough.
    if (++CurrentClickTime >= m_ClickTime) ScrewOp::OnPointerClick(event);
}

void BoxOperationItem::Describe(Class<BoxOperationItem, BoxPassword>& c) {
    c.Field("ima", &BoxOperationItem::ima)
        .Field("txt1", &BoxOperationItem::txt1)
        .Field("txt2", &BoxOperationItem::txt2)
        .Field("txt3", &BoxOperationItem::txt3)
        .Field("txt4", &BoxOperationItem::txt4)
        .Method("BtnBoxPassword1", &BoxOperationItem::BtnBoxPassword1)
        .Method("BtnBoxPassword2", &BoxOperationItem::BtnBoxPassword2)
        .Method("BtnBoxPassword3", &BoxOperationItem::BtnBoxPassword3)
        .Method("BtnBoxPassword4", &BoxOperationItem::BtnBoxPassword4);
}

void BoxOperationItem::Turn(Text& wheel) {
    constexpr int kDigits = 10;
    // The text is the wheel's only state, so it is written before the check reads all four.
    wheel.SetText(std::to_string(NextValue(ToInt(wheel.GetText()), kDigits)));
    PasswordIsCorrect();
}

void BoxOperationItem::PasswordIsCorrect() {
    // The digits are joined as text and then read as one number: 5, 0, 6 and 5 give 5065.
    if (ToInt(txt1->GetText() + txt2->GetText() + txt3->GetText() + txt4->GetText()) != kCombination) return;
    LogError("111111111");
    // Turning the wheels away afterwards does not take the lid out of this list, so a combination
    // once found stays found.
    m_ObjActiveFalse = {ima};
}

void PaintingMaigcCircle::Describe(Class<PaintingMaigcCircle, UIDETB>& c) {
    c.Field("m_NeedItem", &PaintingMaigcCircle::m_NeedItem, Names::Item);
}

void PaintingMaigcCircle::OnPointerDown(const PointerEvent& event) {
    LogInfo("画了?");
    // Without the items the base class never hears of the press, so no stroke begins.
    if (HoldsAll(m_NeedItem)) UIDETB::OnPointerDown(event);
}

}  // namespace Quenby
