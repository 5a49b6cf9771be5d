#include "chapters/ChapterClasses.h"

#include "chapters/m1/M1Classes.h"
#include "engine/scene/Class.h"

namespace Quenby {

void RegisterChapterClasses() { RegisterM1Classes(); }

}  // namespace Quenby
