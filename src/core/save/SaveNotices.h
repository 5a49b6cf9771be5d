#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Quenby {

/// What the player is to be told about their saves, waiting until the message box is free. The save code below the
/// windows adds to it; the game shows each once.
class SaveNotices {
public:
    enum class Kind {
        /// An archive could not be read; the game went back to its last save, so nothing was lost.
        DamagedNothingLost,
        /// ... went back to an earlier save, made at `since`.
        DamagedWentBack,
        /// ... no earlier save read either, so that part of the progress starts over.
        DamagedStartedOver,
        DiskFull,
        NotWritable,
        SavingAgain,
    };
    struct Notice {
        Kind kind;
        std::chrono::system_clock::time_point since;
    };

    /// A damage notice waiting already takes the new one in, saying the furthest that the game went back. Saving
    /// again cancels a trouble notice not yet shown.
    static void Add(Notice notice);
    static std::optional<Notice> Take();
    static bool IsDamage(Kind kind) { return kind <= Kind::DamagedStartedOver; }
};

}  // namespace Quenby
