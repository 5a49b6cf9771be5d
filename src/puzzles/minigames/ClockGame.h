#pragma once

#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

class ClockDrag;

/// Clock hands to be dragged to a certain time. The solved look leaves them as the template has them.
class ClockGame : public LockBase {
public:
    static void Describe(Class<ClockGame, LockBase>& c);

    void Open() override;
    /// Frees the hands if m_PreOp is done: for the event of that operation.
    void ActiveGame();
    void CheckVictory();

    std::string m_PreOp;
    /// The reading of each hand, from 1 to its scale.
    List<int> m_Key;
    List<Ref<ClockDrag>> m_Drags;
    std::string m_EndChatID;

protected:
    void CloseInit() override;
    void PlayOpening() override;

private:
    void EnableHands(bool enabled) const;
};

/// A hand that snaps from position to position. Positions run counter-clockwise, and readings clockwise.
class ClockDrag : public DragBase {
public:
    static constexpr int kHours = 12;

    static void Describe(Class<ClockDrag, DragBase>& c);

    void OnBeginDrag(const PointerEvent& event) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int Positions() const { return m_Scale == 0 ? kHours : m_Scale; }
    float PerAngle() const { return 360.f / static_cast<float>(Positions()); }
    int GetResult() const { return Positions() - m_CurrentIndex; }

    /// The pivot, in the parent's space, and the direction of position 0.
    Vec2 m_Origin{0}, m_StandardAxis{0, 1};
    /// The number of positions; 0 stands for 12.
    int m_Scale = kHours;
    /// The game around it, unless the template names one.
    Ref<ClockGame> m_Par;
    int m_CurrentIndex = 0;
};

}  // namespace Quenby
