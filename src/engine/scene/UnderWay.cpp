#include "engine/scene/UnderWay.h"

#include <chrono>

#include "engine/base/Logging.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Quenby {
namespace {

/// Each frame as long as a frame may be, so that delays and tweens are through in few of them.
constexpr float kSettleFrame = Time::kLongestFrame;
/// More than the longest film or chain of operations that a tap can set going.
constexpr int kMostFrames = 600;
/// Frames with nothing listed before the world may end: for what a frame puts off to the next (a close-up that closes
/// after its rewards), for destruction, and for a short pause between one listed thing and the next it starts.
constexpr int kTrailingFrames = 3;

struct Entry {
    UnderWay::Id id;
    RefBase owner;
    std::string key;
    Action hurry;
};

struct Statics {
    UnderWay::Id lastId = 0;
    List<Entry> entries;
    bool settling = false;
    List<std::string> settled;
};

void DropTheOrphaned(List<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner.Target(); });
}

}  // namespace

UnderWay::Id UnderWay::Begin(const Tracked& owner, std::string key, Action hurry) {
    Statics& statics = PerWorld<Statics>();
    statics.entries.push_back({++statics.lastId, RefBase(&owner), std::move(key), std::move(hurry)});
    return statics.lastId;
}

UnderWay::Holding UnderWay::Hold(const Tracked& owner, std::string key, Action hurry) {
    return {new Id(Begin(owner, std::move(key), std::move(hurry))), [](Id* id) {
                End(*id, false);
                delete id;
            }};
}

void UnderWay::End(Id& id, bool saved) {
    if (!World::Exists()) return;
    Statics& statics = PerWorld<Statics>();
    const auto entry = std::ranges::find(statics.entries, std::exchange(id, 0), &Entry::id);
    if (entry == statics.entries.end()) return;
    if (statics.settling && saved && !entry->key.empty()) statics.settled.push_back(entry->key);
    statics.entries.erase(entry);
}

bool UnderWay::IsSettling() { return World::Exists() && PerWorld<Statics>().settling; }

bool UnderWay::IsBusy() {
    List<Entry>& entries = PerWorld<Statics>().entries;
    DropTheOrphaned(entries);
    return !entries.empty();
}

bool UnderWay::IsListed(const std::string& key) {
    return World::Exists() && std::ranges::any_of(PerWorld<Statics>().entries, [&key](const Entry& entry) {
               return entry.key == key && entry.owner.Target();
           });
}

List<std::string> UnderWay::Settle(float realSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(realSeconds));
    Statics& statics = PerWorld<Statics>();
    statics.settling = true;
    // Quiet frames are counted, not merely run at the end: what one of them sets going (the next chat of a scene, an
    // operation a pause after a puzzle) is hurried like the rest.
    int quietFrames = 0;
    for (int frame = 0; frame < kMostFrames && quietFrames < kTrailingFrames && Clock::now() < deadline; ++frame) {
        if (IsBusy()) {
            quietFrames = 0;
            // By copy and by id: hurrying one thing may end others, or start new ones.
            const List<Entry> entries = statics.entries;
            for (const Entry& entry : entries) {
                const bool isListed = std::ranges::find(statics.entries, entry.id, &Entry::id) != statics.entries.end();
                if (isListed && entry.hurry) entry.hurry.CallGuarded();
            }
        } else {
            ++quietFrames;
        }
        World::Current().Step(kSettleFrame);
    }
    if (IsBusy()) LogWarning("Quitting with {} actions still under way", statics.entries.Count());
    return std::exchange(statics.settled, {});
}

}  // namespace Quenby
