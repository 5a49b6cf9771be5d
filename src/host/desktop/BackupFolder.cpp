#include "host/desktop/BackupFolder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"

namespace Quenby {
namespace {

/// A comma would split the entry in two in the listing.
bool CanBeListed(std::string_view path) { return path.ends_with(".zip") && path.find(',') == path.npos; }

}  // namespace

void BackupFolder::Keep(const std::string& zipPath) const {
    const std::string entry = Files::Join(m_Folder, Files::NameOf(zipPath));
    if (!CanBeListed(entry)) Fail("A backup's path must end in .zip and have no comma: {}", entry);

    const ZipReader zip(zipPath);
    for (std::size_t i = 0; i < zip.Names().size(); ++i) zip.Read(i);
    Files::Replace(entry, Files::Read(zipPath).value(), WorldDisk());
    // The zip is made in the game's own folder, which a cloud save uploads whole.
    Files::Remove(zipPath, WorldDisk());
}

std::vector<std::string> BackupFolder::Entries() const {
    std::vector<std::string> entries;
    if (!Files::IsFolder(m_Folder)) return entries;
    for (const Files::Entry& file : Files::ListFolder(m_Folder)) {
        if (!file.isFolder && CanBeListed(file.path)) entries.push_back(file.path);
    }
    return entries;
}

std::string BackupFolder::Listing() const { return fmt::format("{}", fmt::join(Entries(), ",")); }

void BackupFolder::Remove(const std::string& entry) const {
    Require(entry);
    Files::Remove(entry, WorldDisk());
}

void BackupFolder::Require(const std::string& entry) const {
    if (std::ranges::count(Entries(), entry) == 0) Fail("There is no backup {}", entry);
}

}  // namespace Quenby
