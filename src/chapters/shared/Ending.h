#pragma once

namespace Quenby {

/// The two ways in which a chapter can end.
enum class Ending { Sense, Sensibility };

/// The ending that the replies given so far in the open chapter's phone chats lead to. A tie goes to sensibility.
Ending ChooseEnding();

/// Plays the open chapter's end animation and its end pages.
void EndChapter();

}  // namespace Quenby
