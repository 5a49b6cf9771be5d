#pragma once

#include "core/save/DataMgr.h"
#include "core/save/GameDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/BagItem.h"
#include "game/hud/Window_Main.h"
#include "game/scene/GameBase.h"
#include "game/story/Window_Chat.h"
#include "phone/phone/Window_Phone.h"
#include "support/GameTest.h"

namespace Quenby {

/// The game in the room of tests/content/chapter3.
class PhoneTest : public GameTest {
protected:
    static constexpr int kChapter = 3;

    PhoneTest() {
        BeginAtChapter(kChapter);
        Play();
    }

    static Window_Phone& Phone() { return *Window_Phone::Instance(); }
    static bool IsShown(std::string_view path) { return !Player::FindAll(path).empty(); }
    static std::string TextOf(std::string_view path) { return Player::Find(path).Get<Text>()->GetText(); }
    static bool HasBadge() { return Player::Find("PhoneButton/New").Get<Image>()->Enabled(); }
    static int CountPrizes() {
        return static_cast<int>(std::ranges::count_if(GameBase::Bag()->m_ItemList,
                                                      [](const auto& slot) { return slot->Holds("T3_Prize"); }));
    }

    /// Taps it and lets the pages slide, but deals with nothing that comes up.
    void Tap(std::string_view path) {
        m_Pilot.Tap(path);
        m_Pilot.Wait(0.6f);
    }
    /// Expects a dialogue of one line that holds `words`, and taps it away.
    void ExpectDialogue(const std::string& words) {
        m_Pilot.Wait(3);
        ASSERT_TRUE(Window_Chat::isOpen()) << words;
        const auto texts = Player::Find("Window_Chat").GetAllInChildren<Text>();
        EXPECT_TRUE(
            std::ranges::any_of(texts, [&](const auto& text) { return text->GetText().find(words) != words.npos; }));
        m_Pilot.PressButton("Window_Chat.Btn_ContentClick");
        m_Pilot.Wait(1);
    }
    /// Like Play, but leaves what is waiting to the test.
    void Restart() {
        Boot();
        m_Pilot.StartGame();
        m_Pilot.Wait(3);
    }
};

}  // namespace Quenby
