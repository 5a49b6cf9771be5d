#pragma once

#include "game/ui/WindowBase.h"

namespace Quenby {

/// The gold store. Its one offer is a coin for a rewarded video, so many times a day.
class Window_Store : public WindowBase {
public:
    static void Describe(Class<Window_Store, WindowBase>& c);

    void Btn_FreeGold();
    void UpdateFreeGoldBtn();

private:
    Ref<Object> m_FreeGoldBtn;
};

}  // namespace Quenby
