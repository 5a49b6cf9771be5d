#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"

namespace Quenby {

/// The last few committed states of the journal's files, kept in "generations" beside the journal, so that a file
/// that is later found damaged can be taken back, together with the files that belong with it, to a state in which
/// they all read. A commit keeps only what it changed, so that it costs its own files and never the whole folder.
/// Main thread only.
class Generations {
public:
    struct Generation {
        /// Counts the commits since the generations began.
        long number = 0;
        /// When it was committed, by the device's clock.
        std::chrono::system_clock::time_point time;
    };

    /// Before a commit: makes the generation that it will be, from the files that it changes, by path, with their
    /// new bytes, or nothing for a removal. False, with a warning, when it cannot; then none is kept any more, since
    /// the kept ones would no longer be the last.
    static bool Prepare(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes,
                        const DiskOptions& disk);
    /// Once the commit stands, or when a start finds it did: the prepared generation becomes the newest.
    static void Publish(const DiskOptions& disk);
    /// When the commit never came.
    static void Discard();
    /// Newest first.
    static std::vector<Generation> List();
    /// The file (a path in the data folder) as that generation holds it; nothing when it had no such file.
    /// Raises an Error when the copy cannot be read.
    static std::optional<std::string> Read(const Generation& generation, const std::string& path);
    /// True when the file (a path in the data folder) is the very one that the generation copied, never replaced
    /// since: if its bytes differ from the copy, they changed where they lie, which the game never does.
    static bool IsUntouched(const Generation& generation, const std::string& path);
    /// Forgets them all, for when the files are replaced from outside (a backup or a cloud save).
    static void Forget();
};

}  // namespace Quenby
