/*
 * Passes registration on to the four chapters in order, so that RegisterAllClasses needs a single
 * call for them all.
 */
#include "chapters/ChapterClasses.h"

#include "chapters/m1/M1Classes.h"
#include "chapters/m2/M2Classes.h"
#include "chapters/m3/M3Classes.h"
#include "chapters/m4/M4Classes.h"
#include "engine/scene/Class.h"

namespace Quenby {

void RegisterChapterClasses() {
    RegisterM1Classes();
    RegisterM2Classes();
    RegisterM3Classes();
    RegisterM4Classes();
}

}  // namespace Quenby
