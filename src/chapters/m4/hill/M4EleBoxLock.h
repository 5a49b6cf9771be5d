#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A grid of switches, each blank or showing one of three pictures.
class M4EleBoxLock : public LockBase {
public:
    static void Describe(Class<M4EleBoxLock, LockBase>& c);

    void Btn_TriggerClick(int cell) override;
    void Btn_Restart();
    void ReStart();
    bool CheckVictory() const { return m_Map == m_KeyMap; }

    int m_Col = 0, m_Row = 0;
    float m_Width = 48, m_Height = 64;
    Ref<Object> m_ZeroPoint, m_Container;
    /// What the cells are cloned from.
    Ref<Object> m_BtnObj;
    /// For the states 1 to 3.
    List<Shared<Sprite>> m_Sprs;
    /// Pairs of a cell and its state. The other cells stay blank.
    List<Vec2> m_Key;
    /// Until all are done, a tap only plays the chat.
    Strings m_PreActiveOp;
    std::string m_PreChatID;

    /// The state of each cell, now and when solved.
    List<int> m_Map, m_KeyMap;
    Images m_BtnList;

protected:
    void CloseInit() override;

private:
    void SetState(int cell, int state);
};

}  // namespace Quenby
