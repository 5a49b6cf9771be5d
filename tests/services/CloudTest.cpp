// Cloud storage against a loopback store that checks the credentials and the signature of everything it is sent.

#include <chrono>
#include <filesystem>

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/net/WebRequest.h"
#include "online/UserData.h"
#include "online/cloud/CosMgr.h"
#include "online/cloud/CosToken.h"
#include "online/cloud/CosTransfer.h"
#include "online/cloud/CosZipUtil.h"
#include "sdk/analytics/TalkingDataGA.h"
#include "services/ServicesTest.h"
#include "support/CloudServer.h"

namespace Quenby {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlayer = "player-1";
// Bucket, project, kind of data and player, in the order in which the store names a save. It
// contains kPlayer, so the two must change together.
constexpr const char* kSaveObject = "quenby-shared/other/data/player-1/clouddata.zip";

class CloudTest : public ServicesTest {
protected:
    // Lays `extra` over the server's settings, and does so before CosMgr::Init. Logging is forced
    // on, because the tests that look for secrets in the log would otherwise find nothing in an
    // empty one. It is called again after each NewWorld.
    FakeHost& Begin(std::string_view extra = "{}") {
        FakeHost& host = Prepare(m_Server.Settings());
        Settings::Overlay(ParseJson(extra));
        Log::SetForceOpenLog(true);
        CosMgr::Init(CosProjectName::other, Files::Join(Folders::Persistent(), "quenby"), CosRegionType::CN);
        return host;
    }

    static std::string InFiles(std::string_view path) { return Files::Join(Folders::Persistent(), path); }

    // Writes a small save in which only the mark in Mission1 varies, so a test can tell which save
    // it is looking at. The mark "new" gives {"M1_Door": "new"}. The file "device" lies outside
    // the game's own folder but has to survive the round trip as well.
    static void WriteSave(std::string_view mark) {
        Files::Replace(InFiles("quenby/data/Mission1"), fmt::format(R"({{"M1_Door": "{}"}})", mark));
        Files::Replace(InFiles("quenby/data/KD_Setting"), R"({"NowChapter": "1", "Gold": "7"})");
        Files::Replace(InFiles("quenby/db/chapter.db"), "database");
        Files::Replace(InFiles("device"), "this device");
    }

    /// Every file under the persistent folder but cloud storage's own, by path.
    std::map<std::string, std::string> Save() const {
        std::map<std::string, std::string> files;
        const fs::path root = m_Folder / "files";
        // A profile without the folder gives an empty map; the directory iterator would throw.
        if (!fs::exists(root)) return files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string path = fs::relative(entry.path(), root).string();
            if (entry.is_regular_file() && !path.starts_with("cos_temp")) files[path] = *Files::Read(entry.path());
        }
        return files;
    }

    /// Runs one operation to its answer, watching that no frame waits for the network.
    template <class Result, class Answer = Callback<const Result&>, class Start>
    std::vector<Result> Answers(Start start, float seconds = 30) {
        // Shared with the callback, so an answer that arrives after the wait has ended still has a
        // vector to go into.
        auto answers = std::make_shared<std::vector<Result>>();
        start(Answer(Unowned([answers](const Result& result) { answers->push_back(result); })));
        StepUntil([&] { return !answers->empty(); }, seconds);
        // One more second after the first answer lets a second one show up. Callers check the
        // size, and an operation that answers twice fails there.
        Wait(1);
        return *answers;
    }

    // True only for a single answer that is true; silence and a double answer both fail the
    // expectation.
    bool Ran(const std::function<void(Callback<bool>)>& start) {
        const std::vector<bool> answers = Answers<bool, Callback<bool>>(start);
        EXPECT_EQ(answers.size(), 1u);
        return answers.size() == 1 && answers[0];
    }

    CosRet Run(void (*operation)(const std::string&, CosAnswer), std::string_view player = kPlayer) {
        const std::vector<CosRet> answers =
            Answers<CosRet>([&](CosAnswer done) { operation(std::string(player), std::move(done)); });
        EXPECT_EQ(answers.size(), 1u) << "each operation answers exactly once";
        // Without an answer the caller gets a code of its own to compare, instead of an index past
        // the end.
        return answers.empty() ? CosRet(-99, "no answer") : answers[0];
    }

