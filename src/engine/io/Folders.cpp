#include "engine/io/Folders.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/io/Descriptor.h"
#include "engine/io/Files.h"
#include "engine/io/Journal.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct WorldFolders {
    std::string data;
    std::string persistent;
    std::string content;
    Descriptor lock;
};

std::string Tidied(const std::string& folder) {
    std::string path = std::filesystem::absolute(folder).lexically_normal();
    if (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

/// The system lets go of the lock when the process ends, so a crash leaves nothing to clear away.
Descriptor Lock(const std::string& folder) {
    Descriptor lock(::open(Files::Join(folder, "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock) Fail("Cannot write to the data folder {}: {}", folder, std::strerror(errno));
    // Any other failure means a file system without locks, which is no reason not to play.
    if (::flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Fail("The game is already running on the data folder {}. Close it first, or choose another folder.", folder);
    }
    return lock;
}

const WorldFolders& Opened() {
    if (!Folders::HasData()) Fail("No data folder is open");
    return PerWorld<WorldFolders>();
}

}  // namespace

void Folders::OpenData(const std::string& folder) {
    if (folder.empty()) Fail("The data folder needs a name");
    WorldFolders& folders = PerWorld<WorldFolders>();
    const std::string data = Tidied(folder);
    if (data == folders.data) return;
    if (HasData()) Journal::Settle();

    const std::string persistent = Files::Join(data, "files");
    Files::MakeFolder(persistent);
    folders.lock = Lock(data);
    folders.data = data;
    folders.persistent = persistent;
    Journal::Recover();
}

bool Folders::HasData() { return !PerWorld<WorldFolders>().data.empty(); }
const std::string& Folders::Data() { return Opened().data; }
const std::string& Folders::Persistent() { return Opened().persistent; }

void Folders::SetContent(std::string folder) {
    PerWorld<WorldFolders>().content = folder.empty() ? "" : Tidied(folder);
}
const std::string& Folders::Content() { return PerWorld<WorldFolders>().content; }

std::string Folders::KeepDamaged(const std::string& path) {
    const std::string folder = Files::Join(Data(), "damaged");
    Files::MakeFolder(folder);
    for (int number = 1;; ++number) {
        std::string copy = fmt::format("{}/{}.{}", folder, Files::NameOf(path), number);
        if (Files::IsFile(copy) || Files::IsFolder(copy)) continue;
        // A folder in a file's place is moved aside whole, which also clears the way for the file.
        if (Files::IsFolder(path)) {
            Files::Rename(path, copy, WorldDisk());
        } else {
            Files::Link(path, copy, WorldDisk());
        }
        return copy;
    }
}

}  // namespace Quenby
