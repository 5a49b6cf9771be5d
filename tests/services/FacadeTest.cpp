/*
 * Runs the SDK facade, the saved user record and the analytics inside a test world, then checks
 * what they left behind: calls recorded by a fake host, log lines, preferences and files. A test
 * first prepares or starts a world, then triggers something directly or by posting a host message,
 * and lets time pass with Step or Wait before it looks, because much of the work is delayed.
 * NewWorld begins another run on the same saved data. The analytics tests add a fixture that
 * brings the service to its ready state, and two of them use the desktop host instead, which
 * writes real files.
 */
#include <cstdio>

#include "core/lib/Tools.h"
#include "core/save/DataMgr.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "host/desktop/DesktopHost.h"
#include "online/UserData.h"
#include "online/auth/AuthData.h"
#include "sdk/Platform.h"
#include "sdk/QSDK.h"
#include "sdk/ads/AdBase.h"
#include "sdk/analytics/GameAnalysis.h"
#include "sdk/analytics/LevelManager.h"
#include "sdk/analytics/TalkingDataGA.h"
#include "sdk/analytics/TaskManager.h"
#include "sdk/config/AdNetworkAssets.h"
#include "sdk/rating/JumpManager.h"
#include "sdk/rating/RateMgr.h"
#include "services/ServicesTest.h"
#include "support/GameTables.h"

namespace Quenby {
namespace {

// Runs the command through the shell and collects its standard output, so callers have to quote
// paths themselves. The exit status is dropped when pclose runs; a command that fails shows up
// merely as output that differs from the expected text.
std::string OutputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    // The character is held in an int because EOF has to stay distinct from the byte 0xFF, which a
    // char could confuse with it.
    for (int c = 0; (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
    return output;
}

using Facade = ServicesTest;

TEST_F(Facade, StartsOnceAndCountsStartsAndPlayTimeAcrossRuns) {
    FakeHost& host = Start();
    // A further Init on a started facade must change nothing. If it began the start sequence
    // again, InitSelfCrash would be counted twice below.
    QSDK::Instance().Init();
    Step();
    EXPECT_EQ(Tools::GameTotalTime(), 5);
    // The crash handler is set up with a delay: no call after the first step, one call once 11
    // more seconds have passed.
    EXPECT_EQ(host.CountCalls("InitSelfCrash"), 0);
    Wait(11);
    EXPECT_EQ(host.CountCalls("InitSelfCrash"), 1);

    // The second run has to find the data of the first. A start count of 2 shows that the record
    // was kept, and a total of 15, more than the 5 seen early in the first run, shows that play
    // time is carried over too.
    NewWorld();
    Start();
    EXPECT_EQ(Tools::StartCount(), 2);
    EXPECT_EQ(Tools::GameTotalTime(), 15);
}

TEST_F(Facade, TakesTheHostsAnswers) {
    FakeHost& host = Start();
    host.reachable = false;
    QSDK::Instance().StartNetWorkCheck = true;
    Wait(10);
    // Ten seconds without a network give one alert, not a new one at each check. The text given to
    // CountCalls is just the beginning of the recorded call, so the other arguments are left open.
    EXPECT_EQ(host.CountCalls("ShowAlert(Network error"), 1);

    // A host message names its receiver, a method and a text argument. Its effects are looked at
    // after the next Step. The privacy answer is not stored as it arrives: "0" is posted and the
    // preference reads 1.
    host.Messages().Post("Q_SDK", "AlertCallBack", "1");
    host.Messages().Post("Q_SDK", "PrivacyCall", "0");
    host.Messages().Post("NativeCallBack", "UidCallBack", "u7");
    Step();
    EXPECT_EQ(host.CountCalls("ExitGame"), 1);
    EXPECT_EQ(Preferences::GetInt("GamePrivacyOk"), 1);
    EXPECT_EQ(Preferences::GetString("ThirdUID"), "u7");
}

// An asset is looked up under the path of platform and channel first, then under its bare name.
// Before the channel is TapTap the shared entry is found; afterwards the entry under
// QSDK/Linux/TapTap is, although the shared one still exists.
TEST_F(Facade, AChannelsOwnAssetGoesBeforeTheSharedOne) {
    FakeHost& host = Prepare(R"({"sdkAssets": {"byPath": {
        "EngineAdAsset": {"AdId": "shared"}, "QSDK/Linux/TapTap/EngineAdAsset": {"AdId": "own"}}}})");
    std::string json;
    EXPECT_EQ(AdBase::GetConfig<EngineAdAsset>("EngineAdAsset", json)->AdId, "shared");
    Tools::SetChannelID(ChannelID::TapTap);
    AdBase::GetConfig<EngineAdAsset>("EngineAdAsset", json);
    EXPECT_EQ(json, R"({"AdId":"own"})");
    EXPECT_EQ(host.CountCalls("ShowAlert"), 0);

