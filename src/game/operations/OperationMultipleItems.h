#pragma once

#include "engine/input/Pointer.h"
#include "game/scene/SceneChanges.h"

namespace Quenby {

/// One step of an OperationMultipleItems.
struct OperationInfo : SceneChanges {
    static void Describe(Class<OperationInfo>& c);

    std::string m_OperationName, m_DeleteOperationName;
    std::string m_NeedSelectItemName;
    std::string m_FailedTopTextId;
    Strings m_GetItemNames, m_DeleteItemNames;
    std::string m_EndChat;
    EventTrigger m_CompleteCall;
};

/// One thing that takes several items in any order, each a step with its own key, and starts turning when it has all.
class OperationMultipleItems : public GameBase, public PointerClickHandler {
public:
    static void Describe(Class<OperationMultipleItems, GameBase>& c);

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override;
    void CheckAllComplete();

    std::string m_OperationName;
    Images m_Images;
    List<OperationInfo> m_OperationItems;
    /// Takes taps once every step is done.
    Ref<Image> m_SetHay;

private:
    void TakeStep(const OperationInfo& step);
    void ShowStep(const OperationInfo& step);

    bool m_IsTurning = false;
};

}  // namespace Quenby
