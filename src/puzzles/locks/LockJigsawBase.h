#pragma once

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class JigsawPart;

/// Pieces to be dragged to their places; they may have to come from the bag first. All of it is saved.
class LockJigsawBase : public LockBase {
public:
    static void Describe(Class<LockJigsawBase, LockBase>& c);

    void ChargeCorrect();
    /// Puts the selected bag item on the board, if it is a piece.
    void Btn_SetPart();
    void ReStart();
    void Btn_ReStart();
    /// The bag item of the piece at that position in m_Parts.
    std::string ItemNameOf(int index) const { return m_PartName + std::to_string(index + 1); }

    List<Ref<JigsawPart>> m_Parts;
    /// The pieces' items are named this, followed by 1, 2...
    std::string m_PartName;
    /// The pieces start in the bag: hidden in the template, and taking no taps.
    bool m_NeedSetAll = false;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    void InitParts();

    /// Where the template has the pieces.
    List<Vec2> m_InitPos;
};

/// A piece of a LockJigsawBase. Its keys are made of the lock's name and its own, so both must stay as they are.
class JigsawPart : public DragBase {
public:
    static void Describe(Class<JigsawPart, DragBase>& c);

    /// Shows its saved state.
    void Init() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Snaps it in, if it is near enough.
    bool ChargeCorrect();
    void Complete();
    /// Loose again, where it stands.
    void ResetPos();
    void PutOnBoard();
    bool m_Complete() const { return m_IsComplete; }

    Ref<LockJigsawBase> m_Controller;
    /// Its place.
    Vec2 m_RegionPos{0};
    /// How far off it may be on each axis.
    float m_MistakeValue = 10;
    Ref<Image> m_Trigger;
    std::string m_KeyName;

protected:
    /// Nothing: the lock notes where the template has it before it runs Init, which moves it.
    void Awake() override {}

private:
    void SavePosition() const;

    bool m_IsComplete = false;
};

}  // namespace Quenby
