#include "engine/io/Generations.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/base/Logging.h"
#include "engine/io/Folders.h"
#include "engine/io/Json.h"

// A generation is made in "next" before its commit and renamed to its number once the commit stands, and an old one is
// renamed to "old-N" before it is taken apart, so that a kill at any step leaves only whole generations under numbers,
// the newest of them always the last commit. Nothing here is synced: a generation is a fallback, and whoever reads
// one checks what it holds.

namespace Quenby {
namespace {

/// The last commit's generation and the two before it.
constexpr std::size_t kKept = 3;

std::string Root() { return Files::Join(Folders::Data(), "generations"); }

std::string Inner(const std::string& path) {
    const std::string& data = Folders::Data();
    if (!path.starts_with(data + "/") || !Files::IsInnerPath(path.substr(data.size() + 1))) {
        Fail("{} is not a file in the data folder", path);
    }
    return path.substr(data.size() + 1);
}

struct Numbered {
    long number;
    std::string folder;
};

/// The whole generations, oldest first.
std::vector<Numbered> Whole() {
    std::vector<Numbered> whole;
    if (!Files::IsFolder(Root())) return whole;
    for (const Files::Entry& entry : Files::ListFolder(Root())) {
        long number = 0;
        const char* end = entry.name.data() + entry.name.size();
        if (entry.isFolder && std::from_chars(entry.name.data(), end, number).ptr == end && number > 0) {
            whole.push_back({number, entry.path});
        }
    }
    std::ranges::sort(whole, {}, &Numbered::number);
    return whole;
}

/// Which file each copy was taken from, as the disk knows it: its number and the moment it was made, which together
/// never name another file, even once the number is given again. The game only ever replaces a file whole, so a file
/// that is still that one and yet holds other bytes was changed where it lies, by no one who meant to. The data
/// folder's own identity is kept as well: a generation of a "files" folder since deleted and made again belongs to
/// other saves.
constexpr std::string_view kIdentities = "identities.json";
constexpr std::string_view kFolderMember = "files folder";

std::optional<std::string> IdentityOf(const std::string& path) {
    struct statx facts {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &facts) != 0) return std::nullopt;
    // Without the moment of making, a number alone could name a later file.
    if (!(facts.stx_mask & STATX_BTIME)) return std::nullopt;
    return fmt::format("{}:{}.{:09}", facts.stx_ino, facts.stx_btime.tv_sec, facts.stx_btime.tv_nsec);
}

Value IdentitiesIn(const std::string& folder) {
    try {
        if (const auto json = Files::Read(Files::Join(folder, kIdentities))) return ParseJson(*json);
    } catch (const Error&) {
    }
    return Value::Members{};
}

/// True for a generation of the "files" folder that is there now.
bool IsOfTheseFiles(const std::string& folder) {
    const Value identities = IdentitiesIn(folder);
    const Value* ours = identities.IsObject() ? identities.Find(kFolderMember) : nullptr;
    const std::optional<std::string> now = IdentityOf(Folders::Persistent());
    return ours && ours->IsString() && now && ours->AsString() == *now;
}

/// Gives every file of `from` that did not change a second name in `to`.
void LinkUnchanged(const std::string& from, const std::string& to, const std::string& inner,
                   const std::set<std::string>& changed, const DiskOptions& disk) {
    for (const Files::Entry& entry : Files::ListFolder(Files::Join(from, inner))) {
        const std::string path = inner.empty() ? entry.name : Files::Join(inner, entry.name);
        if (entry.isFolder) {
            LinkUnchanged(from, to, path, changed, disk);
        } else if (!changed.contains(path) && path != kIdentities) {
            Files::MakeFolder(Files::FolderOf(Files::Join(to, path)));
            Files::Link(entry.path, Files::Join(to, path), disk);
        }
    }
}

}  // namespace

