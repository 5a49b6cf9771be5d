#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A beaker into which bag items are poured in the right order. Only the right mixture uses them up.
class ChemicalOperation : public LockBase {
public:
    static void Describe(Class<ChemicalOperation, LockBase>& c);

    /// Pours the selected item, whichever trigger it was.
    void Btn_TriggerClick(int index) override;

    /// The items. The answer and the entry hold positions in this list.
    Strings m_Reagnet;
    List<int> m_Key, m_Mykey;
    int CurrentIndex = 0;
    /// The beaker after each step.
    Images m_Img;
    /// For an empty hand: before the first step, and after it.
    std::string m_NullTopTip1, m_NullTopTip2;
    /// For an item that is no reagent.
    std::string m_FaultTopTip;
    /// After a wrong mixture.
    std::string m_FaultChatID;
    /// Until that key is done, a reagent only gets this chat.
    std::string m_UnlockCondition, m_FaultChat;
    std::string m_SoundName1;

protected:
    void CloseInit() override;
    void PlayOpening() override;

private:
    void Pour(int reagent);
    void CheckVictory();
    void FadeStep(int step, float alpha) const;
};

}  // namespace Quenby
