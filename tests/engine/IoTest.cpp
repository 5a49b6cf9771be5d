/*
 * Checks what the engine keeps on disk and what it does on worker threads: the journal and its
 * generations, preferences, ciphers, XML and the dispatcher. The journal tests kill a child
 * process, or fail the disk, before one file step after another, and then look at the files. A
 * frame's changes must be found complete or not at all. Changes go through Journal and are
 * committed by Step, while Files reads and writes the disk directly. NewWorld stands for a restart
 * on the same folder.
 */
#include <malloc.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/Error.h"
#include "engine/io/Crypto.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Generations.h"
#include "engine/io/Journal.h"
#include "engine/io/Preferences.h"
#include "engine/io/Xml.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using namespace std::chrono_literals;

/// One frame that replaces two files (one of them twice), adds one and removes one.
class JournalTest : public WorldTest {
protected:
    // Contents of a, b, c and d in that order, with "-" for a file that does not exist. Afterwards
    // "a" has its second rewrite, "c" is new and "d" is gone.
    static constexpr const char* kBefore = "a0 b0 - d0 ";
    static constexpr const char* kAfter = "a2 b1 c1 - ";

    std::string PathOf(std::string_view name) const { return m_Folder / "files/saves/" + std::string(name); }

    // Reads past the journal, so changes that are still pending do not show.
    std::string OnDisk() const {
        std::string state;
        for (const char* name : {"a", "b", "c", "d"}) state += Files::Read(PathOf(name)).value_or("-") + " ";
        return state;
    }

    void StartAfresh() {
        // Comes first so that whatever the last round still owed is settled before the files are
        // laid out. A leftover journal could otherwise be applied over them.
        NewWorld();
        Files::RemoveFolder(PathOf(""));
        for (const std::string name : {"a", "b", "d"}) Files::Replace(PathOf(name), name + "0", WorldDisk());
    }

    /// Goes on after a failed write, as the game does.
    void PlayFrame() {
        const std::pair<const char*, const char*> changes[] = {
            {"a", "a1"}, {"b", "b1"}, {"c", "c1"}, {"d", nullptr}, {"a", "a2"}};
        for (const auto& [name, bytes] : changes) {
            try {
                // A null pointer stands for removal. A change that throws does not keep the later
                // ones from being made.
                bytes ? Journal::Replace(PathOf(name), bytes) : Journal::Remove(PathOf(name));
            } catch (const Error&) {
            }
        }
        Step();
    }

