#pragma once

#include "game/scene/GameBase.h"

namespace Quenby {

/// How the picture differs once something is done. Operations, their steps, groups and locks all carry these lists.
struct SceneChanges {
    enum class Pace { Fade, AtOnce };

    template <class Builder>
    static void DescribeChanges(Builder& c) {
        c.Field("m_HideImages", &SceneChanges::m_HideImages)
            .Field("m_ShowImages", &SceneChanges::m_ShowImages)
            .Field("m_RayCastFalseImages", &SceneChanges::m_RayCastFalseImages)
            .Field("m_RayCastTrueImages", &SceneChanges::m_RayCastTrueImages)
            .Field("m_InVisiableImages", &SceneChanges::m_InVisiableImages)
            .Field("m_VisiableImages", &SceneChanges::m_VisiableImages)
            .Field("m_ObjActiveTrue", &SceneChanges::m_ObjActiveTrue)
            .Field("m_ObjActiveFalse", &SceneChanges::m_ObjActiveFalse);
    }

    /// `holder` is who a missing entry is blamed on. An entry of two lists ends as the later one leaves it.
    void ApplyChanges(const GameBase& holder, Pace pace) const;
    /// The reverse, with fades.
    void UndoChanges(const GameBase& holder) const;

    Images m_HideImages, m_ShowImages;
    Images m_RayCastTrueImages, m_RayCastFalseImages;
    Objects m_ObjActiveTrue, m_ObjActiveFalse;
    /// These two never fade.
    Images m_VisiableImages, m_InVisiableImages;
};

}  // namespace Quenby
