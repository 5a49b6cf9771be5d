#pragma once

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"
#include "puzzles/locks/rules/TapeBoard.h"

namespace Quenby {

class TapeCaseGameBtn;

/// Tapes, which are the triggers, flicked along a TapeBoard until each rests in its own cell.
class TapeCaseGame : public LockBase {
public:
    /// The tape of that number belongs in row x, column y.
    struct Key {
        static void Describe(Class<Key>& c) {
            c.Field("x", &Key::x).Field("y", &Key::y).Field("m_KeyIndex", &Key::m_KeyIndex);
        }

        int x = 0, y = 0, m_KeyIndex = 0;
    };

    static void Describe(Class<TapeCaseGame, LockBase>& c);

    void Open() override;
    void ReStart();
    void Btn_Reset();
    void CheckVictory();
    bool IsAnswer(const TapeBoard& board) const;
    List<Ref<TapeCaseGameBtn>> Tapes() const;

    List<Key> m_Key;
    TapeBoard m_Map;
    /// The size of a cell.
    float m_CellDis = 0;
    /// Templates may set these two; nothing depends on them.
    float m_MoveDis = 0;
    Ref<Object> m_ZeroPoint;
    /// Once this key is done, opening the close-up shows and hides these.
    std::string m_PreOp;
    Objects m_PreActiveObj, m_PreDisObj;

protected:
    void CloseInit() override;
    void OpenInit() override;
};

/// One tape. A drag only picks the direction; the tape slides when it is let go.
class TapeCaseGameBtn : public Component,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler,
                        public PuzzleControl {
public:
    static void Describe(Class<TapeCaseGameBtn, Component>& c);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Back to where it started.
    void InitPos();
    /// At once.
    void PlaceAt(TapeBoard::Cell cell);
    TapeBoard::Cell Cell() const { return {PosX, PosY}; }

    /// Its number, from 1 up.
    int m_keyIndex = 0;
    /// This near to the tape, the pointer picks no direction.
    float DeadZone = 7;
    /// Its row and column; the template gives the first.
    int PosX = 0, PosY = 0;
    Ref<TapeCaseGame> m_TapeCaseGame;
    Shared<Sprite> m_NormalImg, m_SelectImg;
    /// Raised when a slide has ended.
    Event<> OnEndDragEvent;

protected:
    void OnDisable() override;

private:
    /// Notes the start, once. The game is set up before its tapes wake, so this cannot wait for Awake.
    void Prepare();
    void Rest(TapeBoard::Cell cell);
    Vec2 PositionOf(TapeBoard::Cell cell) const;

    Ref<Image> myImage;
    int dir = TapeBoard::Left;
    Vec2 m_InitPos{0};
    int m_InitPosX = 0, m_InitPosY = 0;
    bool m_IsHeld = false;
};

}  // namespace Quenby
