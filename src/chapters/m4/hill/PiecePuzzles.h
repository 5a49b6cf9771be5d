#pragma once

// Puzzles that are no locks: each keeps a key that says whether its pieces are right, and a check operation that
// watches that key hands out the reward.

#include "chapters/m4/hill/TurnDrag.h"
#include "game/operations/OperationCheck.h"
#include "game/scene/PopBase.h"

namespace Quenby {

/// A stone face whose two eyes step through their positions. Every step is saved.
class IshiEye : public BagPopBase {
public:
    static constexpr int kEyes = 2;

    static void Describe(Class<IshiEye, BagPopBase>& c);

    using BagPopBase::Init;
    void Init(const Strings& paramters) override;

    Ref<OperationCheck3> m_CompleteOp;
    std::string m_CompleteSound;
    std::string OpName;
    Images m_Triggers;
    Objects m_EyesTrans;
    /// How many positions an eye has.
    int m_MaxKey = 1;
    /// Those of eye 0, then those of eye 1. An eye's key holds its place in this list.
    List<Vec2> m_EyePos;
    /// These two count within each eye's own positions.
    List<int> m_Key, m_EyesIndex;

private:
    void ClickEyes(int eye);
    /// Puts the eye where it was left.
    void PosCheck(int eye);
    void OutCheck() const { SaveBool(OpName, m_EyesIndex == m_Key); }
};

/// A row of balls, each of which steps through the same pictures. Every step is saved.
class M4TempleBall : public GameBase {
public:
    static void Describe(Class<M4TempleBall, GameBase>& c);

    void Init() override;
    void Btn_Click(int ball);

    std::string m_OpName;
    /// Until it is done, a tap only plays the chat or else shows the tip.
    std::string m_PreOp;
    std::string m_PreChatID, m_PreTopTipID;
    Ref<OperationCheck3> m_CompleteOp;
    /// Played when a tap makes the check operation complete.
    std::string m_CompleteSound;
    List<int> m_Key, m_MyKey;
    int m_MaxKey = 1;
    /// The second list, which may be empty, shows the same balls elsewhere.
    Images m_Imgs, m_Imgs2;
    List<Shared<Sprite>> m_Sprs;

private:
    void OnDisable() override;
    void ShowBall(int ball);
    void OutCheck() const { SaveBool(m_OpName, m_MyKey == m_Key); }
};

/// Petals round one pivot, which cannot pass each other. Each verdict saves where the petals stand, and a restart puts
/// them back there.
class M4057Bag : public OperationBase {
public:
    static void Describe(Class<M4057Bag, OperationBase>& c);

    void Init() override;

    /// Turns the petal, at most up to its neighbour. Answers the angle that it had.
    float RotatePetal(int index, float delta);
    bool CheckPetal(int index) const;
    void CheckVictory();

    /// Counter-clockwise round the flower.
    Objects m_TriggerTrans;
    List<float> m_KeyAngle;
    float m_Mistake = 0;
    /// The least angle between two petals.
    float m_PetalInterval = 0;
    /// Played when a verdict first finds every petal on its mark.
    std::string m_CompleteSound;

private:
    /// Whether these angles keep the petals in their order round the flower, each its interval from the next.
    bool AreInOrder(const List<float>& angles) const;
};

/// The handle of a petal.
class M4057Drag : public TurnDrag {
public:
    static void Describe(Class<M4057Drag, TurnDrag>& c);

    void OnEndDrag(const PointerEvent& event) override;

    Ref<M4057Bag> m_4057;
    int m_Index = 0;
    Event<> m_OnRelease;

protected:
    float Sweep(float degrees) override;
};

}  // namespace Quenby
