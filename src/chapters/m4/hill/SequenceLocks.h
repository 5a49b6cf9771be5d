#pragma once

// The locks of the cliff, whose triggers are tapped in an order.

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Buttons that light up. A full entry is judged, and a wrong one goes out. A tap on a lit button puts that one out
/// and takes back the latest entry, whichever that was.
class M4018Lock : public LockBase {
public:
    static void Describe(Class<M4018Lock, LockBase>& c);

    void Btn_TriggerClick(int button) override;
    int m_Index() const { return m_Mykeys.Count(); }

    List<int> m_Keys, m_Mykeys;
    Objects m_Light;
    /// Until it is done, a tap only plays the chat.
    std::string m_PreOp;
    std::string m_LimitChat;
    List<bool> m_IsPress;

protected:
    void CloseInit() override;
    /// The answer's buttons stay pressed in, and their lamps lit.
    void OpenInit() override;

private:
    void Clear();
    /// A pressed button sits in its rail, darker, under its lit lamp.
    void ShowPressed(int button, bool isPressed);
};

/// Bricks that stay in while they are pushed in the right order. A wrong one brings them all out again.
class M4BrickWall : public LockBase {
public:
    static void Describe(Class<M4BrickWall, LockBase>& c);

    void Btn_TriggerClick(int brick) override;

    List<int> m_Key;
    /// How many have been pushed.
    int m_Index = 0;
    Objects m_PushObj;
    std::string m_TriggerSound;

protected:
    void CloseInit() override;
    /// Every brick stays pushed in.
    void OpenInit() override;

private:
    void Reset();
};

}  // namespace Quenby
