#pragma once

#include "puzzles/locks/LockPhone.h"

namespace Quenby {

/// A keypad whose code is judged only when it is confirmed. Its last two triggers confirm and delete; each of the
/// others enters its own position in the list.
class CodePad : public LockPhone {
public:
    static void Describe(Class<CodePad, LockPhone>& c) { c.Field("m_BtnText", &CodePad::m_BtnText); }

    void Open() override;
    void Btn_TriggerClick(int digit) override;
    void Btn_TriggerConfirm();
    bool CheckVictory() const { return m_MyKey == m_Key; }

    int ConfirmTrigger() const { return m_Triggers.Count() - 2; }
    int DeleteTrigger() const { return m_Triggers.Count() - 1; }

    /// The labels of the confirm and delete keys, if they have any.
    List<Ref<Text>> m_BtnText;

protected:
    void CloseInit() override;

    virtual std::string Face(int digit) const { return std::to_string(digit); }
    virtual void OnWrong() { EmptyEntry(); }
    void EmptyEntry();

private:
    void LabelKeys();
};

}  // namespace Quenby