    // With neither a channel entry nor a shared one the result is null, the text becomes an empty
    // object rather than keeping the previous asset's JSON, and one alert names the channel path
    // that was tried.
    EXPECT_FALSE(AdBase::GetConfig<VivoAsset>("VivoAsset", json));
    EXPECT_EQ(json, "{}");
    EXPECT_EQ(host.CountCalls("ShowAlert(警告, 没找到广告配置文件: Resources/QSDK/Linux/TapTap/VivoAsset, 确定, )"), 1);
}

TEST_F(Facade, IdsOfAbsentIntegrationsRaiseAlertsAndNoIdIsLogged) {
    // The ids all have the same text, so one search of the log at the end finds a leak of
    // whichever id it was.
    FakeHost& host = Start(R"({"developerMode": true, "BuildSet": {"channelName": "GooglePlay"}, "sdkAssets": {
        "AnalyzeAsset": {"TalkingDataAppId": "s3cret", "BuglyAppID": "s3cret", "UmengAppKey": "s3cret",
                         "GDTActionSecretKey": "s3cret", "BDActionAppName": "s3cret"},
        "BeaconAsset": {"AppKey": "s3cret"}}})");
    EXPECT_EQ(host.CountCalls("ShowAlert(警告"), 4);
    EXPECT_EQ(host.CountCalls("InitAnalytics(s3cret, GooglePlay)"), 1);
    EXPECT_EQ(host.CountCalls("InitCrashReports"), 0);
    // The start of the service is logged, but its line must not carry the id that the host was
    // given; the next check covers that.
    EXPECT_EQ(CountLines("==TalkingDataSDK Init:"), 1);
    EXPECT_EQ(CountLines("s3cret"), 0);
}

TEST_F(Facade, PagesAndChannelObjectsGoByTheChannel) {
    FakeHost& host = Prepare(
        R"({"links": {"storePage": {"M4399": "https://a.example"}, "developerPage": {"HYKB": "https://b.example"}}})");
    // Each row pairs a channel with the exact calls it should cause and with the visibility of an
    // object that is flagged for M4399 and TX. HYKB has a page but no flag, and TX has a flag but
    // no page, so the two rules are told apart.
    const struct {
        ChannelID channel;
        List<std::string> opened;
        bool isVisible;
    } cases[] = {{ChannelID::M4399, {"OpenUrl(https://a.example)"}, true},
                 {ChannelID::HYKB, {"OpenUrl(https://b.example)"}, false},
                 {ChannelID::TX, {}, false}};
    for (const auto& test : cases) {
        Tools::SetChannelID(test.channel);
        // The whole call list is compared below, so calls left from the previous row would fail
        // this one.
        host.calls.clear();
        // A channel without a page says so, for the tip that the buttons show instead.
        EXPECT_EQ(JumpManager::Dz() + JumpManager::MoreGame(), static_cast<int>(test.opened.size()));
        EXPECT_EQ(host.calls, test.opened);

        Object& object = Object::Create("badge");
        // The object stays inactive while the component is added and its flags are set, so that
        // activation finds the flags complete. For HYKB, which is not flagged, the object ends up
        // inactive again although it was just switched on.
        object.SetActive(false);
        ChannelActive& flags = object.Add<ChannelActive>();
        flags.M4399 = flags.TX = true;
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), test.isVisible);
    }
}

TEST_F(Facade, AReviewIsLaunchedOnlyWhenItWasPrepared) {
    FakeHost& host = Start(R"({"BuildSet": {"channelName": "GooglePlay"}})");
    // The failure is set after Start but before the first step, and two failed requests are in the
    // log by the time ShowReview has run. With no review prepared, the launch is not even polled.
    host.requestReview = ReviewErrorCode::ErrorRequestingFlow;
    Step(3);
    RateMgr::Instance().ShowReview("");
    Step(3);
    EXPECT_EQ(CountLines("Google RequestReviewFlow : ErrorRequestingFlow"), 2);
    EXPECT_EQ(host.CountCalls("PollLaunchReview"), 0);

    // An earlier failure is not final: once the host can prepare a review, a later ShowReview
    // requests and launches it within three steps.
    host.requestReview = ReviewErrorCode::NoError;
    RateMgr::Instance().ShowReview("");
    Step(3);
    EXPECT_EQ(CountLines("===启用评价结果: NoError"), 1);
}

