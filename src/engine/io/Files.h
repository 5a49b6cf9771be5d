#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"

namespace Quenby {

/// How changes reach the disk.
struct DiskOptions {
    /// Whether a write waits until it would survive a power cut. A headless run needs to survive only a kill.
    bool sync = true;
    /// Told each step ("create", "write", "sync", "rename", "link", "remove", and "read" of the journal's files)
    /// before it is taken.
    /// A test ends the process there, or raises an Error (a DiskError to give a reason) to make the step fail.
    std::function<void(std::string_view step, const std::string& path)> beforeStep;
};

/// A file step that the system refused, with its reason (an errno value), so that a full disk can be told apart.
class DiskError : public Error {
public:
    DiskError(int code, const std::string& message) : Error(message), m_Code(code) {}
    int Code() const { return m_Code; }
    /// No space left on the disk, or in the player's share of it.
    bool IsFull() const;

private:
    int m_Code;
};

/// The current world's options. Main thread only; a worker is handed a copy.
DiskOptions& WorldDisk();

/// Whole files and folders by path. Safe on any thread. A failure raises an Error that names the path and the cause.
namespace Files {

enum class Readers { Everyone, Owner };

struct Entry {
    std::string name;
    std::string path;
    /// False for a link to a folder, so that no walk leaves its tree.
    bool isFolder = false;
};

std::string Join(std::string_view folder, std::string_view name);
/// What stands before the last "/" (empty when there is none), and what follows it.
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);
/// True for a name that stays in its folder: not empty, "." or "..", and without separators or control characters.
bool IsPlainName(std::string_view name);
/// True for plain names joined by "/".
bool IsInnerPath(std::string_view path);
std::string WorkingFolder();

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// Sorted by name.
std::vector<Entry> ListFolder(const std::string& folder);
/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);

/// Makes the whole chain.
void MakeFolder(const std::string& folder);
/// Replaces the file whole or not at all, making its folder when that is missing.
void Replace(const std::string& path, std::string_view bytes, const DiskOptions& disk = {},
             Readers readers = Readers::Everyone);
/// Nothing happens when there is no such file.
void Remove(const std::string& path, const DiskOptions& disk = {});
/// Removes a folder with all that is in it; nothing happens when there is none.
void RemoveFolder(const std::string& folder);

// The steps that Replace is made of.

/// Creates or truncates the file, without waiting for the disk.
void Write(const std::string& path, std::string_view bytes, const DiskOptions& disk = {},
           Readers readers = Readers::Everyone);
/// Writes over the file where it lies, or creates it, and cuts it to the bytes' length. A reader meanwhile may see old
/// and new bytes mixed, so it is for a file that nothing reads yet. Unlike Write, which empties the file first, it does
/// not make the file system start writing the file out at once, nor wait for an earlier such start.
void Overwrite(const std::string& path, std::string_view bytes, const DiskOptions& disk = {});
void Rename(const std::string& from, const std::string& to, const DiskOptions& disk = {});
/// Gives a file a second name, or a copy where the file system has no links.
void Link(const std::string& from, const std::string& to, const DiskOptions& disk = {});
/// Waits until a file's bytes, or a folder's names, are on the disk.
void Sync(const std::string& path, const DiskOptions& disk = {});

}  // namespace Files
}  // namespace Quenby
