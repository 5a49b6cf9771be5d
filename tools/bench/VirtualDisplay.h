#pragma once

#include <sys/types.h>

namespace Quenby::Bench {

/// The X display that the rows measured in a visible window open their windows on: the one in DISPLAY, or, where there
/// is none, a virtual one of its own that lives as long as this. Its screen is the size of a common desktop's.
class VirtualDisplay {
public:
    /// Raises an Error when there is no display and none can be started.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t m_Server = 0;
};

}  // namespace Quenby::Bench
