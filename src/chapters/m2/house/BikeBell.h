#pragma once

#include "game/operations/OperationBase.h"
#include "puzzles/minigames/CodeLocks.h"

namespace Quenby {

/// A bicycle bell that rings the tune which the music box wants. It never completes.
class BikeBell : public OperationBase {
public:
    static void Describe(Class<BikeBell, OperationBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Ref<LockMusicBox> m_Parent;
    float m_SoundInterval = 0;
    Ref<Image> m_BellImg;
    std::string m_FirstChatID;
    /// Optional, for those who play without sound: a clear picture for each note, which flashes as it rings.
    Images m_NoteImgs;

protected:
    void OnDisable() override;

private:
    void OnLeverPushed();
    Routine PlayTune();
    void Ring(int note) const;
    void ReleaseTouch();

    /// From the tap to the last note, while UI touch is blocked.
    bool m_IsRinging = false;
    RoutineHandle SoundCoro;
};

}  // namespace Quenby
