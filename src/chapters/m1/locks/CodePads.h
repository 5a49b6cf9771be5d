#pragma once

#include "chapters/shared/CodePad.h"

namespace Quenby {

/// The computer's log-in.
class LockComputer : public CodePad {
public:
    LockComputer() { m_BtnSound = "sound_153"; }
};

/// The password of a file, which shows as dots.
class LockDocument : public LockComputer {
public:
    static void Describe(Class<LockDocument, LockComputer>& c);

    void Close() override;

    Ref<Object> m_PasswordBox;

protected:
    std::string Face(int digit) const override { return "●"; }
};

/// The old phone's pad, which can show a wrong code in another colour for a second.
class LockPhone2 : public CodePad {
public:
    /// Ends the pause after a wrong code.
    void Wait();
    /// The same after `t` seconds, leaving the cells black.
    Routine Wait(float t);

protected:
    void CloseInit() override;
    void OnWrong() override;

private:
    void ColorCells(Color color) const;

    Color m_OriginColor;
};

}  // namespace Quenby
