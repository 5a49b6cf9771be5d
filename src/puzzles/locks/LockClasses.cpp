#include "puzzles/locks/LockClasses.h"

#include "puzzles/locks/LockMoveBase.h"
#include "puzzles/locks/LockRotateBase.h"
#include "puzzles/locks/LockSpriteBase.h"
#include "puzzles/locks/LockTextBase.h"

namespace Quenby {

void RegisterLockClasses() {
    ClassRegistry::Add<LockBase>();
    ClassRegistry::Add<LockRotateBase, LockRotateWait, LockDressForm, LockRorateWithEnter>();
    ClassRegistry::Add<LockTextBase, M1_LockBox, LockTextKai, LockAlphabet, LockAlphabet2>();
    ClassRegistry::Add<LockSpriteBase, LockMoveBase, LockAlphabetLight, LockSliderText>();
}

}  // namespace Quenby
