#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quenby {

/// Files under the data folder whose changes in one frame stand or fall together. A change is written at once, to a
/// draft, and reaches its file with the frame's Phase::Commit; Read gives it meanwhile. The file's earlier self is
/// kept until the commit is done, and put back at the next start if that never came.
///
/// A change that fails raises an Error and stays owed: it is tried again whenever a later frame commits, and until it
/// has succeeded nothing since the last good frame counts as saved. Main thread only.
class Journal {
public:
    static void Replace(const std::string& path, std::string_view bytes);
    static void Remove(const std::string& path);
    /// The file as the changes so far would have it, owed ones included; nothing when there is no such file.
    static std::optional<std::string> Read(const std::string& path);
    /// True when the file changed since the last commit.
    static bool HasChanged(const std::string& path);

    /// Commits now, as the end of the frame would, for those about to read the files from the disk.
    static void Commit();
    /// Commits now, or falls back to the last good frame when it cannot. For those about to replace the files
    /// wholesale.
    static void Settle();

    /// Why the latest changes are not on the disk.
    enum class Trouble { None, DiskFull, NotWritable };
    /// Told when saving stops working, and again when it works again. While it does not, the owed changes are tried
    /// again every second or so of frames, whether or not anything else changes.
    static void OnTrouble(std::function<void(Trouble, const std::string& detail)> told);
    static Trouble CurrentTrouble();

private:
    friend class Folders;
    static void Recover();
};

}  // namespace Quenby
