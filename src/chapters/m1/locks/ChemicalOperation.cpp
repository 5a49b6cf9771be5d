/*
 * Checks that reagents are poured in the right order. Each tap with a fitting item goes from
 * Btn_TriggerClick to Pour, which records the reagent's index, and the last pour of a round has
 * CheckVictory compare the record with m_Key. A match opens the lock; a mismatch starts a chat,
 * and the next pour begins a new round.
 */
#include "chapters/m1/locks/ChemicalOperation.h"

#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {

void ChemicalOperation::Describe(Class<ChemicalOperation, LockBase>& c) {
    c.Field("m_Reagnet", &ChemicalOperation::m_Reagnet, Names::Item)
        .Field("m_Key", &ChemicalOperation::m_Key)
        .Field("m_Img", &ChemicalOperation::m_Img)
        .Field("m_NullTopTip1", &ChemicalOperation::m_NullTopTip1, Names::Text)
        .Field("m_NullTopTip2", &ChemicalOperation::m_NullTopTip2, Names::Text)
        .Field("m_FaultTopTip", &ChemicalOperation::m_FaultTopTip, Names::Text)
        .Field("m_FaultChatID", &ChemicalOperation::m_FaultChatID, Names::Paragraph)
        .Field("m_UnlockCondition", &ChemicalOperation::m_UnlockCondition)
        .Field("m_FaultChat", &ChemicalOperation::m_FaultChat, Names::Paragraph)
        .Field("m_SoundName1", &ChemicalOperation::m_SoundName1, Names::Sound);
}

void ChemicalOperation::CloseInit() {
    // Pour writes by index, so the record needs the key's length before the first tap. -1 is no
    // reagent's index.
    m_Mykey.assign(m_Key.size(), -1);
    CurrentIndex = 0;
    LockBase::CloseInit();
}

void ChemicalOperation::Btn_TriggerClick(int index) {
    // The second tip is for a round already begun; after a full round the index is back at 0 and
    // the first one shows again.
    if (!Bag()->IsSelectItem()) return ShowTopIfSet(CurrentIndex > 0 ? m_NullTopTip2 : m_NullTopTip1);
    const int reagent = SelectedAmong(m_Reagnet);
    if (reagent < 0) {
        PlayWrongItem();
        return ShowTopIfSet(m_FaultTopTip);
    }
    if (IsMissing(m_UnlockCondition)) return StartChat(m_FaultChat);
    // Without a key there is no order to check, and any one of the reagents opens the lock.
    m_Key.empty() ? LockOpen() : Pour(reagent);
}

void ChemicalOperation::Pour(int reagent) {
    m_Mykey[CurrentIndex] = reagent;
    PlayEffectIfSet(m_SoundName1);
    // Only the picture of the current step stays visible; the others fade out.
    for (int step = 0; step < m_Img.Count(); ++step) FadeStep(step, step == CurrentIndex ? 1 : 0);
    if (++CurrentIndex < m_Key.Count()) return;
    // Reset before the check, so that a failed round can be poured again from the first step. The
    // old record is overwritten as that goes on.
    CurrentIndex = 0;
    CheckVictory();
}

void ChemicalOperation::CheckVictory() {
    // Both lists have the same length, so reaching the end means that all steps match. For a key
    // of 2, 0, 1 and pours of 2, 1, 0 the first wrong step is 1, and the pictures from 1 on fade
    // out.
    const int firstWrong = static_cast<int>(std::ranges::mismatch(m_Mykey, m_Key).in1 - m_Mykey.begin());
    if (firstWrong == m_Key.Count()) return LockOpen();
    for (int step = firstWrong; step < m_Img.Count(); ++step) FadeStep(step, 0);
    StartChat(m_FaultChatID);
}

void ChemicalOperation::FadeStep(int step, float alpha) const {
    constexpr float kFadeTime = 1;
    // A fade still running from the last pour would otherwise work against the new one.
    Tweens::Kill(m_Img[step]);
    Tweens::Fade(m_Img[step], alpha, kFadeTime);
}

void ChemicalOperation::PlayOpening() {
    // Pouring leaves the reagents in the bag, so that a wrong order can be tried again; they are
    // removed only once the lock opens.
    for (const std::string& reagent : m_Reagnet) Bag()->DeleteItem(reagent);
    GiveRewards();
}

}  // namespace Quenby
