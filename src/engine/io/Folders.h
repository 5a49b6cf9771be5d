#pragma once

#include <string>
#include <string_view>

namespace Quenby {

/// Where the current world keeps its data and finds its content. Paths have no trailing "/".
class Folders {
public:
    /// Makes the data folder when it is missing, locks it for as long as the world lives, and undoes the writes of a
    /// frame that an earlier run did not finish. Raises an Error, worded for the player, when that cannot be done or
    /// another game has the folder.
    static void OpenData(const std::string& folder);
    static bool HasData();
    /// Preferences, backups and logs lie here. Raises an Error before OpenData.
    static const std::string& Data();
    /// The persistent data folder: "files" in the data folder. A cloud save or a backup replaces what is in it.
    static const std::string& Persistent();

    static void SetContent(std::string folder);
    /// The compiled content; empty until it is set.
    static const std::string& Content();

    /// Keeps a copy of a file that cannot be understood, in "damaged" in the data folder, and answers the copy's path.
    /// A folder that stands where a file should is moved there.
    static std::string KeepDamaged(const std::string& path);
};

}  // namespace Quenby