    // Packs the save and then sends it: PutData uploads the archive that ZipData has made, so the
    // order matters.
    void Upload() {
        ASSERT_TRUE(Ran([](Callback<bool> done) { CosZipUtil::ZipData(std::move(done), false); }));
        ASSERT_TRUE(Run(CosMgr::PutData).IsSuc());
    }

    bool Restore() {
        // Stops at a failed download, since unpacking would then work on whatever archive an
        // earlier attempt had left.
        if (!Run(CosMgr::GetData).IsSuc()) return false;
        return Ran([](Callback<bool> done) { CosZipUtil::UnZipData(std::move(done), true); });
    }

    /// Neither a log line nor a file of the data folder holds a credential or the shared key.
    void ExpectNoSecretsKept() {
        // Gathers the secrets from the requests that the server has received, so this belongs at
        // the end of a test, after the transfers it is to cover.
        std::vector<std::string> secrets{kRecordKey};
        for (const ServedRequest& request : m_Server.Requests()) {
            // An empty text is found in every file, so a request without a token must not add one
            // to the list.
            if (!request.Header("x-amz-security-token").empty())
                secrets.push_back(request.Header("x-amz-security-token"));
            if (request.path == "/cos/tmpkey") secrets.push_back(ParseJson(request.body)["credential"].AsString());
        }
        for (const std::string& secret : m_Server.Secrets()) secrets.push_back(secret);
        for (const std::string& secret : secrets) {
            EXPECT_EQ(CountLines(secret), 0) << secret;
            // Searches the whole test folder, which holds the logs as well as the files of the
            // game.
            for (const auto& entry : fs::recursive_directory_iterator(m_Folder.Path())) {
                if (entry.is_regular_file()) {
                    EXPECT_EQ(Files::Read(entry.path()).value_or("").find(secret), std::string::npos) << entry.path();
                }
            }
        }
    }

    CloudServer m_Server;
};

TEST_F(CloudTest, ASaveGoesUpAndComesDownIntoAnEmptyProfile) {
    FakeHost& host = Begin();
    WriteSave("1");
    const auto saved = Save();
    Upload();
    ASSERT_EQ(m_Server.Objects().count(kSaveObject), 1u);
    EXPECT_EQ(host.CountCalls("ShowProgressDialog"), 3) << "steps 1 to 3";
    EXPECT_GE(host.CountCalls("HideProgressDialog"), 1);

    // Only the server lives on, with the object in it. The world is replaced and its files
    // removed, so whatever Save finds afterwards came from the store.
    NewWorld();
    Files::RemoveFolder(m_Folder / "files");
    Begin();
    ASSERT_TRUE(Restore());
    EXPECT_EQ(Save(), saved);
    EXPECT_FALSE(Files::IsFolder(InFiles("cos_temp/get/temp"))) << "the stage is cleared away";
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(m_Server.Refusals().empty()) << m_Server.Refusals().front();
    ExpectNoSecretsKept();
}

TEST_F(CloudTest, ARestoreReplacesTheSaveWholeAndMixesInNoLeftovers) {
    Begin();
    WriteSave("new");
    Upload();
    // The archive in the store holds "new". From here on the disk gets things that the archive
    // lacks, and each of them would show if the restore merged folders instead of replacing them.
    WriteSave("old");
    Files::Replace(InFiles("quenby/data/Mission2"), "only the old save has this");
    Files::Replace(InFiles("Backup/backup.zip"), "a local backup");
    // This lies where the archive is unpacked. If the stage were not emptied first, Mission3 would
    // move into the save with the rest.
    Files::Replace(InFiles("cos_temp/get/temp/data/Mission3"), "left by an attempt that was killed");

    ASSERT_TRUE(Restore());
    const auto save = Save();
    EXPECT_EQ(save.at("quenby/data/Mission1"), R"({"M1_Door": "new"})");
    EXPECT_FALSE(save.contains("quenby/data/Mission2"));
    EXPECT_FALSE(save.contains("quenby/data/Mission3"));
    EXPECT_FALSE(save.contains("Backup/backup.zip"));
    // The old backup is gone, but the folder itself has to be there.
    EXPECT_TRUE(Files::IsFolder(InFiles("Backup")));
}

