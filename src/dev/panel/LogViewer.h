#pragma once

#include <deque>
#include <mutex>

#include "engine/scene/Component.h"

namespace Quenby {

/// Keeps the latest lines of the log, and shows them over the game on request, newest first.
class LogViewer : public Component {
public:
    static constexpr const char* kName = "LogViewer";

    struct Line {
        LogLevel level;
        std::string text;
    };

    /// By its object's name; empty when there is none.
    static Ref<LogViewer> Find();

    void Show();
    bool IsShown() const { return m_IsShown; }
    std::deque<Line> Lines() const;

private:
    void Keep(LogLevel level, std::string_view text);
    void OnGUI();

    /// Workers log too.
    mutable std::mutex m_Mutex;
    std::deque<Line> m_Lines;
    LogSink m_Sink{[this](LogLevel level, std::string_view text) { Keep(level, text); }};
    bool m_HasHook = false;
    bool m_IsShown = false;
    Vec2 m_Scroll{0};
};

}  // namespace Quenby