    /// Starts a run in another process, killed before its file step `fatalStep`. False when it got to the end.
    bool RunAndKill(int fatalStep, const std::function<void()>& run) {
        // The world must be gone before the fork: the child gets a copy of the calling thread
        // alone, without any workers, and has to open the data folder itself, which a second
        // running game may not do.
        m_World.reset();
        const pid_t child = fork();
        if (child == 0) {
            m_World.emplace();
            // Counts down in the child: with fatalStep 2, two steps run and the kill comes before
            // the third. SIGKILL cannot be caught, so nothing gets tidied up. What was already
            // written stays with the kernel, which is why the test can do without syncing.
            WorldDisk() = {.sync = false, .beforeStep = [&](std::string_view, const std::string&) {
                               if (fatalStep-- == 0) raise(SIGKILL);
                           }};
            // _exit leaves without running the destructors and exit handlers that the child copied
            // from the test process.
            _exit(RunGuarded(nullptr,
                             [&] {
                                 // Opened with the counter already in place, so the file steps of
                                 // recovery count too. With an empty run, recovery alone gets
                                 // killed.
                                 Folders::OpenData(m_Folder.Path());
                                 run();
                             })
                      ? 0
                      : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // An error in the child exits with 1, and a crash ends in another signal; both fail here
        // instead of passing for a kill.
        EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
        return WIFSIGNALED(status);
    }
};

TEST_F(JournalTest, AKillAtAnyStepLeavesAllOfTheFrameOrNone) {
    int undone = 0;
    int kept = 0;
    for (int step = 0;; ++step) {
        StartAfresh();
        // Each round kills one step later, until a run is short enough to finish. The number of
        // file steps need not be known, and new ones are covered without a change here.
        const bool wasKilled = RunAndKill(step, [this] { PlayFrame(); });
        // The recovery is killed too, later each time, until it gets through.
        for (int recoveryStep = 0; RunAndKill(recoveryStep, [] {});) ++recoveryStep;
        if (!wasKilled) break;
        ASSERT_TRUE(OnDisk() == kBefore || OnDisk() == kAfter) << "step " << step << ": " << OnDisk();
        // Kills before the commit takes hold leave the old files, later ones the new. The counts
        // checked at the end show that the loop reached both sides.
        ++(OnDisk() == kBefore ? undone : kept);
        EXPECT_TRUE(Files::ListFolder(m_Folder / "journal").empty());
    }
    EXPECT_EQ(OnDisk(), kAfter);
    EXPECT_GT(undone, 10);
    EXPECT_GT(kept, 0);
}

TEST_F(JournalTest, ADiskThatFillsAtAnyStepLeavesAllOfTheFrameOrNone) {
    for (int room = 0;; ++room) {
        StartAfresh();
        // Number of file steps the disk still accepts. With room for 3, the fourth step and those
        // after it fail, and `left` drops below zero; that it is still zero or more marks the
        // round in which nothing was refused.
        int left = room;
        // A full disk still reads.
        WorldDisk().beforeStep = [&](std::string_view step, const std::string&) {
            if (step != "read" && left-- <= 0) Fail("No space left on device");
        };
        PlayFrame();
        // The commit may have failed, but reading through the journal still gives the game its own
        // latest bytes.
        EXPECT_EQ(Journal::Read(PathOf("c")), "c1") << "the game goes on with what it wrote";
        NewWorld();
        // The result is ignored, because the last round has no error to take.
        TakeError("No space left");
        ASSERT_TRUE(OnDisk() == kBefore || OnDisk() == kAfter) << "step " << room << ": " << OnDisk();
        if (left >= 0) break;
    }
    EXPECT_EQ(OnDisk(), kAfter);
}

TEST_F(JournalTest, AFailedWriteIsMadeGoodByTheNextFrameThatSaves) {
    StartAfresh();
    WorldDisk().beforeStep = [this](std::string_view step, const std::string& path) {
        // Fails the moment one file is put in place, after the frame as a whole has been recorded.
        // So "b" is left behind while its new bytes are still owed.
        if (step == "rename" && path == PathOf("b")) Fail("No space left on device");
    };
    PlayFrame();
    EXPECT_EQ(Files::Read(PathOf("b")), "b0");
    EXPECT_EQ(CountLines("not saved yet"), 1);

    WorldDisk().beforeStep = nullptr;
    // An unrelated change is enough: the frame that saves it also finishes "b".
    Journal::Replace(PathOf("other"), "x");
    Step();
    EXPECT_EQ(OnDisk(), kAfter);
    EXPECT_TRUE(Files::ListFolder(m_Folder / "journal").empty());
    EXPECT_THROW(Journal::Replace(m_Folder / "../outside", "x"), Error);
}

TEST_F(JournalTest, AFileIsWrittenOnceAFrameHoweverOftenItChangesAndAFailureShowsAtOnce) {
    StartAfresh();
    int renames = 0;
    WorldDisk().beforeStep = [&](std::string_view step, const std::string& path) {
        renames += step == "rename" && path == PathOf("a");
    };
    // The middle text is longer than the last, so bytes left over from it would show in the
    // result.
    for (const char* bytes : {"a1", "a-longer-than-the-last", "a3"}) Journal::Replace(PathOf("a"), bytes);
    EXPECT_EQ(Files::Read(PathOf("a")), "a0") << "the disk keeps the last commit until the frame ends";
    EXPECT_EQ(Journal::Read(PathOf("a")), "a3");
    Step();
    EXPECT_EQ(Files::Read(PathOf("a")), "a3");
    EXPECT_EQ(renames, 1);
    EXPECT_TRUE(Files::ListFolder(m_Folder / "journal").empty());

    WorldDisk().beforeStep = [](std::string_view step, const std::string&) {
        if (step == "write") Fail("No space left on device");
    };
    // The bytes are written during the call, not at the end of the frame, so the caller learns of
    // a full disk while it can still react.
    EXPECT_THROW(Journal::Replace(PathOf("a"), "a4"), Error);
    WorldDisk().beforeStep = nullptr;
    Step();
    EXPECT_EQ(Files::Read(PathOf("a")), "a4") << "a failed change stays owed";
}

/// Commits that each change some of five files, and what each commit left on the disk, by generation number.
class GenerationsTest : public JournalTest {
protected:
    static constexpr const char* kNames[] = {"a", "b", "c", "d", "e"};

    std::string State() const {
        std::string state;
        for (const char* name : kNames) state += Files::Read(PathOf(name)).value_or("-") + " ";
        return state;
    }

    std::string StateIn(const Generations::Generation& generation) const {
        std::string state;
        for (const char* name : kNames) state += Generations::Read(generation, PathOf(name)).value_or("-") + " ";
        return state;
    }

    /// Commit `n` rewrites a file or two, and now and then removes one.
    void Commit(int n) {
        // The number is part of the contents, so no two commits write the same bytes. Commit 9,
        // for example, rewrites "e" and "b" and removes "d". Commit 1 removes "a", which need not
        // exist.
        Journal::Replace(PathOf(kNames[n % 5]), fmt::format("{}{}", kNames[n % 5], n));
        if (n % 3 == 0) Journal::Replace(PathOf(kNames[(n + 2) % 5]), fmt::format("{}{}", kNames[(n + 2) % 5], n));
        if (n % 4 == 1) Journal::Remove(PathOf(kNames[(n + 4) % 5]));
        Step();
    }

    /// Every listed generation reads as its commit left the files, the newest as they are now.
    void ExpectEachReadsAsItsCommit(const std::map<long, std::string>& states) {
        const std::vector<Generations::Generation> generations = Generations::List();
        ASSERT_FALSE(generations.empty());
        EXPECT_EQ(StateIn(generations.front()), State());
        for (const Generations::Generation& generation : generations) {
            ASSERT_TRUE(states.contains(generation.number)) << generation.number;
            EXPECT_EQ(StateIn(generation), states.at(generation.number)) << "generation " << generation.number;
        }
    }
};

TEST_F(GenerationsTest, EachKeptGenerationReadsAsItsCommitLeftTheFilesAndFewAreKept) {
    std::map<long, std::string> states;
    std::size_t most = 0;
    for (int n = 1; n <= 30; ++n) {
        Commit(n);
        const std::vector<Generations::Generation> generations = Generations::List();
        // Recorded under the number the engine gave, right after the commit, while the files are
        // as it left them.
        states[generations.front().number] = State();
        ExpectEachReadsAsItsCommit(states);
        EXPECT_GE(generations.size(), std::min<std::size_t>(n, 3));
        // Counts files in the folder rather than listed generations, so ones that were folded but
        // never deleted would show.
        most = std::max(most, Files::ListFolder(m_Folder / "generations").size());
    }
    EXPECT_LE(most, 9u) << "older generations are folded away";
    EXPECT_GT(Generations::List().back().number, 10) << "the oldest are folded away";

    // After a restart, read from the disk alone.
    NewWorld();
    ExpectEachReadsAsItsCommit(states);

    // A damaged generation is refused, and the ones before it still read.
    const std::vector<Generations::Generation> generations = Generations::List();
    // A generation is stored in a file named after its number. Once the newest is spoilt, List
    // must start with the one before it.
    Files::Write(m_Folder / ("generations/" + std::to_string(generations.front().number)), "garbage");
    EXPECT_THROW(Generations::Read(generations.front(), PathOf("a")), Error);
    EXPECT_EQ(StateIn(Generations::List().front()), states.at(generations[1].number));
}

TEST_F(GenerationsTest, AKillAtAnyStepOfACommitThatFoldsLeavesGenerationsThatReadAsTheirCommits) {
    std::map<long, std::string> settled;
    const auto commitUpTo = [&](int last) {
        StartAfresh();
        Files::RemoveFolder(m_Folder / "generations");
        settled.clear();
        for (int n = 1; n <= last; ++n) {
            Commit(n);
            settled[Generations::List().front().number] = State();
        }
    };
    // The first commit that folds the oldest generations into a new base.
    commitUpTo(1);
    // Finds the first commit after which generation 1 is no longer listed. The loop below stops
    // one short of it each time and runs that commit in the child.
    int folding = 1;
    while (Generations::List().back().number == 1) Commit(++folding);
    for (int step = 0;; ++step) {
        commitUpTo(folding - 1);
        const std::string before = State();
        const long last = Generations::List().front().number;
        const bool wasKilled = RunAndKill(step, [&] { Commit(folding); });
        for (int recoveryStep = 0; RunAndKill(recoveryStep, [] {});) ++recoveryStep;
        NewWorld();
        // The commit changes the files, so a different state means that it took hold, as number
        // last + 1. If it did not, that number stays out of `settled`, and a half-made generation
        // in the list would fail the check.
        if (State() != before) settled[last + 1] = State();
        SCOPED_TRACE(step);
        ExpectEachReadsAsItsCommit(settled);
        // Stands after the checks, so the run that was not killed is checked as well.
        if (!wasKilled) break;
    }
}

using IoTest = WorldTest;

TEST_F(IoTest, ASecondGameOnTheFolderIsRefused) {
    // The child begins as a copy of this process. Opening another folder first makes its attempt
    // on m_Folder that of a second game, while the parent still holds it. It reports through its
    // exit code, and removes its folder by hand because _exit skips destructors.
    EXPECT_EXIT(
        {
            TempFolder other;
            Folders::OpenData(other.Path());
            RunGuarded(nullptr, [&] { Folders::OpenData(m_Folder.Path()); });
            const bool wasRefused = TakeError("already running");
            Files::RemoveFolder(other.Path());
            _exit(wasRefused ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(IoTest, PreferencesSurviveARestartAndOnlyTheirOwnerReadsThem) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "林娜");
    Preferences::SetString("gone", "x");
    Preferences::DeleteKey("gone");
    Step();
    struct stat file = {};
    ASSERT_EQ(stat((m_Folder / "preferences.json").c_str(), &file), 0);
    // Read and write for the owner, nothing for the group or others.
    EXPECT_EQ(file.st_mode & 0777, 0600u);

    NewWorld();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "林娜");
    // The stored value is a text, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(IoTest, DamagedPreferencesAreSetAside) {
    // Cut off in the middle of a string, as a half-written file would be.
    Files::Replace(m_Folder / "preferences.json", "{\"name\": \"secret", WorldDisk());
    NewWorld();
    EXPECT_FALSE(Preferences::HasKey("name"));
    Preferences::SetInt("fresh", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(m_Folder / "damaged/preferences.json.1"), "{\"name\": \"secret");
    EXPECT_EQ(CountLines("damaged/preferences.json.1"), 1);
    // The log names the damaged file but must not quote it, since preferences can hold private
    // text.
    EXPECT_EQ(CountLines("secret"), 0);
}

TEST(CryptoTest, MatchesThePublishedVectors) {
    using namespace Crypto;
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The lengths cover the padding cases: nothing, one byte with two signs, two bytes with one,
    // and a multiple of three with none. Decoding also accepts a line break at the end.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), bytes);
    }

    const std::string key = FromHex("000102030405060708090A0B0C0D0E0F");
    const std::string block = FromHex("00112233445566778899aabbccddeeff");
    // Compares the start alone, because the input is a whole block and padding adds another one
    // behind it. Decrypting has to strip that again.
    EXPECT_TRUE(ToHex(EncryptAesEcb(block, key)).starts_with("69c4e0d86a7b0430d8cdb78070b4c55a"));
    EXPECT_EQ(DecryptAesEcb(EncryptAesEcb(block, key), key), block);
    EXPECT_EQ(DecryptAesCbc(EncryptAesCbc("text", key, block), key, block), "text");

    const std::string zeros(16, '\0');
    const std::string nonce(kGcmNonceSize, '\0');
    std::string sealed = EncryptAesGcm(zeros, zeros, nonce);
    // The sealed text is as long as the plain text plus 16 bytes of tag at the end.
    EXPECT_EQ(ToHex(sealed), "0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf");
    EXPECT_EQ(DecryptAesGcm(sealed, zeros, nonce), zeros);
    // One flipped bit in the encrypted part no longer fits the tag, so decryption must throw
    // rather than return altered text.
    sealed[0] ^= 1;
    EXPECT_THROW(DecryptAesGcm(sealed, zeros, nonce), Error);
}

TEST(CryptoTest, RefusesMalformedInput) {
    // In order: padding missing, too much of it, padding in the middle, two kinds of foreign
    // characters, and padding at the front.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----", "=Zm9"}) {
        EXPECT_THROW(Crypto::FromBase64(text), Error) << text;
    }
    EXPECT_THROW(Crypto::FromHex("abc"), Error);
    EXPECT_THROW(Crypto::FromHex("zz"), Error);
    EXPECT_THROW(Crypto::EncryptAesEcb("text", "short key"), Error);
    // Five bytes cannot even hold the tag, which has to be noticed before the length is
    // subtracted.
    EXPECT_THROW(Crypto::DecryptAesGcm("short", std::string(16, 'k'), std::string(12, 'n')), Error);
}

TEST(XmlTest, ReadsAReplyAndRefusesTheRest) {
    const XmlElement root = ParseXml("<?xml version='1.0'?><root><s>o</s><t>17<b>&amp;</b>9</t></root>");
    EXPECT_EQ(root.name, "root");
    // The text of an element includes that of its children, in order and with entities decoded:
    // 17, & and 9.
    EXPECT_EQ(root.Child("t")->text, "17&9");
    EXPECT_EQ(root.Child("u"), nullptr);

    std::string deep;
    // A thousand levels are well formed, but a parser that calls itself for each one could run out
    // of stack, so there has to be a limit.
    for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep})
        EXPECT_THROW(ParseXml(text), Error);
}

