#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Two rings of pieces. One lights up at random and the piece opposite must be tapped, until all are lit.
class LockIronGauze : public LockBase {
public:
    static void Describe(Class<LockIronGauze, LockBase>& c);

    void Btn_TriggerClick(int piece) override;
    void ReSetGame();
    /// Lights the next piece, or opens the lock when none is left.
    void RandomNext();
    void Btn_ReStart();

    /// The pieces of one ring: an even number.
    int CirNum = 0;
    /// The light of each piece.
    Images m_TriggerImgs;
    std::string m_TriggerSoundName, m_ClickFailSound, m_NewPiecesSound;
    /// The piece to tap.
    int NextIndex = 0;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    /// The pieces that are still dark.
    List<int> m_LastList;
};

}  // namespace Quenby
