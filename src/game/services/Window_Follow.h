#pragma once

#include "game/ui/WindowBase.h"

namespace Quenby {

/// Tells the player that the device is about to be asked for its advertising identifier, which closing it then does.
class Window_Follow : public WindowBase {
public:
    void Close() override;
};

}  // namespace Quenby
