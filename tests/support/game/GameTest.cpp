/*
 * Boots the game headless for a test and puts it into the state that the test wants. Boot comes
 * first, directly or through Play or BeginAtChapter; Place, which needs an open chapter, and Give
 * then change the running game and step it once.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "drive/Headless.h"
#include "engine/scene/Template.h"
#include "game/flow/MissionBase.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PanelBase.h"
#include "game/ui/UIRoot.h"
#include "host/Settings.h"
#include "pack/Packer.h"

namespace Quenby {

GameTest::GameTest()
    : m_Pilot([this] {
          // m_AfterFrame is looked at on each frame, so a test may set it after construction.
          PaceForNetwork();
          if (m_AfterFrame) m_AfterFrame();
      }) {
    // Whatever the language of the machine that runs the tests.
    m_Settings.Set("host", Value::Members{{"language", "en"}});
}

void GameTest::Boot() {
    NewWorld(m_Seed);
    LoadHeadless({.contentDir = Options::ProgramFolder() + "/" + m_Content}, m_MakeHost ? m_MakeHost() : nullptr);
    // After the load, so that the test's values lie over the loaded ones, and before the game
    // starts with them.
    Settings::Overlay(m_Settings);
    Game::Start();
}

void GameTest::Play() {
    Boot();
    m_Pilot.StartGame();
    m_Pilot.Settle();
}

void GameTest::BeginAtChapter(int chapter) {
    Boot();
    m_Pilot.WaitForTitle();
    DataMgr::SetNowChapter(chapter);
    Step();
}

Object& GameTest::Place(const std::string& yaml) {
    Object& placed = Pack::CompileTemplate(yaml)->Instantiate(&Pilot::Chapter()->m_CurrentPanel->GetObject());
    MissionBase::InitTree(placed);
    Step();
    return placed;
}

void GameTest::Give(const std::string& item) {
    // A refused item fails the test but does not stop it.
    EXPECT_TRUE(GameBase::Bag()->GetItemId(item, false, true)) << item;
    Step();
}

bool GameTest::IsTouchFree() {
    return !UIRoot::Instance().m_GameTouchGo->ActiveSelf() && !UIRoot::Instance().m_UITouchGo->ActiveSelf();
}

}  // namespace Quenby
