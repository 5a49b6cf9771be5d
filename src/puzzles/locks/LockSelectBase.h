#pragma once

// The locks on which taps mark triggers.

#include "engine/ui/Text.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Buttons that stay down. It opens when exactly the right ones are, in whatever order.
class LockSelectBase : public LockBase {
public:
    static void Describe(Class<LockSelectBase, LockBase>& c);

    void Btn_TriggerClick(int index) override;

    /// Trigger indices: the answer, and those that are down.
    List<int> m_Key, m_MyKey;

protected:
    void OpenInit() override;
};

/// A row of numbers: one tap marks a place, and the next swaps it with another.
class LockSwapBase : public LockBase {
public:
    static void Describe(Class<LockSwapBase, LockBase>& c);

    void Btn_TriggerClick(int index) override;
    bool Accepts(const List<int>& arrangement) const;

    List<Ref<Text>> m_Texts;
    /// The marked trigger, or -1.
    int m_NowSelect = -1;
    /// The answers, each with its numbers written one after another.
    Strings m_Keys;
    /// The arrangement; the template gives the first.
    List<int> m_MyKey;

protected:
    void OpenInit() override;
    void PlayOpening() override;
};

/// A grid of lights, each switched by a tap. It opens when exactly the right ones are lit.
class LockUnorderClick : public LockBase {
public:
    /// A cell: X is its column and Y its row.
    struct KeyInfo {
        static void Describe(Class<KeyInfo>& c) { c.Field("X", &KeyInfo::X).Field("Y", &KeyInfo::Y); }

        int X = 0, Y = 0;
    };

    static void Describe(Class<LockUnorderClick, LockBase>& c);

    void Btn_TriggerClick(int index) override;
    bool IsLit(int index) const { return m_KeyMap[index / m_Col][index % m_Col] == 1; }
    bool IsWanted(int index) const;

    int m_Col = 1, m_Row = 1;
    List<KeyInfo> m_Key;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    /// By row, then column: 1 is lit.
    List<List<int>> m_KeyMap;
    /// How many are lit.
    int m_ClickTimes = 0;
};

}  // namespace Quenby
