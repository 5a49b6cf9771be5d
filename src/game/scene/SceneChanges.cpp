/*
 * Carries out a set of picture changes through the holder's GameBase calls; undoing builds the
 * opposite set and sends it down the same path.
 */
#include "game/scene/SceneChanges.h"

namespace Quenby {

void SceneChanges::ApplyChanges(const GameBase& holder, Pace pace) const {
    holder.HideImages(m_HideImages, pace == Pace::AtOnce);
    holder.ShowImages(m_ShowImages, pace == Pace::AtOnce);
    holder.RayCastImages(m_RayCastTrueImages, true);
    holder.RayCastImages(m_RayCastFalseImages, false);
    holder.ActiveObject(m_ObjActiveTrue, true);
    holder.ActiveObject(m_ObjActiveFalse, false);
    holder.Visiable(m_VisiableImages);
    holder.InVisiable(m_InVisiableImages);
}

void SceneChanges::UndoChanges(const GameBase& holder) const {
    // Filled by position, so the order must follow the fields' declaration in the header, with the
    // two lists of a pair swapped.
    const SceneChanges reverse{m_ShowImages,     m_HideImages,    m_RayCastFalseImages, m_RayCastTrueImages,
                               m_ObjActiveFalse, m_ObjActiveTrue, m_InVisiableImages,   m_VisiableImages};
    reverse.ApplyChanges(holder, Pace::Fade);
}

}  // namespace Quenby