bool Generations::Prepare(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes,
                          const DiskOptions& disk) {
    const DiskOptions unsynced{.sync = false, .beforeStep = disk.beforeStep};
    try {
        const std::string root = Root();
        Files::MakeFolder(root);
        for (const Files::Entry& entry : Files::ListFolder(root)) {
            if (entry.name == "next" || entry.name.starts_with("old-")) Files::RemoveFolder(entry.path);
        }
        std::vector<Numbered> whole = Whole();
        if (!whole.empty() && !IsOfTheseFiles(whole.back().folder)) {
            Forget();
            Files::MakeFolder(root);
            whole.clear();
        }
        const std::string next = Files::Join(root, "next");
        Files::MakeFolder(next);

        std::set<std::string> changed;
        for (const auto& [path, bytes] : changes) changed.insert(Inner(path));
        Value identities = Value::Members{};
        if (const std::optional<std::string> folder = IdentityOf(Folders::Persistent())) {
            identities.Set(kFolderMember, *folder);
        }
        if (!whole.empty()) {
            LinkUnchanged(whole.back().folder, next, "", changed, unsynced);
            const Value last = IdentitiesIn(whole.back().folder);
            if (last.IsObject()) {
                for (const auto& [inner, identity] : last.AsObject()) {
                    if (inner != kFolderMember && !changed.contains(inner)) identities.Set(inner, identity);
                }
            }
        } else {
            // The first generation also holds the files beside the changed ones that earlier runs wrote.
            std::set<std::string> folders;
            for (const std::string& inner : changed) folders.insert(Files::FolderOf(inner));
            for (const std::string& folder : folders) {
                for (const Files::Entry& entry : Files::ListFolder(Files::Join(Folders::Data(), folder))) {
                    const std::string inner = Files::Join(folder, entry.name);
                    if (entry.isFolder || entry.name.starts_with('.') || changed.contains(inner)) continue;
                    if (const std::optional<std::string> bytes = Files::Read(entry.path)) {
                        Files::MakeFolder(Files::Join(next, folder));
                        Files::Write(Files::Join(next, inner), *bytes, unsynced);
                        if (const auto identity = IdentityOf(entry.path)) identities.Set(inner, *identity);
                    }
                }
            }
        }
        for (const auto& [path, bytes] : changes) {
            if (!bytes) continue;
            const std::string copy = Files::Join(next, Inner(path));
            Files::MakeFolder(Files::FolderOf(copy));
            Files::Write(copy, *bytes, unsynced);
            if (const auto identity = IdentityOf(path)) identities.Set(Inner(path), *identity);
        }
        Files::Write(Files::Join(next, kIdentities), WriteJson(identities), unsynced);
        std::error_code ignored;
        std::filesystem::last_write_time(next, std::filesystem::file_time_type::clock::now(), ignored);
        return true;
    } catch (const Error& error) {
        LogWarning("No fallback copy of the latest progress can be kept. {}", error.what());
        Forget();
        return false;
    }
}

void Generations::Publish(const DiskOptions& disk) {
    const DiskOptions unsynced{.sync = false, .beforeStep = disk.beforeStep};
    const std::string next = Files::Join(Root(), "next");
    if (!Files::IsFolder(next)) return;
    try {
        const std::vector<Numbered> whole = Whole();
        Files::Rename(next, Files::Join(Root(), std::to_string(whole.empty() ? 1 : whole.back().number + 1)), unsynced);
        for (std::size_t old = 0; old + kKept <= whole.size(); ++old) {
            const std::string retired = Files::Join(Root(), fmt::format("old-{}", whole[old].number));
            Files::Rename(whole[old].folder, retired, unsynced);
            Files::RemoveFolder(retired);
        }
    } catch (const Error& error) {
        LogWarning("No fallback copy of the latest progress can be kept. {}", error.what());
        Forget();
    }
}

void Generations::Discard() {
    try {
        Files::RemoveFolder(Files::Join(Root(), "next"));
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
}

std::vector<Generations::Generation> Generations::List() {
    std::vector<Generation> list;
    const std::vector<Numbered> whole = Whole();
    for (auto at = whole.rbegin(); at != whole.rend(); ++at) {
        if (!IsOfTheseFiles(at->folder)) continue;
        std::error_code error;
        const auto written = std::filesystem::last_write_time(at->folder, error);
        const auto time = error ? std::chrono::system_clock::time_point{}
                                : std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                                      std::filesystem::file_time_type::clock::to_sys(written));
        list.push_back({at->folder, time});
    }
    return list;
}

std::optional<std::string> Generations::Read(const Generation& generation, const std::string& path) {
    return Files::Read(Files::Join(generation.folder, Inner(path)));
}

bool Generations::IsUntouched(const Generation& generation, const std::string& path) {
    const Value identities = IdentitiesIn(generation.folder);
    const Value* identity = identities.IsObject() ? identities.Find(Inner(path)) : nullptr;
    return identity && identity->IsString() && identity->AsString() == IdentityOf(path);
}

void Generations::Forget() {
    try {
        Files::RemoveFolder(Root());
    } catch (const Error& error) {
        LogWarning("{}", error.what());
    }
}

}  // namespace Quenby