TEST_F(CloudTest, AFailedOrKilledSwapLeavesTheOldSave) {
    Begin();
    WriteSave("new");
    Upload();
    WriteSave("old");
    const auto old = Save();

    for (const bool kill : {false, true}) {
        // Breaks the swap at each of its first four renames in turn, once as an error that the
        // running game can handle and once as a sudden end. Every round must leave the same old
        // save, which is also the starting point of the next round.
        for (int failAt = 1; failAt <= 4; ++failAt) {
            SCOPED_TRACE(fmt::format("{} before rename {}", kill ? "killed" : "failed", failAt));
            // A kill leaves the files as they were at that moment; the next start finds them so.
            const TempFolder atTheKill;
            int renames = 0;
            WorldDisk().beforeStep = [&](std::string_view step, const std::string& path) {
                // Renames under cos_temp/get belong to the download and the stage, so they are not
                // counted. With failAt at 2, the first rename of the swap goes through and the
                // second one fails.
                const bool isSwap = path.find("/cos_temp/get/") == std::string::npos;
                if (step != "rename" || !isSwap || ++renames != failAt) return;
                // The copy has to be taken before Fail throws, because the code that catches the
                // error starts to put files back.
                if (kill) fs::copy(m_Folder / "files", atTheKill / "files", fs::copy_options::recursive);
                Fail("The disk is full");
            };
            EXPECT_FALSE(Restore());
            // The hook refers to variables of this round and would also disturb the recovery, so
            // it is removed before anything else runs.
            WorldDisk().beforeStep = {};
            if (kill) {
                NewWorld();
                // Puts the files back as they were at the kill, in place of those that the
                // surviving process has repaired. Begin must then restore the old save by itself
                // and remove restore.json.
                Files::RemoveFolder(m_Folder / "files");
                fs::copy(atTheKill / "files", m_Folder / "files", fs::copy_options::recursive);
                Begin();
                EXPECT_FALSE(Files::IsFile(InFiles("cos_temp/restore.json")));
            }
            EXPECT_EQ(Save(), old);
        }
    }
    TakeError("earlier save is put back");
    ASSERT_TRUE(Restore()) << "and a later attempt goes through";
    EXPECT_EQ(Save().at("quenby/data/Mission1"), R"({"M1_Door": "new"})");
}

TEST_F(CloudTest, CrashLogsAndTheUserRecordGoUpAndComeDown) {
    FakeHost& host = Begin();
    Files::Replace(m_Folder / "logs/crash.log", "Quenby crashed with SIGSEGV");
    ASSERT_TRUE(Ran([](Callback<bool> done) { CosZipUtil::ZipData(std::move(done), true); }));
    ASSERT_TRUE(Run(CosMgr::PutLogData).IsSuc());
    // A copy, because the iterator found below has to stay valid while the server goes on working.
    const auto objects = m_Server.Objects();
    // Only the start and the end of the object's name are fixed here, so it is found by its
    // prefix.
    const auto log = std::ranges::find_if(objects, [](const auto& object) {
        return object.first.starts_with("quenby-shared/other/crashlog/player-1/logdata");
    });
    ASSERT_NE(log, objects.end());
    EXPECT_TRUE(log->first.ends_with(".zip"));

    // The record's file is made, with the device's id, before it goes up.
    ASSERT_FALSE(Files::IsFile(UserData::FilePath()));
    CosMgr::PutUser();
    const std::string userObject = "quenby-shared/user/" + Q_SDK::Tools::GetTkID() + ".txt";
    // PutUser takes no callback, so the test watches the store for the object to arrive.
    ASSERT_TRUE(StepUntil([&] { return m_Server.Objects().contains(userObject); }));
    const std::string record = *Files::Read(UserData::FilePath());
    EXPECT_EQ(m_Server.Objects().at(userObject), record);
    EXPECT_EQ(UserData::Parse(record)->tkId, Q_SDK::Tools::GetTkID());
    // The three calls came from the crash log's upload; the user record has added none.
    EXPECT_EQ(host.CountCalls("ShowProgressDialog"), 3) << "the user record goes without the dialog";

    const std::vector<CosHeadRet> heads = Answers<CosHeadRet>([](CosHeadAnswer done) { CosMgr::HeadUser(done); });
    EXPECT_TRUE(heads.at(0).IsSuc());

    NewWorld();
    Files::RemoveFolder(m_Folder / "files");
    Begin();
    const std::vector<CosRet> got = Answers<CosRet>([](CosAnswer done) { CosMgr::GetUser(done); });
    ASSERT_TRUE(got.at(0).IsSuc()) << got.at(0).msg;
    EXPECT_EQ(*Files::Read(UserData::FilePath()), record);

    // The download itself succeeds here. The failure has to come from reading the record, and
    // before the local file is replaced.
    m_Server.PutObject(userObject, "not a record");
    const std::vector<CosRet> bad = Answers<CosRet>([](CosAnswer done) { CosMgr::GetUser(done); });
    EXPECT_FALSE(bad.at(0).IsSuc());
    EXPECT_EQ(*Files::Read(UserData::FilePath()), record) << "an unreadable record replaces nothing";
    ExpectNoSecretsKept();
}

