/*
 * Checks that the player's progress survives restarts, damaged files, a full disk and a kill at
 * any file step. A test plays through the game's data calls and steps a frame, at whose end the
 * changes reach the disk; then it opens a new world on the same folder and looks at what was read
 * back. Faults come from the disk's beforeStep hook, from files altered between two worlds, or
 * from a forked process that kills itself. The last tests turn to the key-value back ends, the SQL
 * store and the copying of folders.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/lib/FileUtil.h"
#include "core/save/DataMgr.h"
#include "core/save/KvData.h"
#include "core/save/SaveNotices.h"
#include "core/save/SqlData.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Generations.h"
#include "engine/io/Preferences.h"
#include "support/GameTables.h"
#include "support/Process.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using Data = GameDataManager;
using Core::FileUtil;
using Core::KvData;
using Core::SqlMgr;

class SaveTest : public WorldTest {
protected:
    SaveTest() { Open(); }

    // The chapter is opened right after the start because its archives take no saves without one.
    void Open() {
        StartGameData();
        Data::GetMissionDatas(1);
    }
    void Restart() {
        // The new world has nothing of the old one in memory, so whatever a test reads afterwards
        // came from the disk.
        NewWorld();
        Open();
    }
    // The slash operator binds before the plus, so the name is appended to the finished path. An
    // empty name leaves the data folder itself, which is how a test lists it.
    std::string PathOf(const std::string& archive) const { return m_Folder / "files/quenby/data/" + archive; }
    /// The archive as it lies on the disk once the frame is over.
    std::string JsonOf(const std::string& archive) {
        Step();
        // A file that cannot be read counts as empty text, so the caller's comparison fails with a
        // readable message.
        return Crypto::FromBase64(Files::Read(PathOf(archive)).value_or(""));
    }
    // Writes the bytes just as given, so the test itself decides between plain JSON, Base64 and a
    // byte order mark.
    void Plant(const std::string& archive, const std::string& bytes) const {
        Files::Replace(PathOf(archive), bytes, WorldDisk());
    }
};

TEST_F(SaveTest, ArchivesHaveTheirLayoutOnceTheFrameEndsAndAreReadBackAfterARestart) {
    DataMgr::SaveDo("Z");
    DataMgr::SaveFloat("A", 0.1f);
    DataMgr::SetExitSceneName("屋\"");
    DataMgr::SetGold(5);
    DataMgr::SetIsOpenSound(false);
    DataMgr::SaveDoAnalysis("Z");
    for (const char* item : {"Key", "Map", "Key", "Key"}) Data::SaveGetBagData(item);
    // Takes out only the first match: Key, Map, Key, Key becomes Map, Key, Key.
    Data::SaveDeleteBagData("Key");
    // Mum gets P2 before P1, and the archive has to keep that order instead of sorting the names.
    Data::SavePhoneChatData("Mum", "P2");
    Data::SavePhoneChatData("Mum", "P1");
    Data::SavePhoneChatEnd("P2");
    Data::SavePhoneChatEnd("P1");
    Data::SavePhoneChatData("Dad", "P2");
    Data::SavePhoneParagraphData("P1", 4, false);
    Data::SaveSensibility("P2", 3);
    Data::SaveSensibility("P1", -1);
    // An empty name is not stored, which is why m_SenseBranchData stays empty below.
    Data::SaveSense("", 3);
    // The first save of a mail stores 0 whatever number comes with it, and only a later one takes
    // the number over: E2 ends as 0, and E1, saved twice, as 1.
    Data::SaveMailData("E2", 1);
    Data::SaveMailData("E1");
    Data::SaveMailData("E1", 1);
    Data::SaveClue("1_2", 1);
    Data::SaveInference("1_51");
    Data::SaveItemTipById("7");

    // Values are stored as text, so 0.1f is written as 0.1 and false as False, and keys stand in
    // the order of their first save. Language comes first in the settings although this test does
    // not set it: starting the game has already done so.
    const std::pair<const char*, const char*> files[] = {
        {"Mission1", R"({"data":{"Z":{"Value":"1"},"A":{"Value":"0.1"},"ExitSceneName":{"Value":"屋\""}}})"},
        {"KD_Setting", R"({"data":{"Language":{"Value":"2"},"Gold":{"Value":"5"},"OpenSound":{"Value":"False"}}})"},
        {"KD_Analysis", R"({"data":{"Z":{"Value":"1"}}})"},
        {"Mission1Bag", R"({"m_BagData":["Map","Key","Key"]})"},
        {"Mission1PhoneChats",
         R"({"m_PhoneChatsData":{"Mum":["P2","P1"],"Dad":["P2"]},"m_PhoneChatCheckData":{"P2":1},)"
         R"("m_PhoneParagraph":{"P1":4},"m_SensibilityBranchData":{"P2":3,"P1":-1},"m_SenseBranchData":{}})"},
        {"Mission1Mail", R"({"m_MailData":{"E2":0,"E1":1}})"},
        {"Mission1Clues",
         R"({"m_ClueData":{"1_2":1},"m_InferenceData":{"1_51":0},"m_ResultData":{},"m_ItemTipsData":["7"]})"}};
    Step();
    // Comparing the encoded bytes makes spacing and key order count as well. The decoded JSON is
    // fetched only when the comparison fails.
    for (const auto& [name, json] : files) EXPECT_EQ(Files::Read(PathOf(name)), Crypto::ToBase64(json)) << JsonOf(name);

    Restart();
    EXPECT_EQ(DataMgr::GetFloat("A"), 0.1f);
    EXPECT_EQ(DataMgr::Gold(), 5);
    EXPECT_FALSE(DataMgr::IsOpenSound());
    EXPECT_TRUE(DataMgr::IsDoAnalysis("Z"));
    EXPECT_EQ(Data::GetArcBagItems(), (List<std::string>{"Map", "Key", "Key"}));
    EXPECT_EQ(Data::GetArcPhoneChatsLastData("P1"), 4);
    // P2 gave 3 and P1 gave -1, which makes 2.
    EXPECT_EQ(Data::GetSumSensibility(), 2);
    EXPECT_EQ(Data::GetMailInfo("E1"), 1);
    // The inference was saved without a number and so stored as 0: it is present, but not done.
    EXPECT_TRUE(Data::ClueIsDO("1_2") && Data::HaveInference("1_51") && !Data::InferenceIsDO("1_51"));
    // Removes the key that was stored last, ExitSceneName. The order has to survive the restart
    // for this to hit the right one.
    DataMgr::DeleteLast();
    EXPECT_EQ(JsonOf("Mission1"), R"({"data":{"Z":{"Value":"1"},"A":{"Value":"0.1"}}})");

    // Chapter 8 has archives of its own, such as 8Bag, so neither the keys nor the bag of chapter
    // 1 may show through.
    Data::GetMissionDatas(8);
    EXPECT_FALSE(DataMgr::IsDo("Z") || Data::HaveBagItem("Key"));
    Data::SaveGetBagData("Key");
    Step();
    EXPECT_TRUE(Files::IsFile(PathOf("8Bag")));
}

TEST_F(SaveTest, PlainJsonAByteOrderMarkAndNullsAreAccepted) {
    // The unknown field old is dropped at the next save, while the null of N stays in the file and
    // reads as the caller's default.
    const std::string json = R"({"old":1,"data":{"K":{"Value":"1"},"N":{"Value":null}}})";
    for (const std::string& bytes : {json, "\xEF\xBB\xBF" + json, "\xEF\xBB\xBF" + Crypto::ToBase64(json) + "\n"}) {
        Plant("Mission1", bytes);
        // A null list has to become an empty bag that still takes the item saved below.
        Plant("Mission1Bag", R"({"m_BagData":null})");
        Data::GetMissionDatas(1);
        EXPECT_EQ(DataMgr::GetString("N", "default"), "default");
        DataMgr::SaveDo("K");
        Data::SaveGetBagData("Key");
        Data::SaveMailData("E1");
        EXPECT_EQ(JsonOf("Mission1"), R"({"data":{"K":{"Value":"1"},"N":{"Value":null}}})");
    }
    // None of these forms counts as damage, so no copy was put aside.
    EXPECT_FALSE(Files::IsFolder(m_Folder / "damaged"));
}

/// The ways a disk or a hand can leave an archive; each takes the data folder and the archive's path.
const std::pair<const char*, void (*)(const std::string&)> kDamages[] = {
    {"cut short", [](const std::string& path) { Files::Write(path, Files::Read(path)->substr(0, 9)); }},
    {"one byte changed",
     [](const std::string& path) {
         std::string bytes = *Files::Read(path);
         // Exclusive or with a nonzero number is sure to change the byte, while the length of the
         // file stays as it was.
         bytes[bytes.size() / 2] ^= 0x5a;
         Files::Write(path, bytes);
     }},
    {"emptied", [](const std::string& path) { Files::Write(path, ""); }},
    {"zeroed", [](const std::string& path) { Files::Write(path, std::string(9, '\0')); }},
    {"another record", [](const std::string& path) { Files::Write(path, "[1]"); }},
    {"a wrong type", [](const std::string& path) { Files::Write(path, R"({"m_BagData":["Coin",2]})"); }},
    {"nested too deep", [](const std::string& path) { Files::Write(path, std::string(100'000, '[')); }},
    {"a folder in its place",
     [](const std::string& path) {
         // The file has to go first, since a folder cannot be made under a name that is taken.
         Files::Remove(path);
         Files::MakeFolder(path + "/inside");
     }},
    {"unreadable",
     [](const std::string& path) {
         // Once: the file that takes its place reads.
         WorldDisk().beforeStep = [path, isRead = false](std::string_view step, const std::string& at) mutable {
             // The order of the conditions matters: the flag is set only when this very path is
             // read, so reading other files does not use up the single refusal.
             if (step == "read" && at == path && !std::exchange(isRead, true)) {
                 throw DiskError(EACCES, "Cannot open it: Permission denied");
             }
         };
     }},
};

TEST_F(SaveTest, ADamagedArchiveIsKeptAsideAtOnceAndItsChapterGoesBackToTheNewestStateThatReadsWhole) {
    const auto play = [this] {
        // Clearing all three folders gives each kind of damage the same history: one frame saved
        // Coin, and the next saved Wrench together with its key.
        NewWorld();
        Files::RemoveFolder(m_Folder / "files");
        Files::RemoveFolder(m_Folder / "generations");
        Files::RemoveFolder(m_Folder / "damaged");
        Open();
        Data::SaveGetBagData("Coin");
        Step();
        // One action: the wrench is taken, and its key saved.
        Data::SaveGetBagData("Wrench");
        Data::SaveData("WrenchTaken", "1");
        Step();
        // With the world gone the files lie as a closed game leaves them, ready to be damaged.
        m_World.reset();
    };
    // Does the damage after the new world is made and before it opens the chapter, so that the
    // opening meets it and the hook of the unreadable case is in place by then.
    const auto reopen = [this](const std::function<void(const std::string&)>& damage) {
        NewWorld();
        if (damage) damage(PathOf("Mission1Bag"));
        Open();
        const std::optional<SaveNotices::Notice> notice = SaveNotices::Take();
        // Told means exactly one notice, and one about damage: the second Take has to come back
        // empty.
        const bool isTold = notice && SaveNotices::IsDamage(notice->kind) && !SaveNotices::Take();
        // SavingAgain only fills the place when there was no notice, so the kind means something
        // only together with isTold.
        return std::pair(isTold, notice ? notice->kind : SaveNotices::Kind::SavingAgain);
    };
    for (const auto& [way, damage] : kDamages) {
        SCOPED_TRACE(way);
        play();
        const auto [isTold, kind] = reopen(damage);
        EXPECT_TRUE(isTold);
        // Only the bag file was hit, and the newest generation still holds both items and the key.
        EXPECT_EQ(kind, SaveNotices::Kind::DamagedNothingLost);
        EXPECT_EQ(Data::GetArcBagItems(), (List<std::string>{"Coin", "Wrench"}));
        EXPECT_TRUE(DataMgr::IsDo("WrenchTaken"));
        // The copy is there before anything is saved, beside the persistent folder and not in it.
        EXPECT_EQ(Files::ListFolder(m_Folder / "damaged").size(), 1u);
        EXPECT_TRUE(Files::IsFile(m_Folder / "damaged/Mission1Bag.1") ||
                    Files::IsFolder(m_Folder / "damaged/Mission1Bag.1"));
        // The hook of the unreadable case is taken off so that the frame and the second opening
        // run on a disk that works.
        WorldDisk().beforeStep = nullptr;
        Step();
        m_World.reset();
        // Opening once more without new damage must bring no notice, which shows that the repair
        // reached the disk and was not just held in memory.
        EXPECT_FALSE(reopen({}).first);
        EXPECT_EQ(Data::GetArcBagItems().size(), 2u);
    }

    // When the last generation is damaged too, the whole chapter goes back one action, so that the bag and the keys
    // still agree.
    play();
    NewWorld();
    // The list begins with the newest generation. Spoiling it leaves the one before, in which the
    // bag held only Coin and the key was not yet saved.
    Files::Write(m_Folder / ("generations/" + std::to_string(Generations::List().front().number)), "garbage");
    auto [isTold, kind] = reopen([](const std::string& path) { Files::Write(path, ""); });
    EXPECT_TRUE(isTold);
    EXPECT_EQ(kind, SaveNotices::Kind::DamagedWentBack);
    EXPECT_EQ(Data::GetArcBagItems(), (List<std::string>{"Coin"}));
    EXPECT_FALSE(DataMgr::IsDo("WrenchTaken"));
    m_World.reset();

    // With nothing that reads, the chapter starts over, rather than keep keys for items it lost.
    NewWorld();
    Files::RemoveFolder(m_Folder / "generations");
    std::tie(isTold, kind) = reopen([](const std::string& path) { Files::Write(path, ""); });
    EXPECT_TRUE(isTold);
    EXPECT_EQ(kind, SaveNotices::Kind::DamagedStartedOver);
    EXPECT_TRUE(Data::GetArcBagItems().empty());
    EXPECT_FALSE(DataMgr::IsDo("WrenchTaken"));
    // The last play emptied this folder, so the two entries are one copy from each of the two
    // damages since then.
    EXPECT_EQ(Files::ListFolder(m_Folder / "damaged").size(), 2u);
}

TEST_F(SaveTest, AFileReplacedWholeIsTakenAsItIsAndEarlierSavesOfADeletedFolderAreNotUsed) {
    // The two frames leave earlier states with Coin in them, which must not win over the file that
    // is put in place below.
    Data::SaveGetBagData("Coin");
    Step();
    Data::SaveGetBagData("Wrench");
    Step();
    m_World.reset();
    // As a hand or a copied save would: a new file, which reads.
    Files::Replace(PathOf("Mission1Bag"), Crypto::ToBase64(R"({"m_BagData":["Map"]})"));
    Restart();
    EXPECT_FALSE(SaveNotices::Take());
    EXPECT_EQ(Data::GetArcBagItems(), (List<std::string>{"Map"}));
    m_World.reset();

    // The player starts over by deleting the folder; a damaged file later does not bring back the old progress.
    Files::RemoveFolder(m_Folder / "files");
    // Only the folder with the archives was deleted. The generations lie beside it and still hold
    // the old progress.
    NewWorld();
    Open();
    DataMgr::SaveDo("Fresh");
    Step();
    m_World.reset();
    // An emptied archive forces a recovery, which may use the save with Fresh but nothing from
    // before the folder was deleted.
    Files::Write(PathOf("Mission1"), "");
    Restart();
    const std::optional<SaveNotices::Notice> notice = SaveNotices::Take();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->kind, SaveNotices::Kind::DamagedStartedOver) << "this folder's own save reads";
    EXPECT_TRUE(DataMgr::IsDo("Fresh"));
    EXPECT_TRUE(Data::GetArcBagItems().empty());
}

TEST_F(SaveTest, ThePlayerIsToldOnceWhenSavingStopsAndAgainWhenItWorksAgain) {
    // The first frame writes what opening the chapter left to save, and the notices so far are
    // dropped, so that what follows comes from the fault alone.
    Step();
    SaveNotices::Take();
    int refused = 0;
    for (const int cause : {ENOSPC, EROFS}) {
        SCOPED_TRACE(cause);
        WorldDisk().beforeStep = [&](std::string_view step, const std::string&) {
            // The comma keeps the counting and the throw under the one condition, and the count
            // goes up before the throw leaves the hook.
            if (step == "sync") ++refused, throw DiskError(cause, "Cannot sync it");
        };
        // Adding the cause makes every call a real change: on Linux the two codes are 28 and 30,
        // so the gold goes through 35, 36, 37 and 38.
        DataMgr::SetGold(7 + cause);
        Step();
        DataMgr::SetGold(8 + cause);
        Step(200);
        EXPECT_GE(refused, 3);  // tried again without further changes
        const std::optional<SaveNotices::Notice> notice = SaveNotices::Take();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->kind, cause == ENOSPC ? SaveNotices::Kind::DiskFull : SaveNotices::Kind::NotWritable);
        // However many attempts were refused in those frames, the player hears of it once.
        EXPECT_FALSE(SaveNotices::Take());

        WorldDisk().beforeStep = nullptr;
        // No new change is made here: within these frames the pending save has to be tried again
        // by itself and succeed.
        Step(61);
        EXPECT_EQ(SaveNotices::Take()->kind, SaveNotices::Kind::SavingAgain);
        Restart();
        // The later of the two refused values is the one that has to arrive.
        EXPECT_EQ(DataMgr::Gold(), 8 + cause);
        refused = 0;
    }
}

/// Starts the game in a process of its own on the data folder and plays one frame of `tap`, killed before its file
/// step `fatalStep`, counted from the start or, when there is a tap, from the tap. False when it got to the end.
bool RunAndKill(const std::string& folder, int fatalStep, const std::function<void()>& tap = {}) {
    // The kill ends only the child, while the files it leaves behind stay visible to the parent.
    // Callers close their own world first, so that two processes do not have the same folder open.
    const pid_t child = fork();
    if (child == 0) {
        std::optional<World> world(std::in_place);
        const auto kill = [&](std::string_view, const std::string&) {
            // Counts down at each file step: 0 dies before the first step, 3 after three steps are
            // done. SIGKILL cannot be caught, so no destructor gets to tidy up.
            if (fatalStep-- == 0) raise(SIGKILL);
        };
        // What a process has handed to the system outlives its kill, so the syncs can be left out,
        // which makes the many runs faster.
        WorldDisk().sync = false;
        if (!tap) WorldDisk().beforeStep = kill;
        const bool ok = RunGuarded(nullptr, [&] {
            Folders::OpenData(folder);
            StartGameData();
            GameDataManager::GetMissionDatas(1);
            if (tap) {
                // Hooked in only now, so that the steps of opening the data are not counted when a
                // tap is tested.
                WorldDisk().beforeStep = kill;
                tap();
            }
            World::Current().Step(1.f / 60);
        });
        // Leaves without the exit handlers and stream buffers copied from the parent, which would
        // otherwise run and be flushed twice, and keeps the child from going on with the parent's
        // tests.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only a clean end or the intended kill is accepted; an exit code of 1 or another signal means
    // that the child itself failed.
    EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
    return WIFSIGNALED(status);
}

TEST_F(SaveTest, AKillAtAnyFileStepOfATapKeepsAllOfItsWritesOrNone) {
    // One tap: a coin is given away for a key, the key's operation is saved, and the gold is paid.
    const auto tap = [] {
        // The calls touch three archives, the bag, the chapter's keys and the settings, so a kill
        // between two files could split the tap if they were not written as one.
        Data::SaveGetBagData("Key");
        Data::SaveDeleteBagData("Coin");
        Data::SaveData("KeyTaken", "1");
        DataMgr::SetGold(5);
    };
    // Reads everything back in a new world and puts it into one text: each item followed by a
    // space, then the key and the gold, as in "Coin | false 1".
    const auto state = [this] {
        NewWorld();
        Open();
        std::string bag;
        for (const std::string& item : Data::GetArcBagItems()) bag += item + " ";
        const std::string text = fmt::format("{}| {} {}", bag, DataMgr::IsDo("KeyTaken"), DataMgr::Gold());
        m_World.reset();
        return text;
    };
    const std::string before = "Coin | false 1";
    const std::string after = "Key | true 5";
    int undone = 0;
    int kept = 0;
    // Has no upper bound: the loop ends at the first step number that the tap does not reach, so
    // it adapts when the number of file steps changes.
    for (int step = 0;; ++step) {
        NewWorld();
        Files::RemoveFolder(m_Folder / "files");
        Open();
        Data::SaveGetBagData("Coin");
        DataMgr::SetGold(1);
        Step();
        // The world has to be closed before the child opens the same folder.
        m_World.reset();
        const bool wasKilled = RunAndKill(m_Folder.Path(), step, tap);
        // The start that recovers is killed too, later each time, until it gets through.
        for (int recoveryStep = 0; RunAndKill(m_Folder.Path(), recoveryStep);) ++recoveryStep;
        const std::string now = state();
        if (!wasKilled) {
            // A tap that ran to its end has to be there in full; the state before it is no longer
            // accepted.
            EXPECT_EQ(now, after);
            break;
        }
        ASSERT_TRUE(now == before || now == after) << "step " << step << ": " << now;
        // The conditional yields one of the two variables itself, so the increment lands in the
        // right counter.
        ++(now == before ? undone : kept);
    }
    // Both outcomes have to occur. Otherwise the kills did not fall on both sides of the moment
    // from which the tap counts.
    EXPECT_GT(undone, 6);
    EXPECT_GT(kept, 0);
    NewWorld();
}

TEST_F(SaveTest, OnAFullDiskTheItemAndItsKeyAreLostTogether) {
    // Saved while the disk still takes writes, so that there is an earlier state to compare with
    // and to come back to.
    DataMgr::SaveDo("Earlier");
    Step();
    // Joins the names and raw bytes of the data folder, so that an added, missing or altered file
    // changes the text. A file that cannot be read shows as a question mark.
    const auto files = [this] {
        std::string all;
        for (const Files::Entry& entry : Files::ListFolder(PathOf(""))) {
            all += entry.name + "=" + Files::Read(entry.path).value_or("?") + " ";
        }
        return all;
    };
    const std::string before = files();
    // A real refusal by the system: no file may grow past the size of a small bag.
    rlimit normal = {};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Lowers only the soft limit, to 40 bytes. The hard one stays as it was, so the soft one can
    // be raised again below.
    const rlimit full{.rlim_cur = 40, .rlim_max = normal.rlim_max};
    // Passing the limit raises SIGXFSZ, which by default ends the process. Once it is ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Data::SaveGetBagData("Key");
    // The results are kept in variables and checked after the limit is lifted, because it holds
    // for the whole process and so also for a report that the test run writes to a file.
    const bool wasSaved = Data::SaveData("KeyTaken", "1");
    Step();
    const bool isHeld = DataMgr::IsDo("KeyTaken");
    // The old world is closed while the limit still holds, so that it cannot write at its end what
    // it could not write before.
    NewWorld();
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_FALSE(wasSaved);
    // The running game goes on with the key it could not save; only the restart takes it away, and
    // the item with it.
    EXPECT_TRUE(isHeld);
    EXPECT_EQ(files(), before);
    Open();
    EXPECT_TRUE(DataMgr::IsDo("Earlier"));
    EXPECT_FALSE(DataMgr::IsDo("KeyTaken") || Data::HaveBagItem("Key"));
}

TEST_F(SaveTest, StoredTextsReadByTheirRules) {
    // In these cases done needs a whole number above 0, truth holds for every text but 0 and the
    // empty one, and the number falls back to 9 when the text is not a whole number. So -1 is true
    // but not done, and even the word false is true.
    const struct {
        const char* text;
        bool isDone, truth;
        int number;
    } cases[] = {{"15", true, true, 15},  {"0", false, false, 0},    {"-1", false, true, -1},
                 {"1.5", false, true, 9}, {"false", false, true, 9}, {"", false, false, 9}};
    for (const auto& each : cases) {
        DataMgr::SaveString("K", each.text);
        EXPECT_EQ(DataMgr::IsDo("K"), each.isDone) << each.text;
        EXPECT_EQ(DataMgr::GetBool("K"), each.truth) << each.text;
        EXPECT_EQ(DataMgr::GetInt("K", 9), each.number) << each.text;
        // An empty text that was stored is a value, so the default does not replace it.
        EXPECT_EQ(DataMgr::GetString("K", "default"), each.text);
    }
    Data::SaveSetting("NowChapter", "soon");
    Data::SaveSetting("Step", "0");
    // Step holds 0, which GetBool would read as false, yet with false as the second argument this
    // call gives true.
    EXPECT_TRUE(Data::GetSetttingData("Step", false));
    // The chapter set during the review does not outlast it. Afterwards the stored text counts
    // again, and since "soon" is not a number, the chapter is 1.
    DataMgr::SetIsReView(true);
    DataMgr::SetNowChapter(3);
    EXPECT_EQ(DataMgr::NowChapter(), 3);
    DataMgr::SetIsReView(false);
    EXPECT_EQ(DataMgr::NowChapter(), 1);
}

TEST_F(SaveTest, WithoutAChapterNothingIsStoredButAnalyticsHearsEveryKey) {
    // Replaces the world that the fixture opened, because that one already has a chapter.
    NewWorld();
    std::string heard;
    Data::GetHooks().keySaved = Unowned([&](const std::string& key) { heard += key + ";"; });
    StartGameData();
    DataMgr::SetIsGuideOK(true);
    Data::SaveGetBagData("Key");
    EXPECT_FALSE(DataMgr::IsDo("GuideEnd") || Data::SaveDeleteBagData("Key") || Data::GetArcPhoneChatsData());
    Data::GetMissionDatas(1);
    EXPECT_FALSE(Data::SaveData("", "1"));
    // The key is heard although it was not stored, and so is the empty one, whose save was
    // refused: it adds the second semicolon.
    EXPECT_EQ(heard, "GuideEnd;;");
    // The key names a file, so one that leads out of the save folder is refused, and the folder
    // still has its single entry.
    EXPECT_FALSE(FileManager::SaveFile("../escaped", 1));
    EXPECT_EQ(Files::ListFolder(FileManager::savePath()).size(), 1u);
}

TEST_F(SaveTest, ClearingAChapterKeepsOnlyItsItemHints) {
    DataMgr::SaveDo("K");
    Data::SaveGetBagData("Key");
    Data::SaveMailData("E1");
    Data::SaveSense("P1", 2);
    Data::SaveResult("R1001");
    Data::SaveItemTipById("7");
    Data::SaveSetting("CompletedChapter1", "1");
    Data::ClearMissionDatas(1);
    EXPECT_FALSE(Data::HaveBagItem("Key") || Data::HasComplete(1));
    EXPECT_TRUE(DataMgr::IsDo("K")) << "until the chapter is opened again";
    // Two archives are written anew, the keys as an empty record and the clues with nothing but
    // the hint, while the other three files are deleted.
    EXPECT_EQ(JsonOf("Mission1"), R"({"data":{}})");
    EXPECT_EQ(JsonOf("Mission1Clues"),
              R"({"m_ClueData":{},"m_InferenceData":{},"m_ResultData":{},"m_ItemTipsData":["7"]})");
    for (const char* gone : {"Mission1Bag", "Mission1PhoneChats", "Mission1Mail"})
        EXPECT_FALSE(Files::IsFile(PathOf(gone)));

    Data::GetMissionDatas(1);
    EXPECT_FALSE(DataMgr::IsDo("K") || Data::HasMailByName("E1") || Data::GetSumSense() || Data::HaveResult("R1001"));
    EXPECT_TRUE(Data::HasItemTip("7"));

    // Empty records are written in full.
    Data::SaveSensibility("", 3);
    Data::SaveGetBagData("Key");
    // Removing the only item leaves a bag file with an empty list, not a missing file.
    Data::SaveDeleteBagData("Key");
    // The empty name stored no value above, but it still had the whole record written.
    EXPECT_EQ(JsonOf("Mission1PhoneChats"), R"({"m_PhoneChatsData":{},"m_PhoneChatCheckData":{},"m_PhoneParagraph":{},)"
                                            R"("m_SensibilityBranchData":{},"m_SenseBranchData":{}})");
    EXPECT_EQ(JsonOf("Mission1Bag"), R"({"m_BagData":[]})");
}

using StoreTest = WorldTest;

TEST_F(StoreTest, TheSaveTypeChoosesTheBackEnds) {
    SqlMgr::Instance().Init();
    KvDataConfig::fileSavePath() = m_Folder / "kv";
    // The numbers 1, 2 and 4 stand for file, preferences and SQL and add up in pairs, so 5 is file
    // and SQL. The sum 7 reaches nothing, though: the three together are 14, and 10 and 12 repeat
    // two of the pairs.
    const std::pair<int, std::string> cases[] = {{1, "f"},   {2, "p"},   {3, "fp"},   {4, "s"}, {5, "fs"}, {6, "sp"},
                                                 {10, "fp"}, {12, "fs"}, {14, "fsp"}, {7, ""},  {100, ""}};
    for (const auto& [type, expected] : cases) {
        KvDataConfig::saveType() = static_cast<KvDataSaveType>(type);
        // A key for each type keeps the value of one case from being found in the next.
        const std::string key = fmt::format("key{}", type);
        KvData::SetInt(key, 42);
        const std::string reached = std::string(Files::IsFile(m_Folder / "kv/" + key) ? "f" : "") +
                                    (SqlMgr::Instance().HasKey(key) ? "s" : "") + (Preferences::HasKey(key) ? "p" : "");
        EXPECT_EQ(reached, expected) << type;
        EXPECT_EQ(KvData::GetInt(key, -1), expected.empty() ? -1 : 42) << type;
    }

    // Under type 2, key2 went to the preferences alone, so the file back end has nothing to give
    // for it.
    KvDataConfig::saveType() = KvDataSaveType::File | KvDataSaveType::Preferences;
    EXPECT_EQ(KvData::GetInt("key2"), 42) << "a later back end answers for a missing file";
    // The file back end uses the key as a file name, so one with a folder in it is refused with an
    // error.
    KvData::SetString("../escaped", "x");
    EXPECT_TRUE(TakeError("not a plain file name"));
    EXPECT_FALSE(Files::IsFile(m_Folder / "escaped"));
}

TEST_F(StoreTest, SqlValuesKeepTheirLatestTypeWhateverTheKeyHolds) {
    // The quote, the bracket and the comment sign would break a statement that had the text pasted
    // in, so reading it back unchanged shows that it is handled as data.
    const std::string hostile = "x'); drop table data; --";
    SqlMgr& sql = SqlMgr::Instance();
    sql.Init();
    sql.SetString(hostile, hostile);
    sql.SetFloat("float", 0.1f);
    // This is 2^53 + 1, the first whole number that a double cannot hold, so a detour through
    // floating point would change it.
    sql.SetLong("long", 9'007'199'254'740'993);
    sql.SetInt("changed", 1);
    sql.SetString("changed", "text");
    sql.SetInt("gone", 1);
    sql.DeleteValue("gone");
    // Clear leaves the stored rows in the file, since they are read back below. It has to come
    // before the file is moved.
    sql.Clear();

    // The file comes back as the seed of a first run.
    Files::Rename(m_Folder / "files/quenby/db/data.db", m_Folder / "files/quenby/quenby.db");
    sql.Init();
    EXPECT_EQ(sql.GetString(hostile), hostile);
    EXPECT_EQ(sql.GetFloat("float"), 0.1f);
    EXPECT_EQ(sql.GetLong("long"), 9'007'199'254'740'993);
    // A value answers only to the type it was last stored with, so the long read as an int gives
    // the default.
    EXPECT_EQ(sql.GetInt("long", -1), -1);
    EXPECT_EQ(sql.GetString("changed"), "text");
    EXPECT_FALSE(sql.HasKey("gone"));
    sql.SetInt("later", 2);
    sql.Init();
    EXPECT_EQ(sql.GetInt("later"), 2) << "the seed is used only once";
    EXPECT_FALSE(Core::SqlData().SQL_Select("key from data; --"));

    // Another reader of the file sees one row a key, of the type last stored.
    sql.Clear();
    const std::string rows =
        RunCommand(fmt::format("sqlite3 '{}' 'select key, valueType, valueString from data order by key'",
                               m_Folder / "files/quenby/db/data.db"))
            .output;
    // The second column is the type: 1 for text, 2 for int, 3 for long and 4 for float. Only text
    // fills valueString. The key changed has a single row, as text, although it began as an int,
    // and gone has none.
    EXPECT_EQ(rows, "changed|1|text\nfloat|4|\nlater|2|\nlong|3|\n" + hostile + "|1|" + hostile + "\n");
}

TEST_F(StoreTest, ADamagedDatabaseStillAnswersFromMemory) {
    // These bytes lack the header of an SQLite file, so statements on it fail and are logged,
    // while the value set below is still found.
    Files::Replace(m_Folder / "files/quenby/db/data.db", std::string(4096, 'x'), WorldDisk());
    SqlMgr::Instance().Init();
    SqlMgr::Instance().SetInt("key", 3);
    EXPECT_EQ(SqlMgr::Instance().GetInt("key"), 3);
    EXPECT_GT(CountLines("SqlData ExecuteNonQuery"), 0);
}

TEST_F(StoreTest, FoldersAreCopiedAndEmptiedButDownloadedContentIsSpared) {
    // Of these only the file below Android/res may outlive the deletion; the one directly in
    // Android goes with the rest.
    for (const char* name : {"top", "a/b/deep", "Android/res/kept", "Android/other"}) {
        ASSERT_TRUE(FileUtil::WriteFile(name, "\xEF\xBB\xBFtext"));
    }
    EXPECT_FALSE(FileUtil::WriteFileByPath("no-folder", "x"));
    FileUtil::CopyFolder(Folders::Persistent(), m_Folder / "copy");
    FileUtil::DeleteDirectory(Folders::Persistent());

    // The byte order mark written in front is not part of the text that is read back.
    EXPECT_EQ(FileUtil::ReadFileByPath(m_Folder / "copy/a/b/deep"), "text");
    EXPECT_EQ(FileUtil::ReadFile("Android/res/kept"), "text");
    EXPECT_EQ(FileUtil::ReadFile("Android/other"), "");
    EXPECT_EQ(Files::ListFolder(Folders::Persistent()).size(), 1u);
    // The false forbids overwriting, and the target exists from the copy above, so this throws.
    EXPECT_THROW(FileUtil::CopyFile(m_Folder / "copy/top", m_Folder / "copy/a/b/deep", false), Error);
}

}  // namespace
}  // namespace Quenby
