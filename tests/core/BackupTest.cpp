/*
 * Checks zipping and unzipping, partly against the system's zip, unzip and zipinfo programs, and
 * then the game's backups from making to restoring. Jobs report back during a Step, so a test
 * starts them, steps once and then looks at the results. Folder contents are compared as one
 * string of names and bytes, which shows missing, extra and altered files alike. The backup test
 * starts the game twice over the same folder, so the second start reads what the restore left
 * there.
 */
#include <cstdlib>

#include "core/lib/CoreHooks.h"
#include "core/lib/ZipHelper.h"
#include "core/save/ArchiveUtil.h"
#include "core/save/DataMgr.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "engine/time/Time.h"
#include "host/desktop/DesktopHost.h"
#include "support/GameTables.h"
#include "support/Process.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using Q_SDK::ZipHelper;

int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    // The search resumes one character on, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class BackupTest : public WorldTest {
protected:
    void Put(const std::string& name, std::string_view bytes) const {
        Files::Replace(m_Folder / name, bytes, WorldDisk());
    }

    /// "name=bytes " for every file below a folder.
    std::string Tree(const std::string& folder, const std::string& inner = {}) const {
        std::string tree;
        // A folder that does not exist gives the same empty string as an empty one, so a failed
        // unpacking may leave either.
        if (!Files::IsFolder(m_Folder / folder)) return tree;
        for (const Files::Entry& entry : Files::ListFolder(m_Folder / Files::Join(folder, inner))) {
            const std::string name = Files::Join(inner, entry.name);
            // The folder stays fixed while the inner path grows with each level, so names come out
            // relative to the folder, such as "x/deep".
            tree += entry.isFolder ? Tree(folder, name) : fmt::format("{}={} ", name, *Files::Read(entry.path));
        }
        return tree;
    }

    bool Unpack(std::string_view zipBytes, const std::string& filter = {}) {
        Put("in.zip", zipBytes);
        // Files from an earlier archive would otherwise show up in the next Tree.
        Files::RemoveFolder(m_Folder / "out");
        std::optional<bool> result;
        ZipHelper::AsyncUnZip(m_Folder / "in.zip", m_Folder / "out",
                              Unowned([&](bool ok, const std::string&) { result = ok; }), filter);
        Step();
        // Throws if the job has not reported within the one Step. The callback writes to a local
        // variable, so it must not come later than this.
        return result.value();
    }

    DesktopHost& StartGame() {
        NewWorld();
        const auto host = std::make_shared<DesktopHost>(DesktopHost::Options{});
        // The host must be in place before the game's data starts.
        Host::Install(host);
        StartGameData();
        Step();
        // The local pointer ends here, so the reference relies on the installed host. Do not use
        // it after the next StartGame.
        return *host;
    }
};

