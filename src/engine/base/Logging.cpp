#include "engine/base/Logging.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Quenby {
namespace {

struct Sinks {
    std::recursive_mutex mutex;
    std::vector<const LogSink::Receiver*> receivers;
};

// Never destroyed: a worker may still log while the process exits.
Sinks& TheSinks() {
    static Sinks& sinks = *new Sinks;
    return sinks;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    Sinks& sinks = TheSinks();
    const std::lock_guard lock(sinks.mutex);
    if (sinks.receivers.empty() && level != LogLevel::Info) fmt::print(stderr, "{}\n", message);
    for (std::size_t i = 0; i < sinks.receivers.size(); ++i) (*sinks.receivers[i])(level, message);
}

LogSink::LogSink(Receiver receiver) : m_Receiver(std::move(receiver)) {
    const std::lock_guard lock(TheSinks().mutex);
    TheSinks().receivers.push_back(&m_Receiver);
}

LogSink::~LogSink() {
    const std::lock_guard lock(TheSinks().mutex);
    std::erase(TheSinks().receivers, &m_Receiver);
}

}  // namespace Quenby
