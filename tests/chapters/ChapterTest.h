#pragma once

#include "core/save/GameDataManager.h"
#include "game/flow/MissionBase.h"
#include "game/scene/GameBase.h"
#include "support/GameTest.h"

namespace Quenby {

/// Plays rooms of a shipped chapter, for a player who is past the tutorial.
class ChapterTest : public GameTest {
protected:
    explicit ChapterTest(int chapter) : m_Chapter(chapter) { m_Content = "content"; }

    /// Starts the game in that room, with these keys done and these items in the bag.
    void BeginIn(const std::string& room, const Strings& keys, const Strings& items = {}) {
        BeginAtChapter(m_Chapter);
        for (const char* flag : {"Guide1", "Guide2", "Guide3", "Guide4", "Guide5", "Guide6", "GuideClue",
                                 "GuidePhoneChat", "GuidePhoneMail"}) {
            GameDataManager::SaveSetting(flag, "1");
        }
        Play();
        for (const std::string& key : keys) DataMgr::SaveDo(key);
        for (const std::string& item : items) Give(item);
        DataMgr::SetExitSceneName(room);
        Play();
    }

    template <class T>
    static T& InChapter() {
        return *Pilot::Chapter()->GetObject().GetInChildren<T>();
    }

    void Taps(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) m_Pilot.TapAndSettle(path);
    }

private:
    int m_Chapter;
};

}  // namespace Quenby
