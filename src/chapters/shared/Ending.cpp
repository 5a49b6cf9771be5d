#include "chapters/shared/Ending.h"

#include "core/save/GameDataManager.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"

namespace Quenby {

Ending ChooseEnding() {
    return GameDataManager::GetSumSensibility() < GameDataManager::GetSumSense() ? Ending::Sense : Ending::Sensibility;
}

void EndChapter() { MissionManager::Instance().m_MissionNow->MissionEnd(); }

}  // namespace Quenby
