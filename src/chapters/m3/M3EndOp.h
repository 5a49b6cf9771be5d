#pragma once

#include "engine/anim/Animation.h"
#include "game/operations/OperationBase.h"

namespace Quenby {

/// The bell cord of the old tram, which ends the chapter. It saves no key, so the chapter can be ended again.
class M3EndOp : public OperationBase {
public:
    static void Describe(Class<M3EndOp, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    /// Until the key is done, a tap plays the paragraph.
    std::string m_PreOp, m_PreUncompleteChatID;
    std::string m_SenseEnd, m_SensibilityEnd;
    /// The tram going down the line; hidden until the ending.
    Ref<Animator> m_TrainAnim;

private:
    void FadeToEnd();
};

}  // namespace Quenby
