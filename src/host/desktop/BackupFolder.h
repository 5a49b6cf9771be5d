#pragma once

#include <string>
#include <vector>

namespace Quenby {

/// Keeps backups as zip files in one folder. An entry is a backup's full path, and nothing else is accepted for one.
/// What cannot be done raises an Error.
class BackupFolder {
public:
    explicit BackupFolder(std::string folder) : m_Folder(std::move(folder)) {}

    /// Moves the zip in, over a backup of the same name, but only if all of it can be read back.
    void Keep(const std::string& zipPath) const;
    /// The entries by name, joined by ",".
    std::string Listing() const;
    void Remove(const std::string& entry) const;
    void Require(const std::string& entry) const;

private:
    std::vector<std::string> Entries() const;

    std::string m_Folder;
};

}  // namespace Quenby
