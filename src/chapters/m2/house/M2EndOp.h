#pragma once

#include "game/operations/OperationBase.h"
#include "game/scene/PanelBase.h"

namespace Quenby {

/// The knot that ends chapter 2. It saves no key, so the chapter can be ended again.
class M2EndOp : public OperationBase {
public:
    static void Describe(Class<M2EndOp, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    /// Until the key is done, a tap plays the paragraph.
    std::string m_PreOp, m_PreUncompleteChatID;
    std::string m_SenseEnd;
    /// The second is spoken in another room, given by its number and by reference.
    std::string m_SensibilityEnd1, m_SensibilityEnd2;
    int m_MapIndex = 0;
    Ref<MPanelBase> m_SensibiltyMpanel;

private:
    void GoToLastRoom();
    void FadeToEnd();
};

}  // namespace Quenby
