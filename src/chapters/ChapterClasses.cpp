#include "chapters/ChapterClasses.h"

#include "engine/scene/Class.h"

namespace Quenby {

void RegisterChapterClasses() {}

}  // namespace Quenby
