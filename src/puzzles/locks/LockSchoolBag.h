#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Where the school bag leaves its code, for the chapter to show elsewhere. Chapter 1's controller derives from it.
struct SchoolBagKeyHolder {
    static constexpr int kLength = 6;

    virtual ~SchoolBagKeyHolder() = default;

    /// A shorter code is filled up with zeros.
    List<int> m_SchoolBagKey = List<int>(kLength, 0);
};

/// A row of lights, filled from coloured buttons. Its code is drawn anew at each set-up.
class LockSchoolBag : public LockBase {
public:
    static void Describe(Class<LockSchoolBag, LockBase>& c);

    void Btn_TriggerClick(int symbol) override;
    void ReStart();

    /// The code's length, which is the number of lights; and how many symbols there are.
    int m_KeyLength = 0, m_PasswordLength = 0;
    /// An object with a SchoolBagKeyHolder.
    Ref<Object> m_CurrentMission;
    Images m_Lights;
    /// For each symbol. The first also means success, and the third failure.
    List<Shared<Sprite>> m_LightSpr;
    /// If the key is done when it opens, the item leaves the bag.
    std::string m_DeletePre, m_PhoneID;
    List<int> m_Key, m_MyKey;
    int CurrentIndex = 0;

protected:
    void CloseInit() override;
    void PlayOpening() override;

private:
    void DrawCode();
    void Fail();
    void Victory();
    /// All lights show the picture, and fade in and out.
    void LightsAnim(int picture);
};

}  // namespace Quenby
