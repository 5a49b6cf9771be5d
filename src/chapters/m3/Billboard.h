#pragma once

#include "engine/ui/Text.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Join the dots: the triggers are tapped in their order, and each tap writes a number and draws a line.
/// A wrong tap starts it over.
class Billboard : public LockBase {
public:
    static void Describe(Class<Billboard, LockBase>& c);

    using LockBase::Init;
    void Init() override;
    void Close() override;
    void Btn_TriggerClick(int index) override;
    void Btn_Reset();

    /// Numbers that are printed on the board already; the count passes over them.
    List<int> m_ExistedNums;
    /// Of a number: as written, and when wrong.
    List<Color> m_TextColors;
    /// In drawing order; they start inactive.
    Images m_Lines;
    /// Lies over the triggers, and takes the taps while a wrong number shows.
    Ref<Image> m_WrongTips;
    std::string m_WorngTipID;
    /// Templates may set it; nothing reads it.
    Ref<Object> m_SkipAnswer;

    List<Ref<Text>> m_TriggerTexts;
    /// The last number that was wrong.
    Ref<Text> m_CurText;
    /// The last number written.
    int m_KeyNum = 0;
    /// The trigger to tap next, and the line to draw next.
    int m_CorrectIndex = 0, m_lineIndex = 0;

protected:
    void PlayOpening() override;

private:
    bool IsNextPrinted() const { return m_ExistedNums.Contains(m_KeyNum + 1); }
    bool IsJoined() const { return m_CorrectIndex == m_Triggers.Count(); }
    void DrawLine();
    void Refuse(const Ref<Text>& number);
    void ReStart();

    DelayHandle m_PendingRestart;
};

}  // namespace Quenby
