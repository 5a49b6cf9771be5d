#pragma once

// The locks on which a short code is typed.

#include "puzzles/locks/LockTextBase.h"

namespace Quenby {

/// A code, and what has been typed towards it.
class CodeLock : public LockBase {
public:
    static constexpr int kNothing = -1;

    static void Describe(Class<CodeLock, LockBase>& c) { c.Field("m_Key", &CodeLock::m_Key); }

    List<int> m_Key;
    /// As long as the code, with kNothing where nothing is typed.
    List<int> m_MyKey;
    /// Where the next symbol goes.
    int CurrentIndex = 0;

protected:
    void ClearEntry();
    /// A full entry takes no more.
    void Enter(int symbol);
    bool IsEntryFull() const { return CurrentIndex >= m_Key.Count(); }
};

/// A computer whose letters, which are character codes, are dealt to its keys at random.
class LockBookStoreComputer : public CodeLock {
public:
    static void Describe(Class<LockBookStoreComputer, CodeLock>& c);

    void Btn_TriggerClick(int character) override;

    /// The letters to deal from; at least as many as there are keys.
    List<int> m_SelectWord;
    /// The cells of the display, and the label of each key.
    Texts m_Texts, m_ButtonTexts;
    /// How long a wrong code stays, and in what colour.
    float m_WaitTime = 1;
    bool IsChangeColor = false;
    Color m_ChangeColor = Color::Black();
    /// The gates, in order: m_Pre1 else m_Chat1; m_Pre2 else m_Chat2; m_Chat3, once; m_Pre3 else m_Chat4.
    std::string m_Pre1, m_Pre2, m_Pre3;
    std::string m_Chat1, m_Chat2, m_Chat3, m_Chat4;
    std::string m_BtnSound;
    /// The letter of each key.
    List<int> m_Dealt;

protected:
    void CloseInit() override;
    /// A solved computer, found again after a restart, still has a letter on each key.
    void OpenInit() override;

private:
    List<int> Deal() const;
    void LabelKeys();
    /// Plays the paragraph of the first gate that is shut; true when none is.
    bool PassGates() const;
    void Refuse();
    Routine Wait(float seconds);
};

/// Symbol keys, of which key j enters j, and a last trigger that confirms. The entry is not shown.
class LockTextWithConfirm : public CodeLock {
public:
    static void Describe(Class<LockTextWithConfirm, CodeLock>& c);

    void Btn_TriggerClick(int symbol) override;
    virtual void Btn_TriggerConfirm();
    void PasswordBackSpace();
    /// A full entry that is wrong is cleared.
    virtual bool CheckVictory();

    /// Optional: the confirm key's label.
    Ref<Text> m_BtnText;

protected:
    void CloseInit() override;
    static void PlayKeySound();
};

/// Note keys, on which a tune drawn at random must be played back; a green or a red lamp answers the confirm key.
class LockMusicBox : public LockTextWithConfirm {
public:
    static void Describe(Class<LockMusicBox, LockTextWithConfirm>& c);

    void Btn_TriggerClick(int note) override;
    void Btn_TriggerConfirm() override;
    bool CheckVictory() override { return !IsMissing(m_UnlockPre) && LockTextWithConfirm::CheckVictory(); }
    /// Clears the entry; the tune stays.
    void ReStart() { ClearEntry(); }
    void Btn_ReStart();

    int m_KeyLength = 4;
    /// The sound of each note key.
    Strings m_SoundNames;
    /// Clear until they flash.
    Ref<Image> m_TrueLight, m_FalseLight;
    /// Played on notes until it has been watched; and before the rewards.
    std::string m_FirstChatID, m_EndChatID;
    /// No tune is right until this key is done.
    std::string m_UnlockPre;

protected:
    void CloseInit() override;
    void PlayOpening() override;
};

}  // namespace Quenby
