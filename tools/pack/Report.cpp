/*
 * Collects mistakes from work that may run on several threads: Guard turns an exception into an
 * entry, Add stores it under the lock, and Lines gives the sorted result.
 */
#include "pack/Report.h"

namespace Quenby::Pack {

Place Place::In(std::string file, int line) { return {std::make_shared<const std::string>(std::move(file)), line}; }

std::string Place::Text() const { return fmt::format("{}:{}", *file, line); }

bool Report::Guard(const Place& place, const std::function<void()>& work, const std::function<std::string()>& context) {
    try {
        work();
        return true;
    } catch (const Mistake& mistake) {
        Add(mistake.place, mistake.what(), context);
    } catch (const std::exception& error) {
        Add(place, error.what(), context);
    }
    return false;
}

void Report::Add(const Place& place, std::string message, const std::function<std::string()>& context) {
    const std::lock_guard lock(m_Mutex);
    // The context is not part of this key, so a fault reached from two contexts is listed once,
    // with the first. `context` runs under the lock and must not use this Report.
    if (!m_Seen.insert(place.Text() + message).second) return;
    if (context) message += fmt::format(" [in {}]", context());
    m_Mistakes.emplace(*place.file, place.line, std::move(message));
}

Words Report::Lines() const {
    const std::lock_guard lock(m_Mutex);
    Words lines;
    for (const auto& [file, line, message] : m_Mistakes) lines.push_back(fmt::format("{}:{}: {}", file, line, message));
    return lines;
}

}  // namespace Quenby::Pack
