/*
 * Logs an exception's message, led by the label of `where` if there is one.
 */
#include "engine/base/Callback.h"

#include "engine/base/Logging.h"

namespace Quenby {

void ReportError(const Tracked* where, const std::exception& error) {
    if (where) {
        LogError("{}: {}", where->Label(), error.what());
    } else {
        LogError("{}", error.what());
    }
}

}  // namespace Quenby
