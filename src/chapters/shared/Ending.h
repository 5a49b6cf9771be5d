#pragma once

#include "engine/base/Callback.h"

namespace Quenby {

/// The two ways in which a chapter can end.
enum class Ending { Sense, Sensibility };

/// The ending that the replies given so far in the open chapter's phone chats lead to. A tie goes to sensibility.
Ending ChooseEnding();

/// Plays the open chapter's end animation and its end pages.
void EndChapter();

/// The last step of every chapter's ending: fades to black, runs `inTheBlack`, and lifts the black as EndChapter
/// starts, so that the end animation comes up out of it. Nothing of it runs once `owner` is gone.
void FadeIntoEndChapter(const Tracked* owner, Action inTheBlack = {});

}  // namespace Quenby
