#pragma once

#include "puzzles/locks/LockBase.h"
#include "puzzles/locks/rules/PipeField.h"

namespace Quenby {

/// A PipeField, dealt at random. A tap turns a piece, and it opens when every route is connected.
/// It makes its pieces from the template "Pipe", under its child "PipeGameBg".
class LockPipe : public LockBase {
public:
    using Key = PipeField::Route;
    using Pos = PipeField::Pos;

    static void Describe(Class<LockPipe, LockBase>& c);

    /// `cell` is 9 x + y.
    void Btn_TriggerClick(int cell) override;
    void RotatePipe(int x, int y);
    void CheckVictory();
    /// Deals again.
    void ReStart();
    void Btn_ReStart();

    /// Activated when it opens.
    Images m_PassWater;
    /// A cross, a straight piece and a corner, as PipePointInfo starts them.
    List<Shared<Sprite>> PipeImages;
    /// Templates may set these; the field's size is fixed.
    int m_Row = PipeField::kPieces, m_Col = PipeField::kPieces;
    List<Key> m_key;
    /// If the key is done when it opens, the operation is completed too, in place of the first operation's end chat.
    std::string m_Pre;
    Ref<OperationBase> m_PoolOp;
    PipeField m_Field;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    void MakePieces();
    void TurnAtOnce(int piece, int quarterTurns);
    void ShowWater();
    /// Those that the opening completes, in order.
    List<Ref<OperationBase>> PrepareOperations();
};

}  // namespace Quenby
