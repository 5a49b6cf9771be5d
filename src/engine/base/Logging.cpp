#include "engine/base/Logging.h"

#include <cstdio>
#include <mutex>
#include <string>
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

/// One record is one line, whatever a setting, a reply or a file put into it: a newline in a link could otherwise
/// forge a line of its own.
std::string Escaped(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    for (const char c : message) {
        switch (c) {
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') {
                    text += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
                } else {
                    text += c;
                }
        }
    }
    return text;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view raw) {
    const std::string escaped = Escaped(raw);
    const std::string_view message = escaped;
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
