#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

class Animator;

/// A light that spells a word over and over. Each letter is a state "Morse_<letter>" of its animator, whose clip ends
/// by calling the AnimBase beside that animator.
class M4MorseLight : public Component {
public:
    static void Describe(Class<M4MorseLight, Component>& c);

    /// Begins with the pause before the word.
    void ShowMorse();
    void EndMorse() { IsPause = true; }

    /// The pauses between two letters and before the word.
    float m_SignInterval = 1, m_Interval = 3;
    Ref<Animator> m_Animator;
    /// Of the letters D, E, N and R.
    std::string m_Key;

private:
    enum class State { BeforeWord, LetterDue, BeforeLetter, InLetter };

    void Awake() override;
    void OnEnable() override { ShowMorse(); }
    void OnDisable() override { EndMorse(); }
    void Update() override;
    void Wait(float seconds);
    void LightLetter();
    void OnLetterEnd();

    int m_Index = 0;
    bool IsPause = false;
    State m_State = State::BeforeWord;
    float m_WaitTime = 0;
};

}  // namespace Quenby