using UserRecord = ServicesTest;

// An independent tool reads the file, which pins the format: Base64 on a single line around
// AES-128 in ECB mode. The plain text is compared as a whole, so the order of the members and the
// nulls for unset ones are fixed as well.
TEST_F(UserRecord, DecryptsWithOpensslToItsJson) {
    Start(R"({"developerMode": true})");
    UserData::GetData()->SetIDName("林娜");
    // A negative time is ignored. The record below still shows the 5 that a start gives, not 2.
    UserData::GetData()->AddTotalTime(-3);
    Step();
    EXPECT_EQ(
        OutputOf(fmt::format("openssl enc -d -aes-128-ecb -a -A -K {} -in '{}'", Crypto::ToHex(kRecordKey),
                             UserData::FilePath())),
        R"({"tkId":null,"idName":"林娜","idNumber":null,"authID":null,"gameTotalTime":5,"startCount":1,"type":0})");
    EXPECT_EQ(CountLines(kRecordKey), 0);
}

TEST_F(UserRecord, APlainOneIsReadAndAnUnreadableOneIsSetAside) {
    Prepare();
    // The plain JSON has to be in place before the record is first used in this world. Its count
    // of 41 is taken over and becomes 42, and the next write replaces the plain text with an
    // encrypted file.
    Files::Replace(UserData::FilePath(), R"({"idName": "Lina", "startCount": 41})");
    UserData::GetData()->AddStartCount();
    Step();
    EXPECT_FALSE(Files::Read(UserData::FilePath())->starts_with("{"));
    EXPECT_EQ(UserData::GetData(true)->startCount, 42);

    const std::string sealed = *Files::Read(UserData::FilePath());
    NewWorld();
    // This key has 16 bytes, a valid length, so it is the content that cannot be read and not the
    // key that is refused. The game goes on with a fresh record, whose count is 1 after one start,
    // and the old bytes are moved unchanged to the folder "damaged".
    Start(R"({"userRecord": {"key": "another-key-0000"}})");
    Step();
    EXPECT_EQ(UserData::ParseData()->startCount, 1);
    const auto kept = Files::ListFolder(m_Folder / "damaged");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Files::Read(kept[0].path), sealed);
}

TEST_F(UserRecord, AFailedWriteLeavesTheOldFileWhole) {
    // One good write has to happen first, so that there is an old file with a count of 1 to
    // protect.
    Start();
    Step();
    // The hook is called ahead of each disk step and throws on a write whose path contains the
    // record's name, so other files are still written.
    WorldDisk().beforeStep = [](std::string_view step, const std::string& path) {
        if (step == "write" && path.find("quenby.data") != path.npos) Fail("the disk is full");
    };
    UserData::GetData()->AddStartCount();
    Step();
    TakeError("the disk is full");
    // Memory and disk differ after the failure: GetData holds the new count of 2, while ParseData
    // reads the file and finds 1.
    EXPECT_EQ(UserData::GetData()->startCount, 2);
    EXPECT_EQ(UserData::ParseData()->startCount, 1);

    // The disk has to work again, or the next error could come from the hook instead of the key.
    WorldDisk().beforeStep = nullptr;
    const auto sealed = Files::Read(UserData::FilePath());
    Settings::Overlay(ParseJson(R"({"userRecord": {"key": "short"}})"));
    UserData::GetData()->AddStartCount();
    EXPECT_TRUE(TakeError("see the setting userRecord.key: An AES key has 16, 24 or 32 bytes, not 5"));
    EXPECT_EQ(Files::Read(UserData::FilePath()), sealed);
}

