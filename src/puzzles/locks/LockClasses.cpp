/*
 * Adds the lock components to the ClassRegistry in one call, grouped by the way the puzzles are
 * played. Parts that are not locks themselves, such as tiles and drag pieces, are registered
 * beside the lock they belong to. Bases in between, such as WheelLock and SequenceLock, are not
 * named in these calls. A class named here needs its definition from one of the headers included
 * above.
 */
#include "puzzles/locks/LockClasses.h"

#include "puzzles/locks/LockCenser.h"
#include "puzzles/locks/LockChessMoveBase.h"
#include "puzzles/locks/LockClickBase.h"
#include "puzzles/locks/LockColorBox.h"
#include "puzzles/locks/LockEscape.h"
#include "puzzles/locks/LockHanoiTowerBase.h"
#include "puzzles/locks/LockIronGauze.h"
#include "puzzles/locks/LockJigsawBase.h"
#include "puzzles/locks/LockMazeBase.h"
#include "puzzles/locks/LockMoveBase.h"
#include "puzzles/locks/LockPhone.h"
#include "puzzles/locks/LockPipe.h"
#include "puzzles/locks/LockRandomClick.h"
#include "puzzles/locks/LockRockerBase.h"
#include "puzzles/locks/LockRotateBase.h"
#include "puzzles/locks/LockRotateBox.h"
#include "puzzles/locks/LockRoundBox.h"
#include "puzzles/locks/LockSchoolBag.h"
#include "puzzles/locks/LockSelectBase.h"
#include "puzzles/locks/LockSetItemBase.h"
#include "puzzles/locks/LockSpriteBase.h"
#include "puzzles/locks/LockTable.h"
#include "puzzles/locks/LockTextBase.h"
#include "puzzles/locks/TapeCaseGame.h"

namespace Quenby {

void RegisterLockClasses() {
    ClassRegistry::Add<LockBase>();
    // Wheels.
    ClassRegistry::Add<LockRotateBase, LockRotateWait, LockDressForm, LockRorateWithEnter>();
    ClassRegistry::Add<LockTextBase, M1_LockBox, LockTextKai, LockAlphabet, LockAlphabet2>();
    // LockCenser mixes sliders and rings, both of which count as wheels.
    ClassRegistry::Add<LockSpriteBase, LockMoveBase, LockAlphabetLight, LockSliderText, LockCenser, LockColorBox>();
    // Marks, codes and orders.
    ClassRegistry::Add<LockSelectBase, LockSwapBase, LockUnorderClick, LockTable>();
    ClassRegistry::Add<LockClickBase, LockRockerBase, RockerPart, LockPhone, LockArtRoomHiddenDoor>();
    ClassRegistry::Add<LockIronGauze, LockRandomClick, LockSchoolBag>();
    // Boards.
    ClassRegistry::Add<LockChessMoveBase, LockMazeBase, LockEscape, M1_2GameBtn, TapeCaseGame, TapeCaseGameBtn>();
    // HanoiTowerPart is a drag piece that reports to its LockHanoiTowerBase when it is dropped.
    ClassRegistry::Add<LockHanoiTowerBase, HanoiTowerPart, LockJigsawBase, JigsawPart>();
    ClassRegistry::Add<LockRoundBox, LockRotateBox, LockPipe>();
    // Bag items.
    ClassRegistry::Add<LockSetItemBase, SetWoodBrickOp>();
}

}  // namespace Quenby