TEST_F(BackupTest, JobsRunSideBySideAndTheUnzipProgramReadsTheirArchives) {
    // Each file's content is its own path, so a mix-up between files shows in the result.
    for (const char* name : {"a/top", "a/x/deep", "a/x/cache/skipped", "a/.DS_Store", "b/other"}) Put(name, name);
    Files::MakeFolder(m_Folder / "empty");
    std::string results;
    const auto note = [&](char job) { return Unowned([&results, job](bool ok) { results += ok ? job : '-'; }); };
    // An empty target puts the archive beside the folder under its name, here a.zip, and the
    // trailing slash makes no difference. Folders called "cache" are left out.
    ZipHelper::AsyncZip(m_Folder / "a/", "", note('a'), {"cache"});
    ZipHelper::AsyncZip(m_Folder / "absent", "", note('x'));
    ZipHelper::AsyncZip(m_Folder / "b", m_Folder / "second.zip", note('b'));
    ZipHelper::AsyncZip(m_Folder / "empty", "", note('e'));
    Step();
    // One mark per job, in the order they were started. The absent folder fails without disturbing
    // the others, and an empty folder is no failure.
    EXPECT_EQ(results, "a-be");

    ASSERT_EQ(std::system(fmt::format("unzip -q '{0}/a.zip' -d '{0}/unzipped'", m_Folder.Path()).c_str()), 0);
    // A file an entry, deflated at the highest level, and no entries for folders.
    const std::string listing = RunCommand(fmt::format("zipinfo '{}/a.zip'", m_Folder.Path())).output;
    EXPECT_EQ(RunCommand(fmt::format("zipinfo -1 '{}/a.zip'", m_Folder.Path())).output, "top\nx/deep\n");
    EXPECT_EQ(CountOf(listing, " defX "), 2) << listing;
    EXPECT_EQ(Tree("unzipped"), "top=a/top x/deep=a/x/deep ");
    EXPECT_TRUE(Unpack(*Files::Read(m_Folder / "second.zip")));
    EXPECT_EQ(Tree("out"), "other=b/other ");
    EXPECT_TRUE(Unpack(*Files::Read(m_Folder / "empty.zip")));

    // And what the zip program makes, stored or deflated, is unpacked.
    for (const char* level : {"-0", "-9"}) {
        // Level -0 stores and -9 deflates. The program packs everything, so the files that the
        // game's own zipping skips are deleted again to allow the same comparison.
        ASSERT_EQ(std::system(fmt::format("cd '{0}/a' && zip -q -r {1} '{0}/made.zip' . && zip -q -d '{0}/made.zip' "
                                          "'x/cache/*' .DS_Store",
                                          m_Folder.Path(), level)
                                  .c_str()),
                  0);
        EXPECT_TRUE(Unpack(*Files::Read(m_Folder / "made.zip"))) << level;
        EXPECT_EQ(Tree("out"), "top=a/top x/deep=a/x/deep ") << level;
        // The zip program adds to an archive that exists, so the next level must start without
        // one.
        Files::Remove(m_Folder / "made.zip");
    }
}

TEST_F(BackupTest, UnpackingSkipsLitterAndHonoursTheFilter) {
    const std::string zip =
        MakeZip({{"__MACOSX/a", "1"}, {"d/.DS_Store", "2"}, {"old.zip", "3"}, {"d/Android", "4"}, {"e", "5"}});
    EXPECT_TRUE(Unpack(zip));
    // Three entries are litter: the __MACOSX folder, .DS_Store and the nested zip. A file named
    // Android is written as ZipAndroid.
    EXPECT_EQ(Tree("out"), "d/ZipAndroid=4 e=5 ");
    EXPECT_TRUE(Unpack(zip, "d/"));
    EXPECT_EQ(Tree("out"), "d/ZipAndroid=4 ");

    // Of two entries with one path, the first is unpacked.
    std::string twice = MakeZip({{"dup1", "first"}, {"dup2", "second"}});
    // The archive is built with two names and then patched. A zip holds each name beside the data
    // and again in its directory, so all occurrences change; the length stays the same, which
    // keeps the offsets valid.
    for (std::size_t at = twice.find("dup2"); at != twice.npos; at = twice.find("dup2", at)) twice[at + 3] = '1';
    EXPECT_TRUE(Unpack(twice));
    EXPECT_EQ(Tree("out"), "dup1=first ");
}

TEST_F(BackupTest, AnEscapingOrDamagedArchiveFailsAndWritesNothing) {
    std::vector<std::string> archives;
    // Three ways out of the folder: straight up, up through a subfolder, and an absolute path. The
    // good entry comes first, so an unpacker that checks only as it goes would already have
    // written it.
    for (const std::string& path : {std::string("../escaped"), std::string("a/../../escaped"), m_Folder / "escaped"}) {
        archives.push_back(MakeZip({{"good", "1"}, {path, "2"}}));
    }
    // Entries that the disk cannot hold, which would otherwise fail halfway through.
    archives.push_back(MakeZip({{"good", "1"}, {std::string(250, 'n'), "2"}}));
    archives.push_back(MakeZip({{"good", "1"}, {"d/" + std::string(256, 'n') + "/f", "2"}}));
    // Here "a" would have to be a file and a folder at once. The next two archives bring the same
    // clash in the opposite order and with an explicit folder entry.
    archives.push_back(MakeZip({{"good", "1"}, {"a", "2"}, {"a/b", "3"}}));
    archives.push_back(MakeZip({{"good", "1"}, {"a/b/c", "2"}, {"a/b", "3"}}));
    archives.push_back(MakeZip({{"good", "1"}, {"a", "2"}, {"a/", ""}}));
    std::string altered = MakeZip({{"good", "1"}, {"bad", "0123456789"}});
    // Half the archive lacks the directory at its end. The copy is taken before the bit below is
    // flipped, so each archive is damaged in one way only.
    archives.push_back(altered.substr(0, altered.size() / 2));
    altered[altered.find("bad") + 5] ^= 1;
    archives.push_back(altered);

    for (std::size_t i = 0; i < archives.size(); ++i) {
        const std::string& zip = archives[i];
        SCOPED_TRACE(i);
        EXPECT_FALSE(Unpack(zip));
        EXPECT_TRUE(TakeError("===解压错误:"));
        EXPECT_EQ(Tree("out"), "");
        EXPECT_FALSE(Files::IsFile(m_Folder / "escaped"));
    }
}

