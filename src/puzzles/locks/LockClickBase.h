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

/// Buttons to be tapped in order. A button stays pushed in (darker) from its tap until the run is judged, so that the
/// player sees how far the run has gone; a wrong run makes them all blink and stand out again.
class LockClickBase : public SequenceLock {
public:
    void Btn_TriggerClick(int index) override;

private:
    void PushIn(int index);
    void PopOut();
    void Blink();

    /// The buttons' own colours, taken at the first push.
    List<Color> m_OwnColours;
};

}  // namespace Quenby
