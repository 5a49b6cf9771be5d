#pragma once

#include "engine/ui/Text.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A keypad: trigger d enters the digit d, and the last trigger takes one back. The last digit is judged at once.
class LockPhone : public LockBase {
public:
    static constexpr int kNoDigit = -1;

    static void Describe(Class<LockPhone, LockBase>& c);

    void Btn_TriggerClick(int digit) override;
    void PasswordBackSpace();

    List<int> m_Key;
    /// A cell for each digit.
    List<Ref<Text>> m_Texts;
    List<int> m_MyKey;
    /// The cell to fill next.
    int CurrentIndex = 0;
    /// How long a wrong code stays up, and in which colour.
    float m_WaitTime = 1;
    bool IsChangeColor = false;
    Color m_ChangeColor = Color::Black();
    /// A key without which the pad is dead, and what a digit plays until then.
    std::string m_NeedOp, m_ChatID;
    /// Completed when it opens.
    List<Ref<OperationBase>> m_OpenOps;
    /// The item leaves the bag when it opens, if the keys are done.
    Strings m_DeleteItemPreOp;
    std::string m_LimitDeleteItem;
    std::string m_BtnSound;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    void Refuse();
    void ClearEntry();
};

/// The keypad of the art room's hidden door, which shows itself late.
class LockArtRoomHiddenDoor : public LockPhone {
public:
    static void Describe(Class<LockArtRoomHiddenDoor, LockPhone>& c);

    void Btn_TriggerClick(int digit) override;
    /// The display flashes zeros, and then the keys appear.
    void ActivateAnimStart();

    /// Keys without which no digit is taken.
    Strings m_PreOp;

private:
    void ShowCells(const std::string& text, float fadeTime);
};

}  // namespace Quenby
