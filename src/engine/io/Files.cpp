/*
 * Reads, lists, writes and swaps whole files through POSIX calls and std::filesystem, with FailTo
 * turning a refusal by the system into a thrown DiskError. Replace ties the write steps together:
 * it makes the folder, fills a draft beside the target, syncs it and renames it over the target,
 * in that order. Write and Overwrite share WriteFromStart, and Link falls back on Read and
 * Replace. The functions in Files keep no state between calls, so the disk options travel as an
 * argument.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/io/Descriptor.h"
#include "engine/scene/World.h"

namespace Quenby {

bool DiskError::IsFull() const { return m_Code == ENOSPC || m_Code == EDQUOT; }

DiskOptions& WorldDisk() { return PerWorld<DiskOptions>(); }

namespace Files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadBlock = 16 * 1024;

std::error_code LastError() { return {errno, std::generic_category()}; }

// The default cause is evaluated at the call, so errno is read before formatting the message can
// change it. Callers that hold an error_code from std::filesystem pass that instead.
[[noreturn]] void FailTo(std::string_view verb, const std::string& path, std::error_code cause = LastError()) {
    throw DiskError(cause.value(), fmt::format("Cannot {} {}: {}", verb, path, cause.message()));
}

// The hook may throw, which skips the step, so this has to come before the system call that it
// names.
void Announce(const DiskOptions& disk, std::string_view step, const std::string& path) {
    if (disk.beforeStep) disk.beforeStep(step, path);
}

// ENOTDIR means that a parent in the path is itself a file, so nothing can lie below it.
bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return {};
    // Keeps the slash of the root: "/a" gives "/", while "a/b" gives "a".
    return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

// Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
std::string NameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // As signed chars, the bytes of UTF-8 letters would be negative and count as control
    // characters.
    return std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; });
}

// Each piece between slashes must be a plain name, so "/a", "a//b" and "a/" fail on their empty
// piece.
bool IsInnerPath(std::string_view path) {
    for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        if (!IsPlainName(path.substr(0, slash))) return false;
    }
    return IsPlainName(path);
}

std::string WorkingFolder() {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    if (error) FailTo("find", "the working folder", error);
    return folder;
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<Entry> ListFolder(const std::string& folder) {
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        std::error_code ignored;
        const std::string name = at->path().filename();
        entries.push_back({name, Join(folder, name), !at->is_symlink(ignored) && at->is_directory(ignored)});
    }
    if (error) FailTo("list", folder, error);
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file && IsMissing(errno)) return std::nullopt;
    if (!file) FailTo("open", path);

    std::string bytes;
    char block[kReadBlock];
    // Zero marks the end of the file. A call interrupted by a signal gives -1 with EINTR and is
    // simply tried again.
    while (const ssize_t count = ::read(file.Number(), block, sizeof block)) {
        if (count > 0) bytes.append(block, count);
        if (count < 0 && errno != EINTR) FailTo("read", path);
    }
    return bytes;
}

void MakeFolder(const std::string& folder) {
    // FolderOf gives an empty folder for a bare file name, which needs nothing made.
    if (folder.empty() || IsFolder(folder)) return;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) FailTo("make the folder", folder, error);
}

void Replace(const std::string& path, std::string_view bytes, const DiskOptions& disk, Readers readers) {
    const std::string folder = FolderOf(path);
    MakeFolder(folder);
    // A fixed name, so that what a kill leaves behind is used up by the next write.
    const std::string draft = Join(folder, "." + NameOf(path) + ".part");
    try {
        Write(draft, bytes, disk, readers);
        // Must precede the rename, or a power cut could leave the final name on a file whose bytes
        // never arrived.
        Sync(draft, disk);
        Rename(draft, path, disk);
    } catch (const Error&) {
        ::unlink(draft.c_str());
        // Rethrows the same object, so a caller can still catch a DiskError and ask IsFull.
        throw;
    }
}

void Remove(const std::string& path, const DiskOptions& disk) {
    Announce(disk, "remove", path);
    if (::unlink(path.c_str()) != 0 && !IsMissing(errno)) FailTo("remove", path);
}

void RemoveFolder(const std::string& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) FailTo("remove", folder, error);
}

namespace {

/// Writes the bytes from the start of the file; `truncates` empties it first, else what lies past them is cut after.
void WriteFromStart(const std::string& path, std::string_view bytes, const DiskOptions& disk, Readers readers,
                    bool truncates) {
    // Counts only when the file is created, and the process's umask still applies; an existing
    // file keeps its permissions.
    const mode_t mode = readers == Readers::Owner ? 0600 : 0666;
    Announce(disk, "create", path);
    // O_NOFOLLOW makes the open fail when the path's last part is a symbolic link, instead of
    // writing to what it points at.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (truncates ? O_TRUNC : 0), mode));
    if (!file) FailTo("create", path);

    Announce(disk, "write", path);
    // Taken now because the loop below eats `bytes` from the front: one call may write only part,
    // say 4 of 10 bytes, and the next continues with the other 6.
    const auto length = static_cast<off_t>(bytes.size());
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.Number(), bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) FailTo("write", path);
    }
    // Writing 4 bytes over a file of 10 would otherwise leave 6 old ones at the end.
    if (!truncates && ::ftruncate(file.Number(), length) != 0) FailTo("write", path);
    // Closed by hand because the destructor would drop the result, and with it a late write error.
    if (!file.Close()) FailTo("write", path);
}

}  // namespace

void Write(const std::string& path, std::string_view bytes, const DiskOptions& disk, Readers readers) {
    WriteFromStart(path, bytes, disk, readers, true);
}

void Overwrite(const std::string& path, std::string_view bytes, const DiskOptions& disk) {
    WriteFromStart(path, bytes, disk, Readers::Everyone, false);
}

void Rename(const std::string& from, const std::string& to, const DiskOptions& disk) {
    Announce(disk, "rename", to);
    if (std::rename(from.c_str(), to.c_str()) != 0) FailTo("replace", to);
}

// After a real link both names share one file: Write or Overwrite through either changes both,
// while Replace gives its name a new file and leaves the other alone. Any failure to link, even
// because `to` exists, leads to the copy, which replaces `to`.
void Link(const std::string& from, const std::string& to, const DiskOptions& disk) {
    Announce(disk, "link", to);
    if (::link(from.c_str(), to.c_str()) == 0) return;
    const std::optional<std::string> bytes = Read(from);
    if (!bytes) Fail("Cannot copy {}: there is no such file", from);
    Replace(to, *bytes, disk, Readers::Owner);
}

void Sync(const std::string& path, const DiskOptions& disk) {
    Announce(disk, "sync", path);
    // Comes after the announcement, so the hook is told the same steps whether or not syncing is
    // on.
    if (!disk.sync) return;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (!file || (::fsync(file.Number()) != 0 && errno != EINVAL)) FailTo("sync", path);
}

}  // namespace Files
}  // namespace Quenby
