#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

namespace Quenby {

/// The start-up compliance flow of the channels that need one, and the root that its pop-ups stand on.
class Authentication_Flow {
public:
    /// Where the flow is not used, `endCall` runs before this returns.
    static void Init(Action endCall);
    /// True where the flow is not used; the agreement and an adult's record are then stored.
    static bool IsEn();
    static bool isAuth();

    /// The age-rating notice; an empty text leaves the template's own.
    static void OpenAgeTip(const std::string& text);

    static void AddChild(Object& pop);
    /// Destroys the pop-up.
    static void RmoveChild(Object& pop);
};

}  // namespace Quenby
