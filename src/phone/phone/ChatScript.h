#pragma once

#include <string>

#include "core/config/ConfigRows.h"

/// A chat as a path through paragraphs, and how far along it the archives say the player has come.
namespace Quenby::ChatScript {

using Paragraph = Config_ChatDataInfo;

/// Nothing, with a line in the log, for an id that is unknown or has no lines.
const Paragraph* Find(const std::string& id);

inline int LastLine(const Paragraph& paragraph) { return paragraph.ChatIDS.Count() - 1; }
inline bool IsFork(const Paragraph& paragraph) { return paragraph.NextID.Count() >= 2; }
/// Such a line's text is the name of a sprite.
inline bool IsPicture(const std::string& text) { return text.find('_') != text.npos; }

/// The last line that has been shown: -1 before the first.
int Progress(const Paragraph& paragraph);
/// The reply that was picked at this fork, or nothing.
const Paragraph* PickedReply(const Paragraph& fork);
void SavePickedReply(const Paragraph& fork, int index);

/// The paragraphs from `entry` on, through the picked replies, up to the end or a fork that is still open.
List<const Paragraph*> PickedPath(const Paragraph& entry);
/// The same, but only as far as the first paragraph that has lines left to show.
List<const Paragraph*> ShownPath(const Paragraph& entry);

void SaveWatched(const Paragraph& paragraph);
bool IsFinished(const std::string& entryId);
void SaveFinished(const std::string& entryId, bool finished);

}  // namespace Quenby::ChatScript
