/*
 * Picks a chapter's ending from two saved sums and hands over to the current mission to play it.
 * The fade runs the caller's last changes, then starts lifting the black, then ends the chapter.
 */
#include "chapters/shared/Ending.h"

#include "core/save/GameDataManager.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/ui/UIRoot.h"

namespace Quenby {

Ending ChooseEnding() {
    // Sums of 4 for sense and 3 for sensibility give Sense.
    return GameDataManager::GetSumSensibility() < GameDataManager::GetSumSense() ? Ending::Sense : Ending::Sensibility;
}

void EndChapter() { MissionManager::Instance().m_MissionNow->MissionEnd(); }

void FadeIntoEndChapter(const Tracked* owner, Action inTheBlack) {
    constexpr float kFadeOut = 0.6f, kFadeBack = 0.4f;
    UIRoot::Instance().ShowBlack(kFadeOut, {owner, [inTheBlack] {
                                                // Runs once the screen is black, so what it changes
                                                // in the scene is not seen changing.
                                                inTheBlack();
                                                // First: a chapter without an end animation darkens again at once for its end pages.
                                                UIRoot::Instance().HideBlack(kFadeBack);
                                                EndChapter();
                                            }});
}

}  // namespace Quenby
