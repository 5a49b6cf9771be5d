#pragma once

// The village's small tap locks.

#include "puzzles/locks/WheelLock.h"

namespace Quenby {

/// Lights that are switched one by one.
class M4_ClickImgLock : public WheelLock {
public:
    static void Describe(Class<M4_ClickImgLock, WheelLock>& c) { c.Field("m_Lights", &M4_ClickImgLock::m_Lights); }

    M4_ClickImgLock() { m_MaxKey = 2; }

    void Btn_TriggerClick(int light) override;

    Images m_Lights;

protected:
    void ShowValue(int light) override;
    void PlayOpening() override;
};

/// The bars that one trigger flips.
struct M4063TriggerInfo {
    static void Describe(Class<M4063TriggerInfo>& c) { c.Field("m_Key", &M4063TriggerInfo::m_Key); }

    List<int> m_Key;
};

/// Sixteen bars that flip in overlapping groups. It opens when all are on.
class M4_4063Lock : public LockBase {
public:
    static constexpr int kBars = 16;

    static void Describe(Class<M4_4063Lock, LockBase>& c);

    void Btn_TriggerClick(int trigger) override;
    void Btn_Restart();

    List<M4063TriggerInfo> m_TriggerInfos;
    Images m_BarImg;
    /// 1 for each bar that is on.
    List<int> m_Key;

protected:
    void CloseInit() override;

private:
    void Clear();
    void Redraw() const;
};

/// A keyboard that opens when the last notes played are its tune.
class M4_Piano : public LockBase {
public:
    static void Describe(Class<M4_Piano, LockBase>& c);

    void Btn_TriggerClick(int key) override;

    List<int> m_Key;
    Strings m_PianoSoundName;
    /// The pressed look of each key.
    Images m_Press;

protected:
    void CloseInit() override;
    void PlayOpening() override;

private:
    void Release(int key);

    List<int> m_InputList;
};

}  // namespace Quenby
