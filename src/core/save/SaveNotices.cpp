/*
 * Holds the save notices in a queue that Add fills and Take empties from the front, merging or
 * cancelling on the way in so that at most one damage notice waits.
 */
#include "core/save/SaveNotices.h"

#include <algorithm>
#include <deque>

#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct Waiting {
    std::deque<SaveNotices::Notice> notices;
};

bool IsTrouble(SaveNotices::Kind kind) {
    return kind == SaveNotices::Kind::DiskFull || kind == SaveNotices::Kind::NotWritable;
}

}  // namespace

void SaveNotices::Add(Notice notice) {
    std::deque<Notice>& waiting = PerWorld<Waiting>().notices;
    if (IsDamage(notice.kind)) {
        const auto damage = std::ranges::find_if(waiting, [](const Notice& each) { return IsDamage(each.kind); });
        if (damage != waiting.end()) {
            // Kinds are compared by their order in the enum, which must rise with the loss. At
            // equal kinds the older `since` wins, and the merged notice keeps its place in the
            // queue.
            if (notice.kind > damage->kind || (notice.kind == damage->kind && notice.since < damage->since)) {
                *damage = notice;
            }
            return;
        }
    }
    // Just the newest notice can be cancelled; once DiskFull has been taken, SavingAgain is
    // queued.
    if (notice.kind == Kind::SavingAgain && !waiting.empty() && IsTrouble(waiting.back().kind)) {
        waiting.pop_back();
        return;
    }
    waiting.push_back(notice);
}

std::optional<SaveNotices::Notice> SaveNotices::Take() {
    std::deque<Notice>& waiting = PerWorld<Waiting>().notices;
    if (waiting.empty()) return std::nullopt;
    const Notice notice = waiting.front();
    waiting.pop_front();
    return notice;
}

}  // namespace Quenby
