#pragma once

// The operations of the cellar and the bookshop.

#include "engine/tween/Tween.h"
#include "game/operations/OperationItem.h"

namespace Quenby {

class M2_14_Basement2;

/// The generator's starter. It can be pulled any number of times, and saves no key of its own.
class StartGeneratorOp : public OperationItem {
public:
    static void Describe(Class<StartGeneratorOp, OperationItem>& c);

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// What it takes to pull, and the tip without it.
    Strings m_NeedOp;
    std::string m_TipId;
    /// What it takes for the engine to catch, and the tip without it.
    std::string m_NeedGasoline, m_TipId2;
    /// Turns to m_angle and back, taking m_pulltime each way.
    Ref<Object> m_PullRod;
    float m_angle = 0, m_pulltime = 0;
    Ref<OperationBase> m_SucceedOp;
    Ref<M2_14_Basement2> m_Basement;
    std::string m_PullRodSound, m_GeneratorStartSound;

private:
    void OnRodBack();

    Sequence m_seq;
    std::uint64_t m_UnderWay = 0;
};

/// The main switch. Thrown too early, it flashes a warning.
class M2LightCtr : public OperationBase {
public:
    static void Describe(Class<M2LightCtr, OperationBase>& c);

    void CheckSuccess();

    Strings m_PreOp;
    /// The warning: inactive in the template, at scale 0.
    Ref<Object> m_Error;
    std::string m_ErrorSoundName, m_SuccessSoundName;
    /// What the first failure says, and the later ones.
    std::string m_FirstChat, m_FailTips;
    /// Templates may set them; nothing reads them.
    Ref<Object> m_ren;
    Ref<Image> m_img;

private:
    void ShowError();
};

/// The bookseller, who talks once his errands are done.
class M2_OldManOp : public OperationBase {
public:
    static void Describe(Class<M2_OldManOp, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    List<Ref<OperationBase>> m_Tasks;
    std::string m_soundName, m_FailsoundName;
    /// The chat takes the place of the tip.
    std::string m_FailChatID, m_FailTopTips;
};

}  // namespace Quenby