TEST_F(CloudTest, CredentialsThatExpireAreRenewed) {
    Begin();
    WriteSave("1");
    ASSERT_TRUE(Ran([](Callback<bool> done) { CosZipUtil::ZipData(std::move(done), false); }));
    ASSERT_TRUE(Run(CosMgr::PutData).IsSuc());
    EXPECT_EQ(m_Server.CredentialsGranted(), 1);

    // Between the grant and its use, the credentials run out.
    auto answers = std::make_shared<std::vector<CosRet>>();
    // Not run through Answers, because the test must act between the grant and the request that
    // uses it.
    CosMgr::HeadData(kPlayer, Unowned([answers](const CosHeadRet& ret) { answers->push_back(ret); }));
    // Stops at the frame in which the second grant is seen. Moving the server's clock on now makes
    // that grant too old before the store checks it.
    ASSERT_TRUE(StepUntil([&] { return m_Server.CredentialsGranted() == 2; }));
    m_Server.SetTime(1'900'000'000 + 3600);
    ASSERT_TRUE(StepUntil([&] { return !answers->empty(); }));
    EXPECT_TRUE(answers->at(0).IsSuc()) << answers->at(0).msg;
    // The refused request fetched a third grant and was sent again. The caller sees one success,
    // and the store has noted one refusal.
    EXPECT_EQ(m_Server.CredentialsGranted(), 3);
    EXPECT_EQ(m_Server.Refusals(), std::vector<std::string>{"expired credentials"});

    m_Server.ExpireCredentials();
    EXPECT_TRUE(Run(CosMgr::GetData).IsSuc()) << "a later request gets credentials of its own";
}

TEST_F(CloudTest, OverlappingRequestsKeepTheirOwnCredentials) {
    Begin();
    WriteSave("1");
    Files::Replace(m_Folder / "logs/crash.log", "Quenby crashed");
    ASSERT_TRUE(Ran([](Callback<bool> done) { CosZipUtil::ZipData(std::move(done), true); }));
    ASSERT_TRUE(Ran([](Callback<bool> done) { CosZipUtil::ZipData(std::move(done), false); }));
    // Ann's save has to be in the store before the overlapping requests start, since one of them
    // downloads it.
    ASSERT_TRUE(Run(CosMgr::PutData, "ann").IsSuc());

    // Each has credentials for its own folder and rights: with another's, the store would refuse it.
    auto answers = std::make_shared<std::vector<CosRet>>();
    const CosAnswer collect(Unowned([answers](const CosRet& ret) { answers->push_back(ret); }));
    // Started one after another with no frame between, so all four are under way together. Copies
    // of `collect` share one vector, whose size tells when the last has answered.
    CosMgr::PutData("ben", collect);
    CosMgr::GetData("ann", collect);
    CosMgr::PutLogData("ann", collect);
    CosMgr::PutData("cas", collect);
    ASSERT_TRUE(StepUntil([&] { return answers->size() == 4; }));
    EXPECT_EQ(m_Server.Refusals(), std::vector<std::string>{});
    EXPECT_EQ(std::ranges::count_if(*answers, [](const CosRet& ret) { return ret.IsSuc(); }), 4);
    for (const char* player : {"ann", "ben", "cas"}) {
        EXPECT_TRUE(m_Server.Objects().contains(fmt::format("quenby-shared/other/data/{}/clouddata.zip", player)));
    }
}

TEST_F(CloudTest, KeyRepliesThatGrantNothingAreFailures) {
    // Replies of the key server that must not be taken for a grant. The first has every part of a
    // credential but also an error code, and the code decides. The one with expire_time 1 is
    // complete but long out of date.
    const struct {
        const char* name;
        ServerReply reply;
    } cases[] = {
        {"refused with credentials", {.body = R"({"err_code": 1, "secretid": "a", "secretkey": "b", "token": "c"})"}},
        {"without credentials", {.body = R"({"err_code": 0, "expire_time": 1900003600})"}},
        {"with a part missing", {.body = R"({"secretid": "a", "secretkey": "b", "expire_time": 1900003600})"}},
        {"already expired", {.body = R"({"secretid": "a", "secretkey": "b", "token": "c", "expire_time": 1})"}},
        {"garbage", {.body = "<html>hello</html>"}},
        {"half a body", {.body = R"({"secretid": "a", "secretkey": "b", "token": "c"})", .cutShort = true}},
        {"a server error", {.status = 502, .body = "Bad gateway"}},
    };
    Begin();
    WriteSave("1");
    const auto saved = Save();
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        m_Server.SetSabotage([reply](const ServedRequest& request) -> std::optional<ServerReply> {
            // Only key requests are tampered with; the rest go to the server as usual.
            if (request.path == "/cos/tmpkey") return reply;
            return std::nullopt;
        });
        const CosRet ret = Run(CosMgr::GetData);
        EXPECT_EQ(ret.code, CosRet::kFailed);
        EXPECT_EQ(ret.msg, "GetToken fail");
        EXPECT_EQ(Save(), saved);
        // The number of errors logged for a case is not fixed here, so they are taken until none
        // is left.
        while (TakeError("换取临时密钥失败")) {
        }
    }
    EXPECT_EQ(m_Server.CredentialsGranted(), 0);
    // The replies carry "b" as the secret key, so a logged reply would contain b followed by a
    // quote. A plain b would match ordinary words.
    EXPECT_EQ(CountLines("b\""), 0);
}

