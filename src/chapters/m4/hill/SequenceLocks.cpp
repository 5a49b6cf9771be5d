/*
 * Two locks that judge the order of taps. M4018Lock collects an entry as long as its key and
 * compares it once, while M4BrickWall compares each tap with the next expected brick and starts
 * over at the first miss. Both take their starting state in CloseInit and their solved look in
 * OpenInit.
 */
#include "chapters/m4/hill/SequenceLocks.h"

namespace Quenby {

void M4018Lock::Describe(Class<M4018Lock, LockBase>& c) {
    c.Field("m_Keys", &M4018Lock::m_Keys)
        .Field("m_Light", &M4018Lock::m_Light)
        .Field("m_PreOp", &M4018Lock::m_PreOp)
        .Field("m_LimitChat", &M4018Lock::m_LimitChat, Names::Paragraph);
}

void M4018Lock::CloseInit() {
    LockBase::CloseInit();
    Clear();
}

void M4018Lock::OpenInit() {
    LockBase::OpenInit();
    for (int button = 0; button < m_Triggers.Count(); ++button) ShowPressed(button, m_Keys.Contains(button));
}

// Also sizes `m_IsPress` to the triggers, so it must have run before a tap indexes that list.
void M4018Lock::Clear() {
    m_Mykeys.clear();
    m_IsPress.assign(m_Triggers.size(), false);
    for (int button = 0; button < m_Triggers.Count(); ++button) ShowPressed(button, false);
}

void M4018Lock::ShowPressed(int button, bool isPressed) {
    constexpr float kPressedScale = 0.9f;
    constexpr Color kPressedShade{0.64f, 0.52f, 0.4f, 1};
    if (button < m_Light.Count()) m_Light[button]->SetActive(isPressed);
    Image& face = *m_Triggers[button];
    face.SetColor(isPressed ? kPressedShade : Color{1, 1, 1, face.Alpha()});
    face.GetObject().SetScale(Vec2(isPressed ? kPressedScale : 1));
}

void M4018Lock::Btn_TriggerClick(int button) {
    if (!IsDo(m_PreOp)) return StartChatIfSet(m_LimitChat);
    const bool isLit = m_IsPress[button] = !m_IsPress[button];
    ShowPressed(button, isLit);
    // `m_Mykeys` is as long as the number of lit buttons, so there is an entry to take back
    // whenever a lit one is tapped.
    isLit ? m_Mykeys.push_back(button) : m_Mykeys.pop_back();
    if (m_Index() < m_Keys.Count()) return;

    // Finds the first difference. For the key 1, 3, 2 and the entry 1, 2, 3 it stops at 2 against
    // 3; reaching the end of the key means that all agree.
    const auto [entered, wanted] = std::ranges::mismatch(m_Mykeys, m_Keys);
    if (wanted == m_Keys.end()) return LockOpen();
    LogInfo(" {} != {}", *entered, *wanted);
    Clear();
}

void M4BrickWall::Describe(Class<M4BrickWall, LockBase>& c) {
    c.Field("m_Key", &M4BrickWall::m_Key)
        .Field("m_PushObj", &M4BrickWall::m_PushObj)
        .Field("m_TriggerSound", &M4BrickWall::m_TriggerSound, Names::Sound);
}

void M4BrickWall::CloseInit() {
    LockBase::CloseInit();
    Reset();
}

void M4BrickWall::OpenInit() {
    LockBase::OpenInit();
    ActiveObject(m_PushObj, true);
}

void M4BrickWall::Reset() {
    ActiveObject(m_PushObj, false);
    m_Index = 0;
}

void M4BrickWall::Btn_TriggerClick(int brick) {
    // The wrong brick does not count as a new first push: with the key 2, 0, 1, tapping 2 twice
    // leaves `m_Index` at 0.
    if (brick != m_Key[m_Index]) return Reset();
    PlayEffectIfSet(m_TriggerSound);
    m_PushObj[brick]->SetActive(true);
    if (++m_Index == m_Key.Count()) LockOpen();
}

}  // namespace Quenby
