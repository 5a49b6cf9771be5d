/*
 * Spells m_Key in light with a small state machine. Update counts out the pauses and starts a
 * letter when it is due; the end of the letter's clip, and not a timer, moves on to the next one
 * through OnLetterEnd. Enabling the component starts the word from its first letter.
 */
#include "chapters/m4/hill/M4MorseLight.h"

#include "engine/time/Time.h"
#include "game/anim/AnimBase.h"

namespace Quenby {
namespace {

constexpr std::string_view kLetters = "DENR";

}  // namespace

void M4MorseLight::Describe(Class<M4MorseLight, Component>& c) {
    c.Field("m_SignInterval", &M4MorseLight::m_SignInterval)
        .Field("m_Interval", &M4MorseLight::m_Interval)
        .Field("m_Animator", &M4MorseLight::m_Animator)
        .Field("m_Key", &M4MorseLight::m_Key)
        .Method("ShowMorse", &M4MorseLight::ShowMorse)
        .Method("EndMorse", &M4MorseLight::EndMorse);
}

void M4MorseLight::Awake() { m_Animator->Get<AnimBase>()->m_callback = {this, &M4MorseLight::OnLetterEnd}; }

void M4MorseLight::ShowMorse() {
    IsPause = false;
    m_Index = 0;
    m_State = State::BeforeWord;
    m_WaitTime = 0;
}

void M4MorseLight::Update() {
    switch (m_State) {
        case State::BeforeWord: return Wait(m_Interval);
        case State::BeforeLetter: return Wait(m_SignInterval);
        case State::LetterDue: return LightLetter();
        case State::InLetter: return;
    }
}

void M4MorseLight::Wait(float seconds) {
    m_WaitTime += Time::Delta();
    if (m_WaitTime >= seconds) m_State = State::LetterDue;
}

void M4MorseLight::LightLetter() {
    // Set before the letter is played, so that the next Update does not start it again. When
    // paused, no clip starts and the state stays here until ShowMorse; a letter already playing is
    // left to finish.
    m_State = State::InLetter;
    const char letter = m_Key[m_Index];
    if (!IsPause && kLetters.find(letter) != kLetters.npos) m_Animator->Play(fmt::format("Morse_{}", letter));
}

void M4MorseLight::OnLetterEnd() {
    // In a word of four letters, index 3 wraps to 0, and 0 calls for the long pause before the
    // word instead of the short one.
    m_Index = (m_Index + 1) % static_cast<int>(m_Key.size());
    m_State = m_Index > 0 ? State::BeforeLetter : State::BeforeWord;
    m_WaitTime = 0;
    m_Animator->Play("Morse_Blank");
}

}  // namespace Quenby