class Analytics : public ServicesTest {
protected:
    // Goes through the service's start and then calls its success callback directly, in place of
    // the message a host would post. Events sent afterwards go to the host at once instead of
    // waiting.
    FakeHost& StartReady(std::string_view settings = "{}") {
        FakeHost& host = Start(settings);
        TalkingDataInit::Init();
        TalkingDataGA::onInitSuc();
        return host;
    }
    // The order matters: the tables must be loaded before the two managers' Init reads them, and
    // the data of chapter 1 is requested last.
    static void OpenChapter(TableTexts tables) {
        StartGameData(std::move(tables));
        TaskManager::Instance().Init();
        LevelManager::Instance().Init();
        GameDataManager::GetMissionDatas(1);
    }
};

// Events sent before the player is verified and the service is ready are queued in order. Both
// conditions are met below, and then the file gets them.
TEST_F(Analytics, EventsWaitForTheHostAndThenLandInTheLocalFileOnce) {
    const auto host = std::make_shared<DesktopHost>(DesktopHost::Options{});
    Prepare("{}", host);
    StartServicesAfterScene();
    const std::string file = m_Folder / "logs/analytics.jsonl";
    GameAnalysis::VideoGetGold();
    // An event without parameters is dropped: the file has no line for it.
    AnalyticsGA::OnEvent("empty", EventParameters{});
    AnalyticsGA::ChapterCompleted("2");
    Wait(1);
    EXPECT_FALSE(Files::IsFile(file)) << "nobody is verified yet";

    AuthData::SaveAuthentication();
    // The ready message is posted twice on purpose; the second must not send the queued events
    // again.
    host->Messages().Post("NativeCallBack", "onTalkingDataIntSuc");
    host->Messages().Post("NativeCallBack", "onTalkingDataIntSuc");
    Step(2);
    // The first comma-separated field of each line is cut off, so the comparison begins at the
    // event's name. The form -f2- keeps all later fields, commas included.
    EXPECT_EQ(OutputOf(fmt::format("cut -d, -f2- '{}'", file)),
              "\"event\":\"看广告得得金币\",\"parameters\":{\"看广告得金币\":1}}\n"
              "\"event\":\"Chapter2_Completed\",\"parameters\":{\"触发条件\":\"1\"}}\n");
}

TEST_F(Analytics, ACrashLeavesALocalReport) {
    // EXPECT_DEATH runs this in a child process, so the world is built in here and the parent
    // learns of the crash from the report file alone. The empty pattern accepts whatever the child
    // prints.
    const auto crash = [this] {
        Prepare("{}", std::make_shared<DesktopHost>(DesktopHost::Options{}));
        StartServicesAfterScene();
        Tools::TestCrash();
    };
    EXPECT_DEATH(crash(), "");
    EXPECT_NE(Files::Read(m_Folder / "logs/crash.log").value_or("").find("Quenby"), std::string::npos);
}

TEST_F(Analytics, LevelsAndTasksFollowTheirTables) {
    FakeHost& host = StartReady();
    OpenChapter(
        {{"AnalysisLevel", R"({"analysisLevel": [{"Level": 2, "KeyPoint": "door"}, {"Level": 1, "KeyPoint": "key"}]})"},
         {"StatisticsMission", R"({"statisticsMission": [{"name": "Both", "begin": "a,b", "finish": "c"}]})"}});
    // The rows are deliberately not in order of level. "door" reports level 2, its repetition
    // reports nothing, and "key" comes too late because its level 1 is below the 2 already
    // reached. "b" alone does not begin the mission, which lists "a,b".
    for (const char* key : {"door", "door", "key", "b", "plain"}) DataMgr::SaveDo(key);
    EXPECT_EQ(host.CountCalls("OnAnalyticsEvent"), 1);
    EXPECT_EQ(host.CountCalls(R"(OnAnalyticsEvent(等级, {"Level":2}))"), 1);
    EXPECT_EQ(CountLines("TDGAMission.OnBegin"), 0);

    // "a" completes the pair and begins the mission; the second "a" must not begin it again.
    for (const char* key : {"a", "a", "c"}) DataMgr::SaveDo(key);
    EXPECT_EQ(CountLines("TDGAMission.OnBeginBoth"), 1);
    // A key can be marked without an event of its own, as "key" is, while "b" stays unmarked
    // although the mission's list names it.
    for (const char* key : {"door", "key", "a", "c"}) EXPECT_TRUE(DataMgr::IsDoAnalysis(key)) << key;
    for (const char* key : {"b", "plain"}) EXPECT_FALSE(DataMgr::IsDoAnalysis(key)) << key;
}

