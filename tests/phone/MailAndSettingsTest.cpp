/*
 * Plays the phone's mail and settings pages by pointer, checking each change on screen at once
 * and, for mail and sound, again after a restart. The helpers of PhonePilot open pages and choose
 * languages, and the saved side is read through DataMgr. Phone() is asked anew each time, since a
 * restart or a return to the title may put another window in place of the last.
 */
#include "core/localization/LanguageManager.h"
#include "engine/audio/AudioSource.h"
#include "phone/PhoneTest.h"
#include "phone/phone/PhoneSetting.h"

namespace Quenby {
namespace {

TEST_F(PhoneTest, MailIsMarkedUntilOpenedAndCanSetOffAnEndOperation) {
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kMailPage);
    EXPECT_TRUE(IsShown("Inbox/Empty"));
    PhonePilot::ClosePhone(m_Pilot);
    m_Pilot.TapAndSettle("M3_1_Study/Mail");
    EXPECT_TRUE(HasBadge());
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kMailPage);
    const Image& light = *Phone().m_Triggers[Window_Phone::kMailPage]->m_RedLight;
    EXPECT_TRUE(light.Enabled());
    Tap("PhoneMailRow");
    EXPECT_EQ(TextOf("From/Who"), "Mum");
    EXPECT_EQ(TextOf("To/Who"), "Lina");
    EXPECT_FALSE(IsShown("Letter/More"));
    // Checked before Settle: opening the letter alone puts the light out.
    EXPECT_FALSE(light.Enabled());
    m_Pilot.Settle();

    GameBase::Bag()->GetMail("T3_Mail");
    GameBase::Bag()->GetMail("T3_Note");
    m_Pilot.Settle();
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kMailPage);
    EXPECT_FALSE(IsShown("Inbox/Empty"));
    // The newest on top, as in an inbox.
    const Object& rows = Player::Find("Mails/Rows");
    // The mail from the study and the two given here make only two rows, so one that is already
    // there is not listed twice. The assertion also guards the access to the first row below.
    ASSERT_EQ(rows.ChildCount(), 2);
    // A row's subject is the first line of its mail.
    const std::string newest = LanguageManager::GetChatText(GameDataManager::GetChatData("T3_Note")->ChatIDS[0]);
    EXPECT_EQ(rows.Child(0).Find("Subject")->Get<Text>()->GetText(), newest);
    m_Pilot.Tap(rows.Child(0));
    m_Pilot.Settle();
    Play();
    EXPECT_FALSE(HasBadge());
    // Counted after the restart, so 1 means that the operation ran when the mail was opened and
    // that loading did not repeat it.
    EXPECT_EQ(CountPrizes(), 1);
}

TEST_F(PhoneTest, EveryLanguageTakesEffectAtOnceAndFitsItsLabels) {
    const List<std::string> titles{"设置",     "Settings", "Einstellungen", "Настройки",
                                   "Réglages", "設定",     "설정",          "設定"};
    // Languages count from 1 and the titles from 0, so language 2 is compared with titles[1],
    // "Settings". The titles must keep the order of the language constants.
    for (int language = Languages::kChinese; language <= Languages::kTraditionalChinese; ++language) {
        PhonePilot::ChooseLanguage(m_Pilot, language);
        EXPECT_EQ(DataMgr::Language(), language);
        EXPECT_EQ(TextOf("App/Bar/Heading"), titles[language - 1]);
        EXPECT_EQ(TextOf("SettingsTab/Word"), titles[language - 1]);
        EXPECT_FALSE(IsShown("Languages"));
        for (const Ref<Text>& text : Phone().GetObject().GetAllInChildren<Text>()) {
            // Only a text that is set to shrink and still does not fit fails here. Texts on pages
            // that are not showing are looked at too.
            EXPECT_FALSE(text->ShrinksToFit() && text->Overflows()) << text->GetText();
        }
    }
}

TEST_F(PhoneTest, TheSoundSwitchIsRemembered) {
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kSettingsPage);
    Tap("Settings/Sound");
    EXPECT_FALSE(DataMgr::IsOpenSound());
    EXPECT_EQ(AudioListener::Volume(), 0) << "silent at once";
    Play();
    EXPECT_EQ(AudioListener::Volume(), 0) << "and after a restart";
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kSettingsPage);
    // The knob sits at -24 for off and 24 for on. After a restart it has to be placed from the
    // saved setting, not by a tap.
    EXPECT_EQ(Phone().m_PhoneSetting->m_SoundBtn->LocalPosition().x, -24);
    Tap("Settings/Sound");
    EXPECT_TRUE(DataMgr::IsOpenSound());
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(Phone().m_PhoneSetting->m_SoundBtn->LocalPosition().x, 24);
}

TEST_F(PhoneTest, WorksAsBeforeAfterAReturnToTheTitle) {
    m_Pilot.TapAndSettle("M3_1_Study/Clues");
    PhonePilot::OpenPage(m_Pilot, Window_Phone::kSettingsPage);
    Tap("ToTitle");
    // Cancelling must leave the phone open, as the return to the title is only asked for here and
    // made below.
    m_Pilot.PressButton("Window_CW.Btn_CWCancel");
    EXPECT_TRUE(Phone().IsOpen);

    PhonePilot::BackToTitle(m_Pilot);
    m_Pilot.StartGame();
    m_Pilot.Settle();
    m_Pilot.TapAndSettle("M3_1_Study/Chat");
    EXPECT_TRUE(DataMgr::IsDo("WatchAllChatT3_Chat"));
    // The clues were collected before the return to the title, so the reasoning also shows that
    // they outlast it.
    PhonePilot::Reason(m_Pilot, {"3_1", "3_2"});
    EXPECT_TRUE(DataMgr::IsDo("Get_3_51"));
    PhonePilot::ChooseLanguage(m_Pilot, Languages::kGerman);
    EXPECT_EQ(TextOf("App/Bar/Heading"), "Einstellungen");
}

}  // namespace
}  // namespace Quenby
