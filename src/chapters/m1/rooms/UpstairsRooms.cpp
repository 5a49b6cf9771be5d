/*
 * Steers the upper floor's rooms. The toilet leads from a sound to the chats about it and then
 * repeats the sound in a loop, with touch shut off in the short gaps between. The compartment
 * zooms in on the first entry. The relit rooms choose their light by how many of their keys are
 * done in order, and look again after Complete() has brought their state up to date.
 */
#include "chapters/m1/rooms/UpstairsRooms.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/effects/PostprocessComponents.h"

namespace Quenby {
namespace {

/// From the washroom's sound to the words about it.
constexpr float kListenTime = 0.5f;

}  // namespace

void M1_6_ToiletPanel::Describe(Class<M1_6_ToiletPanel, MPanelBase>& c) {
    c.Field("m_WaitTime", &M1_6_ToiletPanel::m_WaitTime)
        .Field("m_AudioSourece", &M1_6_ToiletPanel::m_AudioSourece)
        .Field("m_AudioChatID", &M1_6_ToiletPanel::m_AudioChatID, Names::Paragraph)
        .Field("m_SecondChatPre", &M1_6_ToiletPanel::m_SecondChatPre)
        .Field("m_SecondChatID", &M1_6_ToiletPanel::m_SecondChatID, Names::Paragraph)
        .Method("FirstAudioEvent", &M1_6_ToiletPanel::FirstAudioEvent)
        .Method("PlayThirdChat", &M1_6_ToiletPanel::PlayThirdChat);
}

void M1_6_ToiletPanel::Open() {
    MPanelBase::Open();
    // Before the sound was heard, ChatEnd() is what starts it, so there is no loop yet.
    if (!HasHeardSound()) return;
    StartAudioLoop();
    if (!IsDo(m_SecondChatPre) || WasWatched(m_SecondChatID)) return;

    m_AudioSourece->Play();
    // Both kinds of touch are shut, so that no tap can slip in between the sound and the chat half
    // a second later.
    SetCanUITouch(false);
    SetCanTouch(false);
    After(kListenTime, [this] {
        SetCanUITouch(true);
        SetCanTouch(true);
        StartChat(m_SecondChatID, {this, [] { SetCanTouch(true); }});
    });
}

void M1_6_ToiletPanel::ChatEnd() {
    MPanelBase::ChatEnd();
    // On the first visit the end of the opening chat leads on through FirstAudioEvent() and
    // PlaySecondeChat() to SaveChat().
    if (HasHeardSound()) return;
    LogInfo("咋回事呢");
    FirstAudioEvent();
}

void M1_6_ToiletPanel::FirstAudioEvent() {
    m_AudioSourece->Play();
    SetCanUITouch(false);
    After(kListenTime, &M1_6_ToiletPanel::PlaySecondeChat);
}

void M1_6_ToiletPanel::PlaySecondeChat() {
    SetCanUITouch(true);
    StartChat(m_OpenChatID[1], {this, &M1_6_ToiletPanel::SaveChat}, false);
}

void M1_6_ToiletPanel::PlayThirdChat() {
    SetCanUITouch(true);
    m_AudioSourece->Pause();
    StartChat(m_OpenChatID[2], {this, &M1_6_ToiletPanel::SaveChat});
    // The pause above silences the sound for the chat, and the new loop waits a full m_WaitTime
    // before it plays again.
    StartAudioLoop();
}

void M1_6_ToiletPanel::SaveChat() {
    // Marks the whole list as watched, whichever of its chats has just ended.
    for (const std::string& id : m_OpenChatID) SaveDo("WatchChat" + id);
    SetCanUITouch(true);
}

void M1_6_ToiletPanel::StartAudioLoop() {
    // Open() and PlayThirdChat() both come here; without the stop, a second loop would play over
    // the first.
    m_Loop.Stop();
    m_Loop = StartRoutine(AudioLoop());
}

Routine M1_6_ToiletPanel::AudioLoop() {
    for (;;) {
        // The wait comes first, so starting the loop makes no sound at once. The loop has no end
        // of its own and runs until it is stopped.
        co_await Seconds{m_WaitTime};
        m_AudioSourece->Play();
    }
}

Routine M1_6_ToiletPanel::WaitAudioEnd(Action action) {
    constexpr float kPollTime = 0.1f;
    // Touch is not given back here, so the action has to do it.
    SetCanUITouch(false);
    while (m_AudioSourece->IsPlaying()) co_await Seconds{kPollTime};
    action();
}

void M1_7_CompartmentPanel::Describe(Class<M1_7_CompartmentPanel, MPanelBase>& c) {
    c.Field("m_FirstEnter", &M1_7_CompartmentPanel::m_FirstEnter)
        .Field("m_MaskImg", &M1_7_CompartmentPanel::m_MaskImg)
        .Method("EnableTouch", &M1_7_CompartmentPanel::EnableTouch);
}

void M1_7_CompartmentPanel::Init() {
    _rectTransform = GetObject();
    MPanelBase::Init();
}

void M1_7_CompartmentPanel::Open() {
    constexpr float kEntryDelay = 0.25f;
    if (!IsDo(m_FirstEnter->m_OperationName)) {
        m_MaskImg->Get<Image>()->SetRaycastTarget(false);
        SetCanUITouch(false);
        // The delay lets the base Open() below finish before the animation takes touch away and
        // scales the room.
        After(kEntryDelay, &M1_7_CompartmentPanel::EntryAnim);
    }
    MPanelBase::Open();
}

void M1_7_CompartmentPanel::EntryAnim() {
    constexpr float kZoom = 2, kZoomTime = 1.5f, kMaskTime = 2;
    SwitchTouch(false);
    Tweens::Scale(_rectTransform, kZoom, kZoomTime);
    Tweens::Scale(m_MaskImg, 1, kMaskTime);
    // Waits for the mask, which takes 2 seconds, the longer of the two tweens; the zoom is over
    // after 1.5. Only then does the first operation appear. The room's own touch, switched off
    // above, is not switched on again here.
    After(kMaskTime, [this] {
        m_MaskImg->Get<Image>()->SetRaycastTarget(true);
        m_FirstEnter->GetObject().SetActive(true);
        SetCanUITouch(true);
    });
}

void RelitRoom::Describe(Class<RelitRoom, MPanelBase>& c) {
    c.Field("m_Postprocess", &RelitRoom::m_Postprocess)
        .Field("m_Mat", &RelitRoom::m_Mat)
        .Field("m_PreOp", &RelitRoom::m_PreOp)
        .Method("ChangePostMat", &RelitRoom::ChangePostMat);
}

void RelitRoom::ChangePostMat() {
    // Counts the done keys up to the first gap and turns that into an index. With two of three
    // done in order the gap is at 2 and the step is 1; with none done the step is -1, which
    // HasIndex() turns away. A key done beyond a gap does not count.
    const auto step = std::ranges::find_if_not(m_PreOp, IsDo) - m_PreOp.begin() - 1;
    if (!m_Postprocess || !m_Mat.HasIndex(step)) return;
    m_Postprocess->m_Material = m_Mat[step];
    PostprocessMgr::Instance().ChangeMainPostMaterial(m_Mat[step]);
}

void M1_8_PhysicochemicalRoomPanel::Complete() {
    RelitRoom::Complete();
    ChangePostMat();
}

void M1_9_ArtClassRoomPanel::Describe(Class<M1_9_ArtClassRoomPanel, RelitRoom>& c) {
    c.Field("m_Operations", &M1_9_ArtClassRoomPanel::m_Operations);
}

void M1_9_ArtClassRoomPanel::Complete() {
    RelitRoom::Complete();
    for (const Ref<OperationBase>& operation : m_Operations) {
        // Operations that already have a value are left alone. The light is chosen after this
        // loop, since completing them may change the keys it depends on.
        if (operation->m_Value() <= 0) operation->Complete();
    }
    ChangePostMat();
}

void M1_9_ArtClassRoomPanel::ChatEnd() {
    // Started before the base class ends the chat; operations already done are passed over.
    RunUndone(m_Operations);
    RelitRoom::ChatEnd();
}

}  // namespace Quenby