TEST_F(BackupTest, ABackupIsMadeListedRestoredAndDeleted) {
    const DesktopHost& host = StartGame();
    // With no backups the result is empty, not a list of length zero.
    EXPECT_FALSE(ArchiveUtil::GetArchivList());
    DataMgr::SetGold(5);
    ArchiveUtil::BakArchiv("first");
    Step();
    // Changed after the backup, so that the 5 read at the end can only have come from restoring
    // it.
    DataMgr::SetGold(9);
    for (const char* name : {"../x", "a,b", "a\\b"}) {
        ArchiveUtil::BakArchiv(name);
        EXPECT_TRUE(TakeError("cannot name a backup")) << name;
    }

    // Acts as a full disk, but only for this archive. It must be taken off again, or later writes
    // of that name would fail as well.
    WorldDisk().beforeStep = [](std::string_view step, const std::string& path) {
        if (step == "write" && path.find("first.zip") != path.npos) Fail("No space left on device");
    };
    ArchiveUtil::BakArchiv("first");
    Step();
    EXPECT_TRUE(TakeError("could not be made"));
    EXPECT_TRUE(Files::ListFolder(m_Folder / "files/zip").empty())
        << "the earlier backup lies beside the game's folder";
    WorldDisk().beforeStep = nullptr;

    const List<std::string> backups = ArchiveUtil::GetArchivList().value();
    // One backup: the refused names left nothing behind, and the failed second attempt did not
    // cost the first.
    ASSERT_EQ(backups.Count(), 1);
    ArchiveUtil::RecoverArchiv(m_Folder / "absent.zip");
    Step();
    EXPECT_TRUE(TakeError("存档解压失败!"));
    // Removes a further error naming the file, if there is one, without requiring it.
    TakeError("absent.zip");
    // A failed restore must leave the running game alone: no exit is asked for and the generations
    // stay.
    EXPECT_EQ(host.Request(), DesktopHost::AppRequest::None);
    EXPECT_TRUE(Files::IsFolder(m_Folder / "generations"));
    ArchiveUtil::RecoverArchiv(backups[0]);
    Step();
    // After a restore the game asks to exit, and the replaced files are read at the next start.
    EXPECT_EQ(host.Request(), DesktopHost::AppRequest::Exit);
    EXPECT_FALSE(Files::IsFolder(m_Folder / "generations")) << "they belong to the files that the backup replaced";

    StartGame();
    EXPECT_EQ(DataMgr::Gold(), 5);
    ArchiveUtil::DelArchiv(backups[0]);
    EXPECT_FALSE(ArchiveUtil::GetArchivList());

    // Without a name, a backup is named by the trusted time, in UTC: here 2024-03-05 07:08:09.
    constexpr std::int64_t kThen = 1709622489;
    // The hook gives the server's time less the time already run, so that adding the running time
    // yields kThen: after 3 seconds it returns 1709622486.
    CoreHooks::Get().ntpServerTime = [] { return kThen - static_cast<std::int64_t>(Time::RealNow()); };
    ArchiveUtil::BakArchiv("");
    Step();
    const List<std::string> named = ArchiveUtil::GetArchivList().value();
    ASSERT_EQ(named.Count(), 1);
    EXPECT_EQ(Files::NameOf(named[0]), "2024-03-05-07-08-09.zip");
}

}  // namespace
}  // namespace Quenby