TEST_F(CloudTest, AStoreThatIsDownHangsOrAnswersBadlyEndsInAFailureAndTheSaveStays) {
    // The silent store waits 30 seconds before it answers, so the limit of 2 is what ends that
    // case.
    Begin(R"({"cloud": {"transferTimeout": 2}})");
    WriteSave("1");
    Upload();
    const auto saved = Save();

    // `downloads` tells whether the transfer itself succeeds. Only the garbage arrives whole, and
    // it fails later, when it is unpacked. That case comes last because it leaves an archive on
    // the disk, which the earlier cases expect not to find.
    const struct {
        const char* name;
        ServerReply reply;
        bool downloads;
    } cases[] = {
        {"silent", {.body = "late", .delay = 30}, false},
        {"half a body", {.body = std::string(5000, 'x'), .cutShort = true}, false},
        {"a server error", {.status = 500, .body = "<html>oops</html>"}, false},
        {"a store error",
         {.status = 403, .body = "<Error><Code>AccessDenied</Code><Message>no</Message></Error>"},
         false},
        {"garbage as a save", {.body = "PK this is no zip"}, true},
    };
    for (const auto& [name, reply, downloads] : cases) {
        SCOPED_TRACE(name);
        m_Server.SetSabotage([reply](const ServedRequest& request) -> std::optional<ServerReply> {
            // Keys are still granted, so each failure comes from the object request and not from
            // the step before it.
            if (request.path.starts_with("/quenby-shared/")) return reply;
            return std::nullopt;
        });
        double longestFrame = 0;
        auto answers = std::make_shared<std::vector<bool>>();
        // Joins download and unpacking into one answer, so a failure in either gives a single
        // false.
        CosMgr::GetData(kPlayer, Unowned([answers](const CosRet& ret) {
                            if (!ret.IsSuc()) return answers->push_back(false);
                            CosZipUtil::UnZipData(Unowned([answers](bool ok) { answers->push_back(ok); }), true);
                        }));
        // Steps by hand instead of through Answers, because each frame is timed by the real clock.
        // The 2000 frames are a limit in case no answer comes.
        for (int frame = 0; frame < 2000 && answers->empty(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            Step();
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // Kept outside the measured span: this wait for the network is the test's own and not
            // part of a frame.
            WebRequest::WaitForActivity(kFrame);
        }
        ASSERT_EQ(*answers, std::vector<bool>{false});
        TakeError("解压错误");
        // A stalled frame would wait out the store's two seconds; a machine busy with the whole suite can stretch a
        // frame past half of one, never to this.
        EXPECT_LT(longestFrame, 1.5) << "no frame waits for the store";
        EXPECT_EQ(Save(), saved);
        // Half a body must not be left under the name of a finished download.
        EXPECT_EQ(downloads, Files::IsFile(InFiles("cos_temp/get/cosdata.zip")));
    }
    m_Server.SetSabotage({});

    // A store that is not there at all.
    Settings::Overlay(ParseJson(R"({"cloud": {"mainland": {"endpoint": "http://127.0.0.1:9"}}})"));
    NewWorld();
    // Begin prepares the settings again, so the address has to be given to it as well.
    Begin(R"({"cloud": {"mainland": {"endpoint": "http://127.0.0.1:9"}}})");
    // With no reply at all the code is kClientError, where a refused key gives kFailed.
    EXPECT_EQ(Run(CosMgr::GetData).code, CosRet::kClientError);
    EXPECT_EQ(Run(CosMgr::PutData).code, CosRet::kClientError);
    EXPECT_EQ(Save(), saved);
    while (TakeError("CosPutData Error")) {
    }
}

TEST_F(CloudTest, AMissingObjectIsNotFound) {
    FakeHost& host = Begin();
    // Analytics has to be running, or the event counted at the end would not reach the host.
    TalkingDataInit::Init();
    TalkingDataGA::onInitSuc();
    EXPECT_EQ(Run(CosMgr::GetData).code, CosRet::kNotFound);
    const std::vector<CosHeadRet> heads =
        Answers<CosHeadRet>([](CosHeadAnswer done) { CosMgr::HeadData(kPlayer, done); });
    // A missing object is an ordinary answer to a head request, so it has a type of its own and is
    // not reported as an error.
    EXPECT_EQ(heads.at(0).Type(), CosHeadRet::HeadRetType::NoData);
    EXPECT_EQ(host.CountCalls("OnAnalyticsEvent(cos_exc"), 1) << "only the download's failure is reported";
}

TEST_F(CloudTest, AccessPathsFollowTheBucket) {
    CosArgs data{.bucket = "quenby-shared", .type = CosArgs::Type::Data, .projectName = "other", .unionID = "u1"};
    // In the shared bucket the path is project, kind and player. In the other bucket it is the
    // player alone, or "user" for user records.
    EXPECT_EQ(data.GetAccessPath(), "other/data/u1");
    data.bucket = "Larkmoor-international";
    EXPECT_EQ(data.GetAccessPath(), "u1");
    data.type = CosArgs::Type::User;
    EXPECT_EQ(data.GetAccessPath(), "user");
    data.endpoint = "https://{bucket}.store.{region}.example.org";
    data.cosPath = "user/a b.txt";
    // An endpoint with {bucket} takes the bucket into the host name. The space becomes %20, while
    // the slash between folders stays.
    EXPECT_EQ(ObjectUrl(data), "https://Larkmoor-international.store.ap-chengdu.example.org/user/a%20b.txt");
    data.endpoint = "http://127.0.0.1:4568/";
    // Without the placeholder the bucket becomes the first part of the path, and the slash that
    // ends the endpoint is not doubled.
    EXPECT_EQ(ObjectUrl(data), "http://127.0.0.1:4568/Larkmoor-international/user/a%20b.txt");
}

TEST_F(CloudTest, NothingHappensBeforeInit) {
    // Prepares the settings but leaves out CosMgr::Init, which Begin would have called.
    Prepare(m_Server.Settings());
    const std::vector<CosHeadRet> heads = Answers<CosHeadRet>([](CosHeadAnswer done) { CosMgr::HeadUser(done); });
    EXPECT_EQ(heads.at(0).Type(), CosHeadRet::HeadRetType::Error);
    // Before Init a head request answers with an error, but GetData does not answer at all. The
    // wait is cut to 2 seconds, since it runs to its end.
    EXPECT_TRUE(Answers<CosRet>([](CosAnswer done) { CosMgr::GetData(kPlayer, done); }, 2).empty());
    EXPECT_TRUE(TakeError("Cos 还未 初始化!"));
    while (TakeError("Cos 还未 初始化!")) {
    }
    // The calls were turned away before anything was sent, not even a request for a key.
    EXPECT_TRUE(m_Server.Requests().empty());
}

}  // namespace
}  // namespace Quenby
