/*
 * A lock whose switches step the colours of lamps, held in MyKey as one colour index per lamp and
 * compared with Key. A press computes the new entry with Switched, redraws through ShowLamps and
 * opens the lock on a match once m_PreOp is done. ShowLamps places the knobs relative to
 * m_InitPos, so their rests have to be noted before the first drawing.
 */
#include "chapters/m2/street/M2ParkLight.h"

#include "chapters/m2/street/StreetRooms.h"
#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/WheelLock.h"

namespace Quenby {
namespace {

constexpr float kStepTime = 0.2f;
constexpr float kPause = 0.5f;

}  // namespace

void M2ParkLight::Describe(Class<M2ParkLight, LockBase>& c) {
    c.Field("m_LightInfos", &M2ParkLight::m_LightInfos)
        .Field("m_LightImgs", &M2ParkLight::m_LightImgs)
        .Field("m_Light2Imgs", &M2ParkLight::m_Light2Imgs)
        .Field("m_LightColors", &M2ParkLight::m_LightColors)
        .Field("m_BtnTrans", &M2ParkLight::m_BtnTrans)
        .Field("m_MoveDis", &M2ParkLight::m_MoveDis)
        .Field("m_PreOp", &M2ParkLight::m_PreOp)
        .Field("Key", &M2ParkLight::Key)
        .Field("m_FirstChatID", &M2ParkLight::m_FirstChatID, Names::Paragraph)
        .Field("m_EndChatID", &M2ParkLight::m_EndChatID, Names::Paragraph)
        .Field("m_TriggerSound", &M2ParkLight::m_TriggerSound, Names::Sound)
        .Field("m_Park1", &M2ParkLight::m_Park1)
        .Method("Btn_Restart", &M2ParkLight::Btn_Restart);
}

void M2ParkLight::NoteKnobRests() {
    // Cleared first, so that a repeated init replaces the rests and the indices still match the
    // lamps.
    m_InitPos.clear();
    for (const Ref<Object>& knob : m_BtnTrans) m_InitPos.push_back(knob->AnchoredPosition());
}

void M2ParkLight::CloseInit() {
    LockBase::CloseInit();
    NoteKnobRests();
    MyKey.assign(Key.size(), 0);
}

void M2ParkLight::OpenInit() {
    LockBase::OpenInit();
    NoteKnobRests();
    MyKey = Key;
    ShowLamps(Pace::AtOnce);
}

void M2ParkLight::Close() {
    LockBase::Close();
    // Close-ups are also closed while the chapter loads, wherever the player is.
    if (m_Park1->IsOpen) m_Park1->LampstandEventCheck();
}

// The list is taken by value, so the caller's entry stays as it was. If the switch lists lamps 0
// and 2, the entry {0, 0, 0} becomes {1, 0, 1}.
List<int> M2ParkLight::Switched(List<int> colors, int index) const {
    for (const int lamp : m_LightInfos[index].m_ChangeLight) {
        colors[lamp] = NextValue(colors[lamp], m_LightColors.Count());
    }
    return colors;
}

void M2ParkLight::Btn_TriggerClick(int index) {
    PlayEffectIfSet(m_TriggerSound);
    MyKey = Switched(MyKey, index);
    ShowLamps(Pace::Fade);
    BlockFor(kStepTime, Blocker::Scene, {this, [this] {
                                             if (!WasWatched(m_FirstChatID)) StartChatIfSet(m_FirstChatID);
                                         }});
    // kPause is longer than kStepTime, which lets the last colours finish fading in before the
    // lock opens.
    if (IsDo(m_PreOp) && MyKey == Key) OpenAfter(kPause);
}

void M2ParkLight::Btn_Restart() {
    SoundManager::PlayBtnClick();
    MyKey.assign(Key.size(), 0);
    ShowLamps(Pace::AtOnce);
}

void M2ParkLight::PlayOpening() {
    // Copying the answer makes the lamps end up right even if the lock was opened without the
    // player entering it.
    MyKey = Key;
    ShowLamps(Pace::Fade);
    GiveRewards();
    StartChatIfSet(m_EndChatID);
}

void M2ParkLight::ShowLamps(Pace pace) const {
    const bool fades = pace == Pace::Fade;
    for (int lamp = 0; lamp < MyKey.Count(); ++lamp) {
        const Color color = m_LightColors[MyKey[lamp]];
        for (const Ref<Image>& image : {m_LightImgs[lamp], m_Light2Imgs[lamp]}) {
            // A fade left over from an earlier press would go on overwriting the new colour, so it
            // is stopped on both paths.
            Tweens::Kill(image);
            if (fades) {
                Tweens::Tint(image, color, kStepTime);
            } else {
                image->SetColor(color);
            }
        }
        // Measured from the rest and not from the knob's current place, so interrupted moves do
        // not add up. With m_MoveDis at 10, colour 2 puts the knob 20 above its rest.
        const Vec2 place = m_InitPos[lamp] + Vec2(0, m_MoveDis * static_cast<float>(MyKey[lamp]));
        Tweens::Kill(m_BtnTrans[lamp]);
        if (fades) {
            Tweens::MoveAnchored(m_BtnTrans[lamp], place, kStepTime);
        } else {
            m_BtnTrans[lamp]->SetAnchoredPosition(place);
        }
    }
}

}  // namespace Quenby