TEST_F(IoTest, OnAVirtualClockJobsEndInTheNextFrameInOrderOnAtMostEightWorkers) {
    constexpr int kJobs = 20;
    std::atomic<int> running = 0;
    std::atomic<bool> wasCrowded = false;
    std::vector<int> results;
    for (int i = 0; i < kJobs; ++i) {
        const auto work = [&, i](const CancelFlag&) {
            if (++running > Dispatcher::kWorkers) wasCrowded = true;
            // The first job sleeps 20 ms and the last 1 ms, so they tend to finish out of order.
            // The sorted results then show that answers follow the order of starting.
            std::this_thread::sleep_for(1ms * (kJobs - i));
            --running;
            return i;
        };
        Dispatcher::Compute<int>(work, Unowned([&](int result) { results.push_back(result); }));
    }
    // Answers arrive on the main thread during Step, so the vector needs no lock. That one Step
    // waits for the jobs also keeps these locals alive for as long as the workers use them.
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_EQ(results.size(), std::size_t{kJobs});
    EXPECT_TRUE(std::ranges::is_sorted(results));
    EXPECT_FALSE(wasCrowded);
}

TEST_F(IoTest, AFailedJobStillAnswersAndACancelledOneDoesNot) {
    std::string calls;
    Dispatcher::Run([](const CancelFlag&) { Fail("broken"); }, Unowned([&] {
                        calls += "failed ";
                        // Queued while the frame's answers are being handed out, so it waits for
                        // the next frame.
                        Dispatcher::QueueOnMainThread(Unowned([&] { calls += "queued"; }));
                    }));
    // Cancelled before the frame ends. The work itself may still run, but its answer must not
    // come.
    Dispatcher::Run([](const CancelFlag&) {}, Unowned([&] { calls += "cancelled "; })).Cancel();
    Step();
    EXPECT_EQ(calls, "failed ");
    EXPECT_TRUE(TakeError("broken"));
    Step();
    EXPECT_EQ(calls, "failed queued");
}

