#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

/// One sequence of the tutorial. Its four lists have an entry for each step.
struct GuideData {
    static void Describe(Class<GuideData>& c);

    /// Its flag is set: it has run, or was skipped.
    bool IsFinished() const;
    bool IsUnnecessary() const;

    std::string EndChatID;
    List<Vec2> m_Pos;
    /// 0 for a tap, 1 for a drag.
    List<int> m_Type;
    List<float> m_Rad;
    /// Its flag in the settings.
    std::string OperationName;
    /// It is passed over when this hint is open, or this key is done.
    std::string TipID, OpName;
    /// It waits while a close-up is open.
    bool NeedInMainBg = true;
    /// A step with a delay is a pause, and has no target.
    List<float> Delay;
};

/// Leads a new player through chapter 1 with the spotlight. Six sequences run in order, each at a quiet moment; the
/// rooms start the four about the phone.
class M1Guide : public Component {
public:
    /// The name to run GuideCheck under.
    static constexpr const char* kRoutineName = "M1_Guide";

    static void Describe(Class<M1Guide, Component>& c);
    static Ref<M1Guide>& Instance();

    /// `act` runs after the sequence and its dialogue, unless the player skips the tutorial.
    void StartGuide(const GuideData& data, Action act = {});
    Routine GuideCheck() { return RunMainSequences(this); }
    void MoveNext(Action act);
    void Btn_SkipGuide();
    void StopGuide();
    void StartBaseGuide() {}

    GuideData m_Guids1, m_Guids2, m_Guids3, m_Guids4, m_Guids5, m_Guids6;
    GuideData m_PhoneMailGuids, m_PhoneChatGuids, m_PhoneChatGuids2, m_ClueGuids;
    GuideData CurrentGuide;
    /// The next step of CurrentGuide.
    int index = 0;
    bool isGuide = false;
    bool isInMainBg = false;

protected:
    void Awake() override { Instance() = this; }
    void OnDisable() override { StopGuide(); }

private:
    List<const GuideData*> GuideList() const;
    static Routine RunMainSequences(Ref<M1Guide> tutorial);
    bool IsQuietFor(const GuideData& data) const;
    /// Shows the next step, after its pause if it is one.
    void Advance(Action act);
    /// The blocker is a switch, and what the last step set off, such as the phone's slide, lifts it when it is through.
    Routine BlockDuringPause();
    void ShowStep(Action act);
    void Finish(Action act);
    void Skip();

    DelayHandle m_Pause;
};

}  // namespace Quenby
