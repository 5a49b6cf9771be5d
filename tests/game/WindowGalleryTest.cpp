// Every common window, in every language, on the shipped content: no text runs out of its box and no glyph is missing.
// With QUENBY_GALLERY set to a folder, a picture of each is written there as LANGUAGE-WINDOW.png, to be looked at.

#include <cstdlib>
#include <set>

#include "core/assets/AssetBundleManager.h"
#include "core/save/SaveNotices.h"
#include "drive/Headless.h"
#include "engine/io/Files.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/flow/Window_Notice.h"
#include "game/flow/Window_Transitions.h"
#include "game/hud/Window_Main.h"
#include "game/services/Pop_Rate.h"
#include "game/story/Window_Chat.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Window_CW.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

// Each entry goes to the host as its "language" setting and also names the pictures, so "zh-Hans"
// gives files such as zh-Hans-hud.png.
constexpr const char* kLanguages[] = {"en", "zh-Hans", "de", "ru", "fr", "ja", "ko", "zh-Hant"};

class WindowGallery : public GameTest {
protected:
    WindowGallery() { m_Content = "content"; }

    // Searches the whole scene and not just the named window, so a text that overflows in anything
    // else still on screen is reported under this name too. The wait comes first, to let the
    // window settle before it is measured.
    void Look(const std::string& window) {
        m_Pilot.Wait(1.2f);
        for (const Ref<Text>& text : Object::SceneRoot().GetAllInChildren<Text>(false)) {
            if (!text->Enabled() || !text->Overflows()) continue;
            // Adds a failure without leaving the test, so one run lists the overflows of every
            // window and language.
            ADD_FAILURE() << m_Language << " " << window << ": " << text->Label() << ": " << text->GetText();
        }
        if (const char* folder = std::getenv("QUENBY_GALLERY")) {
            SaveScreenshot(fmt::format("{}/{}-{}.png", folder, m_Language, window));
        }
    }

    static void Close(WindowName name) { WindowManager::Instance().CloseWindow(name); }

    std::string m_Language;
};

TEST_F(WindowGallery, EveryWindowFitsItsWordsInEveryLanguage) {
    for (const char* language : kLanguages) {
        m_Language = language;
        // The old world goes before its files do, and the files go so that no language starts with
        // what the one before it left behind.
        m_World.reset();
        Files::RemoveFolder(m_Folder / "files");
        m_Settings.Set("host", Value::Members{{"language", language}});
        BeginAtChapter(2);

        Boot();
        // A short step is enough here, as Look itself waits another 1.2; the logo has to be caught
        // before the title replaces it.
        m_Pilot.Step(20);
        Look("logo");
        m_Pilot.WaitForTitle();
        Look("title");
        m_Pilot.PressButton("Window_Start.Btn_ReviewWindow");
        m_Pilot.Wait(3);
        m_Pilot.Tap("Card0/Picture");
        Look("review");
        Close(WindowName::Window_Review);
        Window_Notice::OpenNoticePage(Window_Notice::kNoMoreChapters);
        m_Pilot.Wait(30);
        Look("notice");
        Close(WindowName::Window_Notice);
        // The empty action means that nothing follows an answer. The leave question below takes
        // over the same box without a Close in between.
        Window_CW::OpenWindow()->ShowDeleteData({});
        Look("message");
        Window_CW::OpenWindow()->ShowLeaveGame({});
        Look("leave");
        Close(WindowName::Window_CW);
        // What the player is told about their saves, through the way that the game tells it. A day ago gives the
        // longest time.
        using Kind = SaveNotices::Kind;
        for (const Kind kind : {Kind::DamagedNothingLost, Kind::DamagedWentBack, Kind::DamagedStartedOver,
                                Kind::DiskFull, Kind::NotWritable, Kind::SavingAgain}) {
            SaveNotices::Add({kind, std::chrono::system_clock::now() - std::chrono::hours(25)});
            Look(fmt::format("saves{}", static_cast<int>(kind)));
            // A notice that never came up would give Look no overflowing text to report, so the
            // box itself is checked for.
            EXPECT_TRUE(Object::FindActiveOfType<Window_CW>());
            Close(WindowName::Window_CW);
        }
        Pop_Rate::OpenRate(Unowned([](int) {}));
        m_Pilot.Wait(1);
        m_Pilot.Tap("Pop_Rate/Star3");
        Look("rating");
        m_Pilot.Tap("Pop_Rate/Dismiss");
        WindowManager::Instance().OpenWindow(WindowName::Window_Appraise);
        m_Pilot.Wait(0.5f);
        m_Pilot.Tap("Window_Appraise/Star4");
        Look("appraisal");
        Close(WindowName::Window_Appraise);
        WindowManager::Instance().OpenWindow(WindowName::Window_Follow);
        Look("follow");
        Close(WindowName::Window_Follow);
        // Made straight from its prefab and not through WindowManager, so it is destroyed by hand
        // below and not with Close.
        Object& store = AssetBundleManager::GetPrefabs("Window_Store")->Instantiate();
        Look("store");
        store.Destroy();

        Play();
        Window_Main& hud = *Window_Main::GetWindow();
        for (const char* item : {"M2_CarKey", "M2_Coin"}) Give(item);
        Look("hud");
        m_Pilot.Tap(hud.GetItemByName("M2_Coin")->GetObject());
        m_Pilot.Tap(hud.GetItemByName("M2_Coin")->GetObject());
        Look("item-hint");
        hud.ResetBagInfo();
        m_Pilot.Tap(hud.GetItemByName("M2_CarKey")->GetObject());
        // The call to value() throws if the slot holds no item, so the key must have been given
        // first.
        hud.OpenCompound(hud.GetItemByName("M2_CarKey")->m_Info.value());
        Look("combination");
        hud.ResetBagInfo();
        WindowManager::Instance().OpenWindow(WindowName::Window_QuickMove);
        Look("quick-move");
        Close(WindowName::Window_QuickMove);
        Window_Chat::StartChat("C2_3_Open", {});
        Look("dialogue");
        // Gives up after 20 taps, about 8 seconds of waiting, so a dialogue that never ends cannot
        // hang the test.
        for (int taps = 0; Window_Chat::isOpen() && taps < 20; ++taps) {
            m_Pilot.Tap("Window_Chat");
            m_Pilot.Wait(0.4f);
        }
        Window_Transitions::OpenWindow()->ShowEndTransitions("Mission2EndTransitions", {});
        m_Pilot.Wait(4);
        Look("end-pages");
        Window_Transitions::OpenWindow()->ShowStartTransitions("Mission2StartTransitions", {});
        for (int page = 0; page < 3; ++page) {
            m_Pilot.Wait(2);
            m_Pilot.PressButton("Window_Transitions.Btn_Click");
        }
        Look("start-pages");
    }
    // Missing glyphs are looked for in the log, not on the screen, so this one check stands apart
    // from Look.
    EXPECT_EQ(CountLines("glyph"), 0);
}

}  // namespace
}  // namespace Quenby
