#pragma once

// The two pages of the staff terminal. In both, trigger i is the digit i.

#include "engine/ui/Text.h"
#include "puzzles/locks/LockClickBase.h"

namespace Quenby {

/// The password, which is judged as soon as it is long enough.
class M3_4_ComputerPsw : public SequenceLock {
public:
    static void Describe(Class<M3_4_ComputerPsw, SequenceLock>& c);

    M3_4_ComputerPsw() { m_Key = "876131"; }

    void Close() override;
    void Btn_TriggerClick(int digit) override;
    void Btn_ResetPassword();
    void Btn_PasswordTips(bool show) { m_PasTips->SetActive(show); }

    Ref<Object> m_PasTips;
    /// The entry: here, and on the screen as it is seen from outside.
    Ref<Text> m_PswText, m_Small_PswText;

protected:
    void PlayOpening() override;
};

/// The staff number. A wrong one stays on the screen until it is cleared.
class M3_4_EmployeeCard : public LockBase {
public:
    static void Describe(Class<M3_4_EmployeeCard, LockBase>& c);

    void Close() override;
    void Btn_TriggerClick(int digit) override;
    void Btn_ResetPassword();
    /// Opens on the right entry, and clears any other.
    void CheckCorrect();

    Ref<Object> m_Cursor1;
    /// Templates may set it; nothing reads it.
    std::string m_Key = "0409";
    /// The entry as it is shown, and how many digits it has.
    std::string m_MyKeyStr1;
    int m_KeyIndex1 = 0;
    /// Digits are taken only while it is 0.
    int m_SelectField = 0;
    /// The answer, and the entry.
    List<int> m_Key1, Key1;
    /// The fields: here, and on the screen as it is seen from outside.
    List<Ref<Text>> m_PswTexts, m_Small_PswTexts;
    std::string m_EndChat;

protected:
    void CloseInit() override;
    void PlayOpening() override;

private:
    void Greet();
};

}  // namespace Quenby
