/*
 * Plays the game's consent prompt, real-name check and minors' hours from end to end, against a
 * scripted local server and a fake host. The fixture builds the settings from that server. Tests
 * choose settings and host before they boot, then drive the pop-ups by taps and typing. Results
 * are read from three sides: the pop-ups and toasts on screen, the requests the server counted,
 * and the files left in the test's folder. That folder carries over when a test boots again, which
 * is how a restart is played, and deleting files from it plays a new device or player. The server
 * clock is set only after a boot.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "drive/Player.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/ui/InputField.h"
#include "host/HostMessages.h"
#include "online/UserData.h"
#include "online/auth/AuthData.h"
#include "online/auth/Authentication.h"
#include "online/auth/AuthenticationTest.h"
#include "online/auth/Authentication_Flow.h"
#include "online/auth/Pop_Authentication.h"
#include "online/auth/Pop_NonageTip.h"
#include "online/auth/Pop_PermissionsRequest.h"
#include "online/cloud/CosMgr.h"
#include "online/time/GetServerTime.h"
#include "support/CloudServer.h"
#include "support/FakeHost.h"
#include "support/GameTest.h"
#include "support/RealNameServer.h"

namespace Quenby {
namespace {

// Made-up people: the numbers are well formed, and belong to nobody.
constexpr const char* kAdultName = "张三";
// The layout is region 110101, birth date 1990-03-07, serial 003 and a check character. The
// weighted sum of the first 17 digits is 158, which leaves 4 on division by 11, and 12 - 4 gives
// the closing 8. Changing one digit therefore means working out the last one again.
constexpr const char* kAdultNumber = "110101199003070038";
constexpr const char* kMinorName = "李小红";
// Born on 15 June 2015. Ages are counted up to the current day, so this number stands for a minor
// only until 15 June 2033.
constexpr const char* kMinorNumber = "440306201506150020";

constexpr std::int64_t kHour = 3600;
// 28800 seconds ahead of UTC, so 12:30 UTC is 20:30 here.
constexpr int kBeijing = 8 * kHour;
/// Saturday 2026-12-26, 20:30 in Beijing.
constexpr std::int64_t kSaturdayEvening = 1'798'288'200;

using Fault = RealNameServer::Fault;

/// A device whose going to the background the test decides; it also answers for the store's login.
class ScriptedHost : public FakeHost {
public:
    ScriptedHost() { utcOffset = kBeijing; }
};

// The fixture shared by the tests: it holds the real-name server and the gestures that several
// tests repeat. The helpers build on one another, from AwaitEntry and Enter through Submit to
// VerifyAs.
class Compliance : public GameTest {
protected:
    Compliance() {
        m_Settings = ParseJson(m_Server.Settings());
        // The expected toasts and the identity card's text are compared word for word in English.
        m_Settings.Set("host", Value::Members{{"language", "en"}});
    }
    // Runs after each test, so a request the server objected to fails the test even if the screen
    // looked right. It has to be an EXPECT, because ASSERT returns from its function and does not
    // compile in a destructor.
    ~Compliance() override { EXPECT_EQ(m_Server.Problems(), std::vector<std::string>{}); }

    // Installs a factory and not a finished host, and keeps the latest host it made in m_Host.
    // Call it before Boot.
    void UseScriptedHost() {
        m_MakeHost = [this] {
            m_Host = std::make_shared<ScriptedHost>();
            return m_Host;
        };
    }
    void BootAndAgree() {
        Boot();
        m_Pilot.Wait(0.5f);
        m_Pilot.Tap("Agree");
        m_Pilot.Step(2);
    }
    /// Waits until the real-name pop-up can be tapped.
    void AwaitEntry() {
        // Finding the button is not enough to tap it, hence the further half second once it is
        // there.
        m_Pilot.WaitUntil([] { return !Player::FindAll("Pop_Authentication/Panel/Submit").empty(); }, 12,
                           "the real-name pop-up");
        m_Pilot.Wait(0.5f);
    }
    /// As an input method sends it: what is being composed, and then the finished characters.
    void TypeByInputMethod(const std::string& spelling, const std::string& characters) {
        // Sends "z", "zh", "zha" and so on, one frame apart. The cut is made by bytes, so the
        // spelling must be plain ASCII; a longer character would be split in the middle.
        for (std::size_t length = 1; length <= spelling.size(); ++length) {
            Input::Push({.kind = InputEvent::Kind::Composition, .text = spelling.substr(0, length)});
            m_Pilot.Step();
        }
        // The composition is emptied before the finished characters arrive, so the spelling does
        // not stay in the field beside them.
        Input::Push({.kind = InputEvent::Kind::Composition, .text = ""});
        Input::Push({.kind = InputEvent::Kind::Text, .text = characters});
        m_Pilot.Step();
    }
    // The spelling is the same for whichever name is passed, since only the finished characters
    // are meant to end up in the field.
    void Enter(const std::string& name, const std::string& number) {
        m_Pilot.Tap("NameField");
        TypeByInputMethod("zhangsan", name);
        m_Pilot.Key(Key::Tab);
        m_Pilot.Tap("NumberField");
        m_Pilot.Type(number + "\n");
    }
    void Submit(const std::string& name, const std::string& number) {
        Enter(name, number);
        m_Pilot.Tap("Submit");
    }
    // Success is recognised by the pop-up going away. A refused check leaves it open, so this then
    // fails by running out of time.
    void VerifyAs(const std::string& name, const std::string& number) {
        AwaitEntry();
        Submit(name, number);
        m_Pilot.WaitUntil([] { return Player::FindAll("Pop_Authentication").empty(); }, 10, "the verification");
    }
    /// Waits for the quick path, which shows the adult's identity of the record half hidden.
    void AwaitTheQuickPathForTheAdult() {
        // The expected card shows one character of the name and four of the number, the rest
        // starred out.
        m_Pilot.WaitUntil([] { return Shows("Pop_AlreadyRegister/Panel/Btn_Know"); }, 12, "the quick path");
        m_Pilot.Wait(0.5f);
        EXPECT_EQ(Player::Find("Pop_AlreadyRegister/Panel/Card").Get<Text>()->GetText(),
                  "Name: 张* \nID number: 1101**************");
    }
    /// Two frames in the background, and then `frames` back in front.
    void LeaveAndReturn(int frames) {
        // Needs UseScriptedHost first, as m_Host is null without it. The frames in between let the
        // game notice the change before it is undone.
        m_Host->foreground = false;
        m_Pilot.Step(2);
        m_Host->foreground = true;
        m_Pilot.Step(frames);
    }
    static bool Shows(std::string_view path) { return !Player::FindAll(path).empty(); }
    std::string Toast() {
        // An empty string means that no toast is up, and several tests wait on exactly that. A
        // toast left over from an earlier step would end such a wait at once.
        const List<Ref<Object>> toasts = Player::FindAll("FloatingToast/Frame/Words");
        return toasts.empty() ? "" : toasts.back()->Get<Text>()->GetText();
    }
    // A missing file reads as empty text, in which no secret can be found either. A test that
    // looks for absence should also look for something that must be there.
    std::string Preferences() const { return Files::Read(m_Folder / "preferences.json").value_or(""); }

    RealNameServer m_Server;
    // Null until a host has been made by the factory of UseScriptedHost.
    std::shared_ptr<ScriptedHost> m_Host;
};

TEST_F(Compliance, TheGameWaitsForTheAgreementAndRefusingKeepsThePopUp) {
    UseScriptedHost();
    m_Settings.Set("BuildSet", Value::Members{{"privacyUrl", "https://example.org/privacy"},
                                              {"termsUrl", "https://example.org/terms"}});
    Boot();
    m_Pilot.Wait(1);
    m_Pilot.Tap("Privacy");
    m_Pilot.Tap("Terms");
    EXPECT_EQ(m_Host->CountCalls("ShowWeb(https://example.org/privacy)"), 1);
    EXPECT_EQ(m_Host->CountCalls("ShowWeb(https://example.org/terms)"), 1);
    EXPECT_TRUE(Shows("Pop_PermissionsRequest/Panel/Empty")) << "no permissions are asked at the start";
    EXPECT_FALSE(Shows("LogoTransition"));

    m_Pilot.Tap("Refuse");
    m_Pilot.Step(2);
    EXPECT_EQ(Toast(), "Please agree to enter the game.");
    EXPECT_TRUE(Shows("Pop_PermissionsRequest"));
    EXPECT_FALSE(AuthData::IsAgreement());

    m_Pilot.Tap("Agree");
    m_Pilot.WaitUntil([] { return Shows("Window_Start"); }, 20, "the title");
    EXPECT_TRUE(AuthData::IsAgreement());
    EXPECT_FALSE(Shows("Pop_PermissionsRequest"));
    EXPECT_FALSE(Preferences::HasKey("AuthCosGetUser")) << "a cloud record that did not come is asked for again";

    // The second start reads the same folder, where the agreement was stored.
    Boot();
    m_Pilot.Wait(1);
    EXPECT_FALSE(Shows("Pop_PermissionsRequest")) << "the agreement outlives the run";
}

TEST_F(Compliance, AChineseNameTypedByInputMethodIsSentSignedAndEncryptedAndStoredOnlyEncrypted) {
    m_Server.Add({kAdultName, kAdultNumber});
    BootAndAgree();
    VerifyAs(kAdultName, kAdultNumber);

    // Stops the test here if the count is wrong, because the next lines index the first check.
    ASSERT_EQ(m_Server.Checks().size(), 1u);
    EXPECT_EQ(m_Server.Checks()[0].at("name"), kAdultName);
    EXPECT_EQ(m_Server.Checks()[0].at("idNum"), kAdultNumber);
    // The record was added without pending queries, so the check's own reply settles it and no
    // query follows.
    EXPECT_EQ(m_Server.Count("/idcard/authentication/query"), 0);
    EXPECT_TRUE(Authentication_Flow::isAuth());
    EXPECT_FALSE(Authentication_Flow::isNonage());
    EXPECT_EQ(AuthData::GetName(), kAdultName);
    EXPECT_EQ(AuthData::GetIDNumber(), kAdultNumber);
    EXPECT_EQ(AuthData::GetPi(), RealNameServer::PiOf(kAdultNumber));
    EXPECT_EQ(UserData::GetData()->idName, kAdultName);
    EXPECT_EQ(Authentication_Flow::ChildCount(), 0);
    EXPECT_FALSE(Shows("AuthenticationRoot/Layer")) << "the root hides with its last pop-up";

    // Leaves two frames for the result to reach the file before it is read.
    Step(2);
    const std::string stored = Preferences();
    for (const std::string& secret : {std::string(kAdultName), std::string(kAdultNumber), AuthData::GetPi()})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    // Guards the search above: an empty or missing file would have passed it.
    EXPECT_NE(stored.find("AuthenticationIdNumber"), std::string::npos) << "the same keys, encrypted";
    struct stat file {};
    ASSERT_EQ(stat((m_Folder / "preferences.json").c_str(), &file), 0);
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600, readable and
    // writable by its owner alone.
    EXPECT_EQ(file.st_mode & 0777, 0600);

    Boot();
    m_Pilot.Wait(12);
    EXPECT_FALSE(Shows("Pop_Authentication")) << "a verified adult is asked nothing again";
    EXPECT_EQ(AuthData::GetName(), kAdultName);
}

TEST_F(Compliance, TheSettingsReplysUniversalEntryReplacesTheConfiguredCredentials) {
    // Credentials sit two levels deep, so each level is taken out, altered and set back into the
    // one above it.
    Value realName = m_Settings["compliance"]["realName"];
    realName.Set("appID", "ffffffffffffffffffffffffffffffff");
    realName.Set("secretKey", "ffffffffffffffffffffffffffffffff");
    Value compliance = m_Settings["compliance"];
    compliance.Set("realName", realName);
    m_Settings.Set("compliance", compliance);
    // Doubled braces are literal ones for fmt, and the three single pairs take the server's
    // values. The entry named "other" comes first, so picking by position instead of by name would
    // find the wrong credentials.
    m_Server.SetSettingsReply(fmt::format(
        R"({{"data": [{{"name": "other", "appID": "nope"}},
                      {{"name": "universal", "appID": "{}", "secretKey": "{}", "bizId": "{}"}}],
            "selfAntiAddiction": true}})",
        RealNameServer::kAppId, RealNameServer::kSecretKey, RealNameServer::kBizId));
    m_Server.Add({kAdultName, kAdultNumber});
    BootAndAgree();
    VerifyAs(kAdultName, kAdultNumber);
    EXPECT_TRUE(Authentication_Flow::IsUseSelf());
    EXPECT_TRUE(Authentication_Flow::isAuth());
}

TEST_F(Compliance, APendingCheckIsAskedAfterHalfASecondApartAndGivenUpAfterTenQueries) {
    // Three pending queries are within the limit of ten; the fifty of the next record are beyond
    // it, so that check is never settled.
    m_Server.Add({.name = kAdultName, .idNum = kAdultNumber, .pendingQueries = 3});
    m_Server.Add({.name = kMinorName, .idNum = kMinorNumber, .pendingQueries = 50});
    BootAndAgree();
    AwaitEntry();

    Submit(kMinorName, kMinorNumber);
    // Just short of the half second after which the first query is due.
    m_Pilot.Wait(0.4f);
    EXPECT_EQ(m_Server.Count("/idcard/authentication/query"), 0);
    // Ten queries half a second apart take about five seconds, well inside this limit.
    m_Pilot.WaitUntil([this] { return !Toast().empty(); }, 10, "the end of the queries");
    EXPECT_EQ(m_Server.Count("/idcard/authentication/query"), 10);
    // Two more intervals pass, enough for an eleventh query to show itself.
    m_Pilot.Wait(1);
    EXPECT_EQ(m_Server.Count("/idcard/authentication/query"), 10);
    EXPECT_EQ(Toast(), "Verification failed. Please check the name and ID number.");
    EXPECT_TRUE(Shows("Pop_Authentication")) << "it stays open for another try";

    m_Pilot.Tap("NameField");
    // Selecting first makes the typing replace the old entry and not add to it.
    m_Pilot.Key(Key::SelectAll);
    m_Pilot.Type(kAdultName);
    m_Pilot.Tap("NumberField");
    m_Pilot.Key(Key::SelectAll);
    m_Pilot.Type(kAdultNumber);
    m_Pilot.Tap("Submit");
    // The press must have been taken up before the field is changed below, or the changed number
    // would be the one submitted.
    m_Pilot.Step(3);
    // What is typed after the press changes nothing that is verified or stored.
    Pop_Authentication::Instance()->Inpt_IDnumber->SetText(kMinorNumber);
    m_Pilot.WaitUntil([] { return !Shows("Pop_Authentication"); }, 5, "the pending check");
    // The ten queries of the attempt that was given up, plus three for this one.
    EXPECT_EQ(m_Server.Count("/idcard/authentication/query"), 13);
    EXPECT_EQ(AuthData::GetIDNumber(), kAdultNumber);
    EXPECT_EQ(UserData::GetData()->idNumber, kAdultNumber);
}

TEST_F(Compliance, EachCallToABrokenServerEndsInItsFailureWithoutStallingAFrameOrTouchingTheSave) {
    m_Server.Add({kAdultName, kAdultNumber});
    BootAndAgree();
    AwaitEntry();
    m_Pilot.Wait(2);
    // Maps each file's path to its content, so comparing two results notices files added, removed
    // or rewritten.
    const auto saved = [this] {
        std::map<std::string, std::string> files;
        // The user record is left out: play time goes into it every five seconds.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder / "files/quenby/data")) {
            if (entry.is_regular_file()) files[entry.path()] = Files::Read(entry.path()).value_or("");
        }
        return files;
    };
    const auto save = saved();
    // Two empty maps would be equal and prove nothing.
    ASSERT_FALSE(save.empty());

    const std::string network = "Verification failed. Please check your network. \r\n Code:-1";
    for (const Fault fault : {Fault::Hang, Fault::Garbage, Fault::HalfBody, Fault::ServerError}) {
        // Set on the common start of the paths, so it covers the check as well as its queries.
        m_Server.SetFault("/idcard", fault);
        Submit(kAdultName, kAdultNumber);
        double slowest = 0;
        // Ends at the first toast, or after 120 frames if none comes; the comparison below then
        // fails on an empty text.
        for (int frame = 0; frame < 120 && Toast().empty(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            m_Pilot.Step();
            // Real time is measured around a single step and the longest is kept, since one
            // blocked frame would vanish in an average.
            slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        EXPECT_EQ(Toast(), network) << static_cast<int>(fault);
        // A frame that waited would wait out the request's second; a machine busy with the whole suite stays under.
        EXPECT_LT(slowest, 0.8) << "a frame waited for the server";
        EXPECT_TRUE(Shows("Pop_Authentication"));
        EXPECT_FALSE(AuthData::IsAuthenticationSuc());
        // Lets the toast go before the next fault. If it were still up, the loop above would not
        // run once, and the same text would pass for the new fault.
        m_Pilot.Wait(3);
    }
    EXPECT_EQ(saved(), save);
    EXPECT_FALSE(UserData::GetData()->idNumber);
    EXPECT_FALSE(Preferences::HasKey("AuthenticationPi"));
}

TEST_F(Compliance, AServerThatIsDownFailsEveryCallAndTheFlowStillGoesOn) {
    // Replaces the settings as a whole, the constructor's entries included. The sites point to a
    // loopback port on which the test starts no server.
    m_Settings = ParseJson(R"({"compliance": {"buildCarriesAdMediation": false, "requestSeconds": 1,
        "webSite": "http://127.0.0.1:9", "holidaySite": "http://127.0.0.1:9",
        "realName": {"checkHost": "http://127.0.0.1:9", "queryHost": "http://127.0.0.1:9"}}})");
    BootAndAgree();
    AwaitEntry();
    EXPECT_FALSE(Authentication_Flow::IsReqAuthenticationOk()) << "the settings never answered; the flow went on";
    Submit(kAdultName, kAdultNumber);
    m_Pilot.WaitUntil([this] { return !Toast().empty(); }, 5, "the failure");
    EXPECT_EQ(Toast(), "Verification failed. Please check your network. \r\n Code:-1");
}

TEST_F(Compliance, WrongNumbersAreRefusedBeforeAnythingIsSent) {
    BootAndAgree();
    AwaitEntry();
    // The adult's number without its last character, 17 in place of 18.
    Submit(kAdultName, "11010119900307003");
    m_Pilot.Step(3);
    // Code -2 is the refusal made on the device; the network failures in the other tests carry -1.
    EXPECT_EQ(Toast(), "Verification failed. Please check the name and ID number. \r\n Code:-2");
    EXPECT_TRUE(m_Server.Checks().empty());
}

TEST_F(Compliance, IdentityNumbersFollowTheirRules) {
    Boot();
    // The check character can be ten, which is written x in either case. For 11010519491231002 the
    // weighted sum is 167, which leaves 2 on division by 11, and 12 - 2 is 10.
    const struct {
        const char* number;
        bool valid;
    } kCases[] = {
        {kAdultNumber, true},
        {"11010519491231002x", true},
        {"11010519491231002X", true},
        {"110105194912310020", false},   // the check character is x
        {"100101199003070038", false},   // no province 10
        {"990101199003070038", false},   // nor 99
        {"310104199002300012", false},   // the 30th of February
        {"11010119900307003", false},    // 17 characters
        {"1101011990030700a8", false},
        {"", false},
    };
    for (const auto& [number, valid] : kCases) EXPECT_EQ(IdCard::CheckFormat(number), valid) << number;

    const DateTime today = DateTime::Now();
    // Builds a valid number for a birth date by trying the eleven possible check characters, of
    // which one fits. If the date itself is refused, the 17 characters come back unfinished.
    const auto bornOn = [](DateTime day) {
        std::string number = "110101" + day.ToString("yyyyMMdd") + "003";
        for (const char check : std::string("0123456789x")) {
            if (IdCard::CheckFormat(number + check)) return number + check;
        }
        return number;
    };
    // The birthday itself already counts: whoever turns 18 today is 18.
    EXPECT_EQ(IdCard::AgeOf(bornOn(DateTime(today.Year() - 18, today.Month(), today.Day()))), 18);
    // The day is added before the years are taken off, so month and year ends work out. On 31
    // December 2026 this gives a birth date of 1 January 2009, one day short of 18.
    const DateTime tomorrow = today.AddDays(1);
    EXPECT_EQ(IdCard::AgeOf(bornOn(DateTime(tomorrow.Year() - 18, tomorrow.Month(), tomorrow.Day()))), 17);
    EXPECT_EQ(IdCard::AgeOf("990101199003070038"), 0);
    // The second argument is the index of the last character left visible: 0 keeps one, and 3
    // keeps four of the 18. It counts characters and not bytes, or the Chinese name would be cut
    // apart.
    EXPECT_EQ(IdCard::Hidden("张三", 0), "张*");
    EXPECT_EQ(IdCard::Hidden(kAdultNumber, 3), "1101**************");
}

TEST_F(Compliance, MinorsPlayFromEightToNineOnWeekendsAndHolidaysButNotOnMakeUpWorkingDays) {
    UseScriptedHost();
    Boot();
    GetServerTime::SetUTC_Offset(kBeijing);
    // The two lists overrule the weekday in both directions: the 30th is a Wednesday made free,
    // the 27th a Sunday made a working day.
    const std::string lists = R"({"holiday": ["20261230"], "notrestday": ["20261227"]})";
    // Times are offsets from Saturday 20:30. Taking off 31 minutes gives 19:59, and adding 30
    // gives 21:00, which is already outside, so the end of the hour is exclusive. Friday evening
    // counts as part of the weekend.
    const struct {
        std::int64_t at;
        const char* what;
        bool allowed;
    } kCases[] = {
        {kSaturdayEvening, "Saturday 20:30", true},
        {kSaturdayEvening - 31 * 60, "Saturday 19:59", false},
        {kSaturdayEvening + 30 * 60, "Saturday 21:00", false},
        {kSaturdayEvening + 24 * kHour, "a Sunday that is a working day", false},
        {kSaturdayEvening + 4 * 24 * kHour, "a Wednesday that is a holiday", true},
        {kSaturdayEvening + 5 * 24 * kHour, "an ordinary Thursday", false},
        {kSaturdayEvening - 24 * kHour, "Friday 20:30", true},
    };
    for (const auto& [at, what, allowed] : kCases) EXPECT_EQ(Pop_NonageTip::IsAllowed(lists, at), allowed) << what;
    EXPECT_FALSE(Pop_NonageTip::IsAllowed("<html>", kSaturdayEvening)) << "without the lists nobody plays";
}

TEST_F(Compliance, AMinorPlaysInTheWindowIsStoppedOutsideItAndAgainOnReturningLate) {
    UseScriptedHost();
    m_Server.Add({kMinorName, kMinorNumber});
    BootAndAgree();
    GetServerTime::SetUTC_Offset(kBeijing);
    // Has to come before the verification, which leads straight to the check of the hour.
    GetServerTime::SetGetTime(kSaturdayEvening);
    VerifyAs(kMinorName, kMinorNumber);
    m_Pilot.Step(3);
    EXPECT_TRUE(Authentication_Flow::isNonage());
    EXPECT_FALSE(Shows("Pop_NonageTip")) << "Saturday evening is a minor's hour";
    EXPECT_EQ(m_Server.Count("/api/getHolidayDate.php"), 1);

    // 20:40, still inside the hour. Returning to the front repeats the check, but with the list
    // already fetched.
    GetServerTime::SetGetTime(kSaturdayEvening + 10 * 60);
    LeaveAndReturn(3);
    EXPECT_FALSE(Shows("Pop_NonageTip"));
    EXPECT_EQ(m_Server.Count("/api/getHolidayDate.php"), 1) << "the day's list is kept";

    // 21:10, ten minutes past the end.
    GetServerTime::SetGetTime(kSaturdayEvening + 40 * 60);
    LeaveAndReturn(3);
    ASSERT_TRUE(Shows("Pop_NonageTip/Panel/Quit"));
    m_Pilot.Wait(0.5f);
    m_Pilot.Tap("Quit");
    EXPECT_EQ(m_Host->CountCalls("ExitGame"), 1);

    Boot();
    GetServerTime::SetUTC_Offset(kBeijing);
    // As long as the other tests allow for a pop-up to come after a start.
    m_Pilot.Wait(12);
    EXPECT_TRUE(Shows("Pop_NonageTip")) << "a verified minor goes straight to the check at the next start";
}

TEST_F(Compliance, AFailedHolidayListIsNotKeptForTheDay) {
    UseScriptedHost();
    Boot();
    GetServerTime::SetUTC_Offset(kBeijing);
    GetServerTime::SetGetTime(kSaturdayEvening);
    int answers = 0;
    // The first round gets an unreadable list and shows the notice, the second fetches and stores
    // a good one, and the third is answered from the store. That makes two requests and two
    // answers.
    for (const Fault fault : {Fault::Garbage, Fault::None, Fault::None}) {
        m_Server.SetFault("/api/getHolidayDate.php", fault);
        // The callback refers to a local counter, so it must not run after this test has returned.
        Pop_NonageTip::IfNeedOpen(Unowned([&answers] { ++answers; }));
        // Either outcome ends the wait: the notice after a failure, or the stored list after a
        // success. In the third round the list is already there.
        StepUntil([] { return Pop_NonageTip::Instance() || Preferences::HasKey("HolidayAndNotRestDay"); }, 5);
        Step(2);
        // The notice must be gone before the next round, or its instance would end that wait too
        // early.
        if (const Ref<Pop_NonageTip> notice = Pop_NonageTip::Instance()) Authentication_Flow::RmoveChild(notice->GetObject());
        Step();
    }
    EXPECT_EQ(m_Server.Count("/api/getHolidayDate.php"), 2) << "asked again after the failure, then kept";
    EXPECT_EQ(answers, 2);
}

TEST_F(Compliance, TheQuickPathOffersTheRecordsIdentityAndCancelLeavesNothingOnTheRoot) {
    m_Server.Add({kAdultName, kAdultNumber});
    BootAndAgree();
    VerifyAs(kAdultName, kAdultNumber);
    Step(2);
    // Another device: the record came with the player, the preferences did not.
    std::filesystem::remove(m_Folder / "preferences.json");
    // The agreement was in the deleted preferences, so it is asked for and given again.
    BootAndAgree();
    AwaitTheQuickPathForTheAdult();

    m_Pilot.Tap("Btn_Cancel");
    m_Pilot.Step(2);
    EXPECT_FALSE(Shows("Pop_AlreadyRegister"));
    EXPECT_EQ(Authentication_Flow::ChildCount(), 1) << "only the entry pop-up that took its place";
    AwaitEntry();
    Submit(kAdultName, kAdultNumber);
    m_Pilot.WaitUntil([] { return !Shows("Pop_Authentication"); }, 5, "the verification");
    EXPECT_EQ(Authentication_Flow::ChildCount(), 0);
    EXPECT_TRUE(Authentication_Flow::isAuth());
}

TEST_F(Compliance, TheCloudCopyOfTheRecordBringsItsIdentityToANewDevice) {
    const CloudServer cloud;
    // Held in a variable so that the parsed value outlives the loop that walks its members.
    const Value cloudSettings = ParseJson(cloud.Settings());
    for (const auto& [name, value] : cloudSettings.AsObject()) m_Settings.Set(name, value);
    m_Server.Add({kAdultName, kAdultNumber});
    BootAndAgree();
    VerifyAs(kAdultName, kAdultNumber);
    CosMgr::PutUser();
    // The upload runs over several frames. Deleting the local files before it has arrived would
    // leave no copy to bring back.
    ASSERT_TRUE(StepUntil([&] { return !cloud.Objects().empty(); }));
    Step(2);

    // A new device: neither the preferences nor the record are there, only the cloud's copy.
    std::filesystem::remove(m_Folder / "preferences.json");
    // With the record still on disk, the quick path would open from it and say nothing about the
    // cloud.
    std::filesystem::remove(UserData::FilePath());
    BootAndAgree();
    AwaitTheQuickPathForTheAdult();
    EXPECT_TRUE(AuthData::IsGetCosUser()) << "a copy that was read counts as fetched";
}

TEST_F(Compliance, ThePermissionPromptListsEachItemOnceAndAsksForWhatItKnows) {
    Boot();
    m_Pilot.Wait(1);
    m_Pilot.Tap("Agree");
    AwaitEntry();
    bool closed = false;
    // Opened directly with a list this time, unlike the prompt at the start, which asks for no
    // permissions.
    Pop_PermissionsRequest::Open(Unowned([&closed] { closed = true; }),
                                 {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.CAMERA",
                                  "android.permission.WRITE_EXTERNAL_STORAGE"});
    m_Pilot.Wait(0.5f);
    EXPECT_TRUE(Shows("Pop_PermissionsRequest/Panel/Permission"));
    // Three permission names end in a single row: rows stand for items, not for names.
    EXPECT_EQ(Player::FindAll("Pop_PermissionsRequest/Panel/Permission/Rows/Row").Count(), 1);

    for (int tap = 1; tap <= 10; ++tap) {
        m_Pilot.Tap("LogSwitch");
        // The fifth tap turns forced logging on and the tenth turns it off: false up to tap 4,
        // true from 5 to 9, false again at 10.
        EXPECT_EQ(Log::ForceOpenLog(), tap >= 5 && tap < 10) << tap;
    }
    m_Pilot.Tap("Agree");
    m_Pilot.Step(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(CountLines("RequestPermissions"), 0);
}

TEST_F(Compliance, TheStoreLoginRoadRunsOnTheScriptedHost) {
    UseScriptedHost();
    // The store's login is taken when the reply turns the game's own check off and the channel is
    // the store's; the client id set below lets it start.
    m_Server.SetSettingsReply(R"({"data": [], "selfAntiAddiction": false})");
    m_Settings.Set("BuildSet", Value::Members{{"channelName", "TapTap"}});
    Value compliance = m_Settings["compliance"];
    compliance.Set("tapTapClientId", "client-of-the-test");
    m_Settings.Set("compliance", compliance);
    BootAndAgree();
    EXPECT_EQ(m_Host->CountCalls("TapTapInit(client-of-the-test)"), 1);
    m_Pilot.WaitUntil([this] { return m_Host->CountCalls("TapTapAnti") == 1; }, 12, "the store's check");
    EXPECT_FALSE(Shows("Pop_Authentication"));

    // This state makes the game ask the store a second time; the 500 posted further down completes
    // the verification.
    m_Host->Messages().Post("TapTap", "AntiState", "9002");
    m_Pilot.Step(2);
    EXPECT_EQ(m_Host->CountCalls("TapTapAnti"), 2) << "asked again";
    LeaveAndReturn(2);
    EXPECT_EQ(m_Host->CountCalls("TapTapLeaveGame"), 1);
    EXPECT_EQ(m_Host->CountCalls("TapTapEnterGame"), 1);
    m_Host->Messages().Post("TapTap", "AntiState", "500");
    m_Pilot.Step(2);
    EXPECT_TRUE(AuthData::IsAuthenticationSuc());
}

TEST_F(Compliance, WithoutAClientIdTheStoreIsNeverAskedAndTheBuildIsTold) {
    UseScriptedHost();
    m_Settings.Set("BuildSet", Value::Members{{"channelName", "TapTap"}});
    m_Server.SetSettingsReply(R"({"data": [], "selfAntiAddiction": false})");
    BootAndAgree();
    // Absence can only be shown by waiting as long as the other tests give the pop-up or the
    // store's check to appear.
    m_Pilot.Wait(12);
    EXPECT_EQ(m_Host->CountCalls("ShowAlert(Error, 没有在AntiAddictionAsset中配置TapTap ClinetID, 确定, )"), 1);
    EXPECT_EQ(m_Host->CountCalls("TapTap"), 0);
    EXPECT_FALSE(Shows("Pop_Authentication")) << "the store's road was chosen, and it cannot start";
}

TEST_F(Compliance, TheSitesFailuresLetTheFlowGoOnAndShowAMinorTheNotice) {
    UseScriptedHost();
    m_Server.Add({kMinorName, kMinorNumber});
    for (const Fault fault : {Fault::Hang, Fault::Garbage, Fault::HalfBody, Fault::ServerError}) {
        // Adds the fault's number to failures reported from inside the helpers, which would not
        // tell the rounds apart.
        SCOPED_TRACE(static_cast<int>(fault));
        // Only the sites' paths fail; the real-name service keeps answering, so the verification
        // itself still succeeds.
        m_Server.SetFault("/api/", fault);
        // A new player each time.
        std::filesystem::remove(m_Folder / "preferences.json");
        // With the old record left, the quick path would open in place of the entry pop-up that
        // VerifyAs waits for.
        std::filesystem::remove(m_Folder / "files/quenby/quenby.data");
        BootAndAgree();
        GetServerTime::SetUTC_Offset(kBeijing);
        GetServerTime::SetGetTime(kSaturdayEvening);
        VerifyAs(kMinorName, kMinorNumber);
        EXPECT_EQ(Authentication_Flow::IsReqAuthenticationOk(), fault == Fault::Garbage)
            << "only an answer that came whole, however unreadable, counts as the settings' answer";
        // Saturday 20:30 would be allowed with a list; without one the notice comes up even then.
        m_Pilot.WaitUntil([] { return Shows("Pop_NonageTip"); }, 5, "the notice");
        EXPECT_FALSE(Preferences::HasKey("HolidayAndNotRestDay"));
    }
}

TEST_F(Compliance, WithVerboseLoggingNoLineAndNoFileHoldsASecretOrAnIdentity) {
    m_Server.Add({.name = kAdultName, .idNum = kAdultNumber, .pendingQueries = 2});
    // Boots without agreeing, so that logging is already on when the agreement lets the
    // verification begin.
    Boot();
    Log::SetForceOpenLog(true);
    m_Pilot.Wait(0.5f);
    m_Pilot.Tap("Agree");
    VerifyAs(kAdultName, kAdultNumber);
    m_Server.SetFault("/idcard", Fault::Garbage);
    Authentication::Loginout(Tools::md5(kAdultNumber), AuthData::GetPi(), 1);
    m_Pilot.Wait(2);
    Step(2);
    // If nothing had been logged, the searches below would pass without having tested anything.
    ASSERT_GT(CountLines("[实名认证]==="), 2) << "the service's lines are there, masked";

    // The number's hash is listed too: logging it in place of the number would still count as a
    // leak.
    const std::vector<std::string> secrets = {kAdultName,
                                              kAdultNumber,
                                              Tools::md5(kAdultNumber),
                                              RealNameServer::PiOf(kAdultNumber),
                                              RealNameServer::kSecretKey,
                                              RealNameServer::kAppId,
                                              "00000000000000000000000000000000"};
    for (const std::string& secret : secrets) EXPECT_EQ(CountLines(secret), 0) << secret;
    // Walks the whole folder, so a file added later is searched as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder.Path())) {
        if (!entry.is_regular_file()) continue;
        const std::string content = Files::Read(entry.path().string()).value_or("");
        for (const std::string& secret : secrets) EXPECT_EQ(content.find(secret), std::string::npos) << entry.path() << " " << secret;
    }
}


TEST_F(Compliance, TheServiceHarnessReportsEachCallOnTheServicesOwnPaths) {
    m_Server.Add({AuthenticationTest2::kName, AuthenticationTest2::kIdNumber});
    BootAndAgree();
    // The harness reports through the log, and the counts below read its lines there.
    Log::SetForceOpenLog(true);
    AuthenticationTest2::Run();
    m_Pilot.WaitUntil([this] { return CountLines("[实名认证]===query: ") > 0; }, 5, "the harness's query");
    // The query's line is not the end of the run; the extra second leaves time for the two login
    // and logout reports.
    m_Pilot.Wait(1);
    EXPECT_EQ(CountLines("[实名认证]===check: 认证成功"), 1);
    EXPECT_EQ(CountLines("[实名认证]===query: 查询成功"), 1);
    EXPECT_EQ(m_Server.Count("/behavior/collection/loginout"), 2);
    EXPECT_FALSE(AuthData::IsAuthenticationSuc()) << "a harness stores no identity";

    m_Server.SetFault("/idcard", Fault::ServerError);
    AuthenticationTest2::Run();
    // Waits for the error's own text, because a query line from the first run is already in the
    // log.
    m_Pilot.WaitUntil([this] { return CountLines("[实名认证]===query: 实名认证接口 请求错误") > 0; }, 5,
                      "the failed query");
    // The error lines must keep the number out as well, not only those of a run that succeeds.
    EXPECT_EQ(CountLines(AuthenticationTest2::kIdNumber), 0);
}

}  // namespace
}  // namespace Quenby
