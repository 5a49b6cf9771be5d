#pragma once

#include <string>
#include "core/lib/EngineExtensions.h"
#include "core/save/GameDataManager.h"

namespace Quenby {

/// What the settings remember of the chapters as a whole.
namespace ChapterProgress {

// A chapter's state in the review window. Anything lower is locked.
inline constexpr int kUnlocked = 1;
inline constexpr int kUnlockShown = 2;

inline int ReleasedCount() { return ToInt(GameDataManager::GetSetttingData("ChapterNum", "0")); }
inline void SetReleasedCount(int count) { GameDataManager::SaveSetting("ChapterNum", std::to_string(count)); }

inline int UnlockState(int chapter) {
    return ToInt(GameDataManager::GetSetttingData(fmt::format("UnlockChapter{}", chapter), "-1"), -1);
}
inline void SetUnlockState(int chapter, int state) {
    GameDataManager::SaveSetting(fmt::format("UnlockChapter{}", chapter), std::to_string(state));
}
inline void MarkCompleted(int chapter) {
    GameDataManager::SaveSetting(fmt::format("CompletedChapter{}", chapter), "1");
}

}  // namespace ChapterProgress

}  // namespace Quenby
