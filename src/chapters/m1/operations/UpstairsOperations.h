#pragma once

#include "chapters/m1/operations/GroundFloorOperations.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/operations/UIDETB.h"

namespace Quenby {

/// A door's number, which completes itself once all of its pieces are in place.
class Doorplate : public OperationBase {
public:
    static void Describe(Class<Doorplate, OperationBase>& c);

    /// Completes silently when the game was quit between the last piece and the plate.
    void Init() override;
    /// For the pieces' completion events: a moment later, it looks whether that was the last.
    void On_Complete();

    std::string m_SoundName;
    List<Ref<OperationBase>> m_OperationBase;
    Strings m_Preconditions;

private:
    bool IsDue() const;
};

/// A tap that can always be turned, and that runs `m_SuccessOp` once it has water.
class FaucetOperation : public OperationBase {
public:
    static void Describe(Class<FaucetOperation, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Strings m_PreOP;
    std::string m_TipId, m_FailSound;
    std::string m_ChatId, m_SoundName;
    Ref<OperationBase> m_SuccessOp;
};

/// A mirror that steams up.
class GlassAnim : public OperationBase {
public:
    static void Describe(Class<GlassAnim, OperationBase>& c);

    void Init() override;
    void CompleteTween(Action callBack) override;
    void Complete() override;
    void startAnim();

    /// With this key done, it counts as done when the chapter opens.
    std::string m_PreOp;
    std::string m_SoundName;

private:
    void Mist();

    Shared<Material> m_Material;
};

/// A burner that takes several strikes to light.
class FireOperation : public ScrewOp {
public:
    static void Describe(Class<FireOperation, ScrewOp>& c);

    void OnPointerClick(const PointerEvent& event) override;

    std::string m_Pre, m_TipsID;
    Ref<ParticleBurst> m_Spark;
    int m_ClickTime = 0;
    int CurrentClickTime = 0;
    std::string m_FireSound;
};

/// A silent operation that may be done again.
class BoxPassword : public OperationBase {
public:
    void OnPointerClick(const PointerEvent& event) override { TryComplete(); }
};

/// The latch of a box with four number wheels. It takes the lid off only after the combination has been found.
class BoxOperationItem : public BoxPassword {
public:
    static constexpr int kCombination = 5065;

    static void Describe(Class<BoxOperationItem, BoxPassword>& c);

    void BtnBoxPassword1() { Turn(*txt1); }
    void BtnBoxPassword2() { Turn(*txt2); }
    void BtnBoxPassword3() { Turn(*txt3); }
    void BtnBoxPassword4() { Turn(*txt4); }
    void PasswordIsCorrect();

    /// The lid.
    Ref<Object> ima;
    Ref<Text> txt1, txt2, txt3, txt4;

private:
    void Turn(Text& wheel);
};

/// A chalk ring that can be drawn only while certain items are in the bag.
class PaintingMaigcCircle : public UIDETB {
public:
    static void Describe(Class<PaintingMaigcCircle, UIDETB>& c);

    void OnPointerDown(const PointerEvent& event) override;

    Strings m_NeedItem;
};

}  // namespace Quenby
