#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/base/Error.h"
#include "pack/Words.h"

namespace Quenby::Pack {

/// A line of a source file.
struct Place {
    std::shared_ptr<const std::string> file;
    int line = 1;

    static Place In(std::string file, int line = 1);
    Place AtLine(int other) const { return {file, other}; }
    std::string Text() const;
};

/// A mistake in the content.
struct Mistake : Error {
    Mistake(Place where, const std::string& message) : Error(message), place(std::move(where)) {}

    Place place;
};

/// Gives up the piece of content at hand; the nearest Report::Guard notes why and goes on with the next.
template <class... Args>
[[noreturn]] void Refuse(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
    throw Mistake(place, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The mistakes of one run. Safe on any thread.
class Report {
public:
    /// Runs `work` and notes an error that leaves it, at `place` unless it knows its own. False after an error.
    /// `context` says what was being made, which matters when the line is part of a shared template.
    bool Guard(const Place& place, const std::function<void()>& work, const std::function<std::string()>& context = {});

    /// "file:line: message", by file and line, each once.
    Words Lines() const;

private:
    void Add(const Place& place, std::string message, const std::function<std::string()>& context);

    mutable std::mutex m_Mutex;
    std::set<std::string> m_Seen;
    std::set<std::tuple<std::string, int, std::string>> m_Mistakes;
};

}  // namespace Quenby::Pack
