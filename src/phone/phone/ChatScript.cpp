/*
 * Follows a chat from paragraph to paragraph and stores the player's choices and progress marks.
 * Nothing is cached: the paths are worked out from the archives on each call, so a newly picked
 * reply shows up in the next one. Successor decides each step, by the picked reply at a fork and
 * by the first NextID elsewhere.
 */
#include "phone/phone/ChatScript.h"

#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/base/Logging.h"

namespace Quenby::ChatScript {
namespace {

std::string BranchKey(const Paragraph& fork) { return "Branch_" + fork.ID; }
std::string FinishedKey(const std::string& entryId) { return "WatchAllChat" + entryId; }

const Paragraph* Successor(const Paragraph& paragraph) {
    if (IsFork(paragraph)) return PickedReply(paragraph);
    return paragraph.NextID.empty() ? nullptr : Find(paragraph.NextID.front());
}

}  // namespace

const Paragraph* Find(const std::string& id) {
    const Paragraph* paragraph = GameDataManager::GetChatData(id);
    if (!paragraph || !paragraph->ChatIDS.empty()) return paragraph;
    LogWarning("The paragraph {} has no lines", id);
    return nullptr;
}

int Progress(const Paragraph& paragraph) {
    // Keeps a stored number within the script: with 4 lines the result lies between -1 and 3, even
    // if 7 was stored.
    return std::clamp(GameDataManager::GetArcPhoneChatsLastData(paragraph.ID), -1, LastLine(paragraph));
}

const Paragraph* PickedReply(const Paragraph& fork) {
    // Replies are stored counting from 1, so that 0 can mean none. A stored 2 gives index 1, and a
    // stored 0 gives -1, which HasIndex turns down.
    const int index = std::max(DataMgr::GetInt(BranchKey(fork)), 0) - 1;
    return fork.NextID.HasIndex(index) ? Find(fork.NextID[index]) : nullptr;
}

void SavePickedReply(const Paragraph& fork, int index) { DataMgr::SaveInt(BranchKey(fork), index + 1); }

List<const Paragraph*> PickedPath(const Paragraph& entry) {
    List<const Paragraph*> path;
    // The Contains test ends the walk when paragraphs lead back to one already on the path.
    for (const Paragraph* step = &entry; step && !path.Contains(step); step = Successor(*step)) path.push_back(step);
    return path;
}

List<const Paragraph*> ShownPath(const Paragraph& entry) {
    List<const Paragraph*> path = PickedPath(entry);
    const auto unfinished =
        std::ranges::find_if(path, [](const Paragraph* step) { return Progress(*step) < LastLine(*step); });
    // The unfinished paragraph itself stays. If the second of four has lines left, the first two
    // remain.
    if (unfinished != path.end()) path.erase(unfinished + 1, path.end());
    return path;
}

void SaveWatched(const Paragraph& paragraph) { DataMgr::SaveDo("WatchChat" + paragraph.ID); }
bool IsFinished(const std::string& entryId) { return DataMgr::IsDo(FinishedKey(entryId)); }
void SaveFinished(const std::string& entryId, bool finished) { DataMgr::SaveBool(FinishedKey(entryId), finished); }

}  // namespace Quenby::ChatScript