TEST_F(Analytics, AMissingTableOrADuplicateRowDoesNotBreakSaving) {
    FakeHost& host = StartReady();
    OpenChapter({{"AnalysisLevel",
                  R"({"analysisLevel": [{"Level": 3, "KeyPoint": "door"}, {"Level": 9, "KeyPoint": "door"}]})"}});
    // Both problems are reported as errors, yet loading goes on. Of two rows for one key the first
    // wins: "door" reports level 3, not 9.
    EXPECT_TRUE(TakeError("StatisticsMission"));
    EXPECT_TRUE(TakeError("more than one row for door"));
    DataMgr::SaveDo("door");
    EXPECT_TRUE(DataMgr::IsDo("door"));
    EXPECT_EQ(host.CountCalls(R"(OnAnalyticsEvent(等级, {"Level":3}))"), 1);
}

TEST_F(Analytics, SomeChannelsNeverReachTheService) {
    FakeHost& host = StartReady(R"({"BuildSet": {"channelName": "Honor"}})");
    GameAnalysis::VideoGetGold();
    // For this channel the device id is made locally, as the MD5 of the host's id, so the service
    // need not be asked even for that.
    EXPECT_EQ(TalkingDataGA::GetDeviceId(), Tools::md5(host.deviceId));
    for (const char* call : {"InitAnalytics", "OnAnalyticsEvent", "AnalyticsDeviceId"})
        EXPECT_EQ(host.CountCalls(call), 0);
}

TEST_F(Analytics, TheFirstInstallReferrerIsDecryptedOrItsFailureReported) {
    // A key of 32 bytes selects AES-256, and 12 bytes is the usual length of a GCM nonce.
    const std::string key(32, 'k'), nonce(12, 'n');
    const std::string data = Crypto::ToHex(Crypto::EncryptAesGcm(R"({"campaign_group_id": 77})", key, nonce));
    const auto referrer = [](const std::string& hexData, const std::string& hexNonce) {
        return fmt::format(R"(utm_content={{"source": {{"data": "{}", "nonce": "{}"}}}}&utm_term=x)", hexData,
                           hexNonce);
    };
    const std::string good = referrer(data, Crypto::ToHex(nonce));
    // The bad data covers different failures: "00" in front is valid hex but shifts the
    // ciphertext, so authentication fails; "abc" has an odd number of digits; "ab" is one byte,
    // shorter than a GCM tag; "zz" is not hex. A text without utm_content gets an event of its
    // own, and a lone opening brace gets none.
    const std::pair<std::string, std::string> cases[] = {
        {good, R"({"SetUserProperty":"77"})"},
        {referrer("00" + data, Crypto::ToHex(nonce)), R"({"DecryptError":"1"})"},
        {referrer("abc", Crypto::ToHex(nonce)), R"({"DecryptError":"1"})"},
        {referrer("ab", Crypto::ToHex(nonce)), R"({"DecryptError":"1"})"},
        {referrer(data, "zz"), R"({"DecryptError":"1"})"},
        {"utm_source=store", R"({"not_utm_content":"1"})"},
        {"utm_content={", ""},
    };
    FakeHost& host = StartReady(fmt::format(
        R"({{"developerMode": true, "sdkAssets": {{"FBInstallReferrerAsset": {{"FB_Install_Referrer_Decryption_Key": "{}"}}}}}})",
        Crypto::ToHex(key)));
    for (const auto& [text, event] : cases) {
        // The stored referrer would make this case look like a repetition and be ignored, so it is
        // deleted for each case.
        Preferences::DeleteKey("InstallReferrer");
        host.calls.clear();
        host.Messages().Post("NativeCallBack", "InstallReferrer", text);
        // A good referrer follows every case and must be ignored, because the first one counts. If
        // it were used, the failing cases would set campaign_id to 77.
        host.Messages().Post("NativeCallBack", "InstallReferrer", good);
        Wait(1.5f);
        // An empty event leaves just the common beginning of the call, so a count of 0 rules out
        // referrer events with any content.
        EXPECT_EQ(host.CountCalls("OnAnalyticsEvent(GooglePlayReferrer, " + event), event.empty() ? 0 : 1) << text;
        EXPECT_EQ(host.CountCalls("SetUserProperty(campaign_id, 77)"), text == good ? 1 : 0) << text;
    }
    EXPECT_EQ(CountLines(Crypto::ToHex(key)), 0);
}

}  // namespace
}  // namespace Quenby
