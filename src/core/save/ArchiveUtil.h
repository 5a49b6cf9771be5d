#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/List.h"

namespace Quenby {

/// Backups of the whole persistent data folder, which the host keeps. Without a host nothing is done.
class ArchiveUtil {
public:
    /// Told, in a sentence, why something did not succeed.
    using Failure = Callback<const std::string&>;

    static bool CheckPermissions();
    /// Zips the folder in the background and hands the zip to the host. An empty name means the date and time;
    /// one with a separator or a comma is refused with an error in the log. False when nothing was started.
    static bool BakArchiv(std::string saveName, Failure failed = {});
    /// What DelArchiv and RecoverArchiv accept; nothing without permission or without backups.
    static std::optional<List<std::string>> GetArchivList();
    static void DelArchiv(const std::string& filePath);
    /// Unpacks the backup over the folder and quits, so that the next start reads it.
    static void RecoverArchiv(const std::string& filePath, Failure failed = {});
};

}  // namespace Quenby
