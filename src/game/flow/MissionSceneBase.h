#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quenby {

/// A part of a chapter that is shown in place of its rooms, one at a time.
class MissionSceneBase : public Component {
public:
    static void Describe(Class<MissionSceneBase, Component>& c);

    virtual void Btn_OpenNoAnim(Action action);
    virtual void Btn_Open(Action action);
    virtual void Btn_Open() { Btn_Open(Action()); }
    /// Leaves for the sub-scene of that name.
    virtual void Btn_Close(const std::string& openSceneName);
    virtual void Init() {}
    virtual void SetActiveTrue() { GetObject().SetActive(true); }
    virtual void Open();
    virtual void Close();

    /// Whether it opens behind the dark fade.
    bool m_IsDrakOpen = true;
    bool IsOpen = false;
};

}  // namespace Quenby
