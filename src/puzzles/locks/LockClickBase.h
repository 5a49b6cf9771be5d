#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// An answer that is a run of numbers, written one after another. It is judged only at its full length.
class SequenceLock : public LockBase {
public:
    static void Describe(Class<SequenceLock, LockBase>& c) { c.Field("m_Key", &SequenceLock::m_Key); }

    std::string m_Key, m_MyKey;

protected:
    enum class Verdict { TooShort, Right, Wrong };

    /// Adds to the entry. A wrong one starts over.
    Verdict Enter(int symbol);
};

/// Buttons to be tapped in order. A wrong run makes them all blink.
class LockClickBase : public SequenceLock {
public:
    void Btn_TriggerClick(int index) override;

private:
    void Blink();
};

}  // namespace Quenby