/// The heaps that the allocator keeps, from its own account.
int AllocatorHeaps() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* account = open_memstream(&text, &size);
    malloc_info(0, account);
    // The buffer and its size can be relied on once the stream is closed, and the buffer is then
    // ours to free.
    std::fclose(account);
    const std::string report(text, size);
    std::free(text);
    int heaps = 0;
    for (std::size_t at = report.find("<heap nr="); at != report.npos; at = report.find("<heap nr=", at + 1)) ++heaps;
    return heaps;
}

TEST_F(IoTest, WorkersOfManyWorldsShareAFewHeaps) {
    // Each world's workers are new threads; each keeps some memory and frees more, as decoding does.
    for (int round = 0; round < 4; ++round) {
        for (int job = 0; job < Dispatcher::kWorkers; ++job) {
            Dispatcher::Run(
                [](const CancelFlag&) {
                    std::vector<std::vector<char>> scraps(64, std::vector<char>(4096, 'x'));
                    scraps.resize(1);
                    // Keeps each worker busy long enough for the others to take a job as well, so
                    // that the threads allocate side by side.
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                },
                {});
        }
        Dispatcher::SetWaitsForLocalWork(true);
        Step();
        NewWorld();
    }
    // An allocator left to itself may open a heap for each new thread, and four rounds of workers
    // would add up. The count must stay within the cap set by the dispatcher.
    EXPECT_LE(AllocatorHeaps(), Dispatcher::kArenas);
}

TEST_F(IoTest, TheWorldEndsAlthoughNetworkWorkIsStuck) {
    // Shared with the job, because the stuck worker may outlive this test and still look at the
    // number. 0 is waiting to start, 1 is stuck, 2 is let go.
    const auto stage = std::make_shared<std::atomic<int>>(0);
    const auto stuck = [stage](const CancelFlag&) {
        *stage = 1;
        stage->notify_all();
        stage->wait(1);
    };
    Dispatcher::Run(
        stuck, [] { ADD_FAILURE(); }, Dispatcher::Reach::Network);
    // Waits until the job has really begun; one that had not started would prove nothing about a
    // stuck worker.
    stage->wait(0);
    // Returns although the job is still running, because a frame does not wait for network work.
    Step();
    EXPECT_EQ(Dispatcher::JobsInFlight(), 1);
    NewWorld();
    *stage = 2;
    stage->notify_all();
    // The worker finishes only now, after its world has ended, so its answer must not reach the
    // new one.
    Step();
}

}  // namespace
}  // namespace Quenby
