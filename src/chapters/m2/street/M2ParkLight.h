#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

class M2_5_Park1;

/// The switch box of the park's lamps. Each switch steps some of the lamps on to their next colour.
class M2ParkLight : public LockBase {
public:
    /// The lamps that one switch steps. One that is listed twice takes two steps.
    struct LightInfo {
        static void Describe(Class<LightInfo>& c) { c.Field("m_ChangeLight", &LightInfo::m_ChangeLight); }

        List<int> m_ChangeLight;
    };

    static void Describe(Class<M2ParkLight, LockBase>& c);

    void Close() override;
    void Btn_TriggerClick(int index) override;
    void Btn_Restart();
    /// The lamps' colours after that switch is thrown.
    List<int> Switched(List<int> colors, int index) const;

    List<LightInfo> m_LightInfos;
    /// Two pictures of each lamp.
    Images m_LightImgs, m_Light2Imgs;
    /// The lamps start in the first.
    List<Color> m_LightColors;
    /// Each lamp's knob, which stands m_MoveDis further up for each colour.
    Objects m_BtnTrans;
    float m_MoveDis = 0;
    /// The lock does not open before this key is done.
    std::string m_PreOp;
    /// A colour for each lamp: the answer, and the entry.
    List<int> Key, MyKey;
    std::string m_FirstChatID, m_EndChatID;
    std::string m_TriggerSound;
    Ref<M2_5_Park1> m_Park1;

protected:
    void CloseInit() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    void NoteKnobRests();
    /// Shows MyKey on all lamps and knobs.
    void ShowLamps(Pace pace) const;

    List<Vec2> m_InitPos;
};

}  // namespace Quenby
