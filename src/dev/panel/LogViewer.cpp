/*
 * Collects log lines through its sink, on whichever thread logs them, and draws them as a
 * scrolling list while shown. The mutex guards the lines alone; the flags and the scroll position
 * are used without it.
 */
#include "dev/panel/LogViewer.h"

#include "engine/gui/Gui.h"

namespace Quenby {
namespace {

constexpr std::size_t kLinesKept = 300;
constexpr float kBarHeight = 76, kMargin = 10, kTextWidth = kScreenSize.x - 4 * kMargin;
constexpr GuiRect kCloseButton{510, 12, 120, 52};

GuiStyle StyleOf(LogLevel level) {
    // Indexed by the level's number, so the order here must follow LogLevel.
    constexpr Color kColors[] = {Color::White(), {1, 0.85f, 0.4f, 1}, {1, 0.45f, 0.4f, 1}};
    return {.fontSize = 20, .textColor = kColors[static_cast<int>(level)]};
}

}  // namespace

Ref<LogViewer> LogViewer::Find() {
    const Ref<Object> object = Object::SceneRoot().Find(kName);
    return object ? object->Get<LogViewer>() : nullptr;
}

void LogViewer::Show() {
    m_IsShown = true;
    m_Scroll = Vec2(0);
    // The hook is added once and stays after closing; OnGUI returns early while hidden.
    if (!std::exchange(m_HasHook, true)) Gui::AddHook({this, &LogViewer::OnGUI});
}

// Returns a copy, so drawing doesn't hold the lock while other threads log.
std::deque<LogViewer::Line> LogViewer::Lines() const {
    const std::lock_guard lock(m_Mutex);
    return m_Lines;
}

void LogViewer::Keep(LogLevel level, std::string_view text) {
    const std::lock_guard lock(m_Mutex);
    m_Lines.push_front({level, std::string(text)});
    // Each call adds one line, so dropping one is enough to hold the limit.
    if (m_Lines.size() > kLinesKept) m_Lines.pop_back();
}

void LogViewer::OnGUI() {
    if (!m_IsShown) return;
    // Twice, as one veil leaves the room too bright to read over.
    for (int veil = 0; veil < 2; ++veil) Gui::Box({0, 0, kScreenSize.x, kScreenSize.y});
    m_IsShown = !Gui::Button(kCloseButton, "关闭");

    const std::deque<Line> lines = Lines();
    // Entry i is the top of line i, and the extra last entry is the height of the whole list.
    // Label heights of 30 and 50 give 0, 35 and 85, with a gap of 5 after each.
    std::vector<float> tops{0};
    for (const Line& line : lines) {
        tops.push_back(tops.back() + Gui::LabelHeight(line.text, kTextWidth, StyleOf(line.level)) + kMargin / 2);
    }
    m_Scroll = Gui::BeginScrollView({0, kBarHeight, kScreenSize.x, kScreenSize.y - kBarHeight}, m_Scroll,
                                    {kTextWidth, tops.back()});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Gui::Label({kMargin, tops[i], kTextWidth, tops[i + 1] - tops[i]}, lines[i].text, StyleOf(lines[i].level));
    }
    Gui::EndScrollView();
}

}  // namespace Quenby
