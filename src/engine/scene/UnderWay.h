#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/List.h"

namespace Quenby {

/// What the player has set going and the game has not saved yet: an action between its check and its save, a puzzle
/// between its solution and its last reward, a picture that waits to be closed before what it shows is kept.
///
/// While the game runs this only keeps a list. A quit does not cut these short: Settle plays them out first, as if
/// the player had tapped through the rest at once, and the world ends only after that. A kill cannot be settled; there
/// the journal takes the whole of each back. Main thread only.
class UnderWay {
public:
    using Id = std::uint64_t;

    /// Lists it for as long as `owner` lives and until End. `key` is what its end saves. `hurry`, when given, is for
    /// what would otherwise wait for the player: Settle calls it, perhaps more than once, until the thing ends.
    static Id Begin(const Tracked& owner, std::string key, Action hurry = {});
    /// It has ended, and with `saved` its key was written; a settling quit reports that key. Clears `id`.
    static void End(Id& id, bool saved = true);

    /// For a wait that several callbacks share: what it names stays listed until End, or until the last copy goes,
    /// as it does with a delayed call cancelled or a routine stopped. That end saved nothing, and so is not reported.
    using Holding = std::shared_ptr<Id>;
    static Holding Hold(const Tracked& owner, std::string key, Action hurry = {});
    static void End(const Holding& holding, bool saved = true) { End(*holding, saved); }

    /// True from the moment a quit begins to settle.
    static bool IsSettling();
    /// True while anything listed is under way.
    static bool IsBusy();
    /// True while something that is to save this key is under way.
    static bool IsListed(const std::string& key);

    /// Steps the world on its own clock, without input, hurrying each thing that is under way, until none has been for
    /// a few frames (in which what a frame defers is done and committed, and what a short pause starts is listed in
    /// turn) or `realSeconds` have passed. Answers the keys saved by what it settled, in the order they were saved.
    static List<std::string> Settle(float realSeconds);
};

}  // namespace Quenby
