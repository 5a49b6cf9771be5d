#pragma once

#include "engine/ui/Text.h"

namespace Quenby {

class LockBase;

/// The panel on a lock whose buttons open it at once and show its rules. It is gone once the lock is solved.
class ComponentSkip : public Component {
public:
    static void Describe(Class<ComponentSkip, Component>& c);

    void Btn_Skip();
    void Btn_GameRule();

    Ref<LockBase> m_Lock;
    std::string m_NeedPreOperation;
    std::string SkipID, RuleID;

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Whether something of the lock's close-up lies over one of the panel's buttons.
    bool IsCoveredInItsCloseUp() const;

    /// The labels of skip, retry and rules. The last two are optional.
    Ref<Text> m_Text, m_Text2, m_Text3;
};

}  // namespace Quenby
