/*
 * Tells whether an object may be interacted with by walking up its ancestors in search of a
 * locking group.
 */
#include "engine/ui/CanvasGroup.h"

namespace Quenby {

void CanvasGroup::Describe(Class<CanvasGroup, Component>& c) {
    c.Field("alpha", &CanvasGroup::m_Alpha)
        .Field("interactable", &CanvasGroup::m_Interactable)
        .Field("raycast", &CanvasGroup::m_BlocksRaycasts)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    const CanvasGroup* group = object.TryGet<CanvasGroup>();
    // One locked group settles it: an interactable group below cannot undo a lock above, and a
    // disabled group is passed over.
    if (group && group->Enabled() && !group->Interactable()) return false;
    const Ref<Object> parent = object.Parent();
    return !parent || AllowsInteraction(*parent);
}

}  // namespace Quenby
