/*
 * Takes the digit taps for the two pages of the staff terminal. The password page leaves the
 * judging to Enter and acts on its verdict; the staff number page keeps a list of digits beside
 * the text it shows, and opens when that list equals the answer. Closed unsolved, both copy their
 * entry to the small text outside. Once solved, both pause before the rewards are given.
 */
#include "chapters/m3/TerminalLocks.h"

#include "core/config/Names.h"

namespace Quenby {

void M3_4_ComputerPsw::Describe(Class<M3_4_ComputerPsw, SequenceLock>& c) {
    c.Field("m_PasTips", &M3_4_ComputerPsw::m_PasTips)
        .Field("m_PswText", &M3_4_ComputerPsw::m_PswText)
        .Field("m_Small_PswText", &M3_4_ComputerPsw::m_Small_PswText)
        .Method("Btn_ResetPassword", &M3_4_ComputerPsw::Btn_ResetPassword)
        .Method("Btn_PasswordTips", &M3_4_ComputerPsw::Btn_PasswordTips);
}

void M3_4_ComputerPsw::Btn_TriggerClick(int digit) {
    const Verdict verdict = Enter(digit);
    // Set after Enter, so the text shows what m_MyKey holds once the digit has been judged.
    m_PswText->SetText(m_MyKey);
    if (verdict == Verdict::Right) LockOpen();
    if (verdict == Verdict::Wrong) ShowTopTip("密码错误");
}

void M3_4_ComputerPsw::Btn_ResetPassword() {
    m_MyKey.clear();
    m_PswText->SetText({});
}

void M3_4_ComputerPsw::Close() {
    SequenceLock::Close();
    if (!m_LockOpend) m_Small_PswText->SetText(m_MyKey);
}

void M3_4_ComputerPsw::PlayOpening() {
    constexpr float kPause = 0.8f;
    RewardAfter(kPause, Blocker::Scene);
}

void M3_4_EmployeeCard::Describe(Class<M3_4_EmployeeCard, LockBase>& c) {
    c.Field("m_Cursor1", &M3_4_EmployeeCard::m_Cursor1)
        .Field("m_Key", &M3_4_EmployeeCard::m_Key)
        .Field("m_SelectField", &M3_4_EmployeeCard::m_SelectField)
        .Field("m_Key1", &M3_4_EmployeeCard::m_Key1)
        .Field("m_PswTexts", &M3_4_EmployeeCard::m_PswTexts)
        .Field("m_Small_PswTexts", &M3_4_EmployeeCard::m_Small_PswTexts)
        .Field("m_EndChat", &M3_4_EmployeeCard::m_EndChat, Names::Paragraph)
        .Method("Btn_ResetPassword", &M3_4_EmployeeCard::Btn_ResetPassword)
        .Method("CheckCorrect", &M3_4_EmployeeCard::CheckCorrect);
}

void M3_4_EmployeeCard::CloseInit() {
    LockBase::CloseInit();
    Btn_ResetPassword();
}

void M3_4_EmployeeCard::Btn_ResetPassword() {
    // The entry has the answer's length from the start, filled with zeros; m_KeyIndex1, not the
    // list's size, tells how many digits were really tapped.
    Key1.assign(m_Key1.size(), 0);
    m_KeyIndex1 = 0;
    m_MyKeyStr1.clear();
    for (const Ref<Text>& field : m_PswTexts) {
        field->SetText({});
        field->GetObject().SetSizeDelta({0, field->GetObject().SizeDelta().y});
    }
    m_SelectField = 0;
    m_Cursor1->SetActive(true);
}

void M3_4_EmployeeCard::Btn_TriggerClick(int digit) {
    constexpr int kDigitsBeforeDash = 8;
    // Tested before anything changes, so an ignored tap leaves digits and text in step. The length
    // test also keeps the write below inside Key1.
    if (m_SelectField != 0 || m_KeyIndex1 >= Key1.Count()) return;
    // The dash goes into the text alone, just before the ninth digit: 123456789 is shown as
    // 12345678-9, while Key1 holds nine digits.
    if (m_KeyIndex1 == kDigitsBeforeDash) m_MyKeyStr1 += '-';
    Key1[m_KeyIndex1++] = digit;
    m_MyKeyStr1 += std::to_string(digit);
    m_PswTexts[0]->SetText(m_MyKeyStr1);
    if (m_KeyIndex1 == Key1.Count() && Key1 == m_Key1) LockOpen();
}

void M3_4_EmployeeCard::CheckCorrect() { Key1 == m_Key1 ? LockOpen() : Btn_ResetPassword(); }

void M3_4_EmployeeCard::PlayOpening() {
    constexpr float kPause = 0.5f;
    BlockFor(kPause, Blocker::Scene, {this, &M3_4_EmployeeCard::Greet});
}

void M3_4_EmployeeCard::Greet() {
    // Without a closing chat the rewards come at once; otherwise they wait for the chat's
    // callback, so only one of the two paths gives them.
    if (m_EndChat.empty()) return GiveRewards();
    StartChat(m_EndChat, {this, [this] { GiveRewards(); }});
}

void M3_4_EmployeeCard::Close() {
    LockBase::Close();
    if (m_LockOpend) return;
    // Fields are paired by index, so m_Small_PswTexts needs at least as many entries as
    // m_PswTexts.
    for (int field = 0; field < m_PswTexts.Count(); ++field) {
        m_Small_PswTexts[field]->SetText(m_PswTexts[field]->GetText());
    }
}

}  // namespace Quenby
