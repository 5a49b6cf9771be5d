/*
 * Closes the window first, then calls GetIdfa and records that through DataMgr.
 */
#include "game/services/Window_Follow.h"

#include "core/lib/Tools.h"
#include "core/save/DataMgr.h"

namespace Quenby {

void Window_Follow::Close() {
    WindowBase::Close();
    Tools::GetIdfa();
    DataMgr::SaveDoAnalysis("Window_FollowGetIdfa");
}

}  // namespace Quenby
