#pragma once

#include "puzzles/locks/LockBase.h"
#include "puzzles/minigames/PipeRules.h"

namespace Quenby {

/// Pipe pieces dealt at random: a tap on one and then on another makes them trade places, until the water runs.
class PipeGame2 : public LockBase, public PointerClickHandler {
public:
    static void Describe(Class<PipeGame2, LockBase>& c);

    void OnPointerClick(const PointerEvent& event) override;
    /// Deals again.
    void ReStart();
    void CheckVictory();

    const Pipes::Board& Board() const { return m_Board; }

    int m_Col = 0, m_Row = 0;
    /// The model of a piece, with an Image, and the parent of its copies.
    Ref<Object> m_Obj, m_Container;
    /// The centre of cell (0, 0), in the container; and the top left corner of the board, for taps.
    Ref<Object> m_Origin, m_Origin2;
    float m_Spacing = 0;
    /// By kind, unturned.
    List<Shared<Sprite>> m_Sprs;
    List<Pipes::KeyInfo> m_Key;
    /// The cells whose pieces never move.
    List<int> m_FixPos;
    /// For each cell, its piece's kind and clockwise quarter turns.
    List<int> m_InitPipe, m_InitRotate;
    std::string m_TriggerSoundName, m_CompleteChatID;
    /// The selected cell, or -1.
    int LastClick = -1;

protected:
    void CloseInit() override;
    void PlayOpening() override;

private:
    void PipeMoveAnim(int cell, Action finished);
    Object& PictureIn(int cell) const { return m_Imgs[m_Board.m_MyMap[cell].index]->GetObject(); }
    Vec2 PlaceOf(int cell) const;

    Pipes::Board m_Board;
    /// By the pieces' home cells.
    Images m_Imgs;
};

}  // namespace Quenby
