/*
 * Collects typed symbols into m_MyKey and compares them with m_Key, for a computer, a lock with a
 * confirm key and a music box. Enter fills the entry from the left, and CurrentIndex alone decides
 * whether it is full. The computer judges by itself on the last symbol, while the other two wait
 * for the confirm key. ClearEntry takes its length from m_Key, so the code must be settled before
 * an entry is cleared.
 */
#include "puzzles/minigames/CodeLocks.h"

#include "core/audio/SoundManager.h"
#include "core/lib/Extension.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "puzzles/minigames/Common.h"

namespace Quenby {
namespace {

constexpr float kComputerPause = 0.5f;
constexpr float kLampFadeTime = 0.4f;

}  // namespace

void CodeLock::ClearEntry() {
    m_MyKey.assign(m_Key.size(), kNothing);
    CurrentIndex = 0;
}

void CodeLock::Enter(int symbol) {
    // Symbols past the end are dropped, which also keeps the index inside m_MyKey.
    if (!IsEntryFull()) m_MyKey[CurrentIndex++] = symbol;
}

void LockBookStoreComputer::Describe(Class<LockBookStoreComputer, CodeLock>& c) {
    using Self = LockBookStoreComputer;
    c.Field("m_SelectWord", &Self::m_SelectWord)
        .Field("m_Texts", &Self::m_Texts)
        .Field("m_ButtonTexts", &Self::m_ButtonTexts)
        .Field("m_WaitTime", &Self::m_WaitTime)
        .Field("IsChangeColor", &Self::IsChangeColor)
        .Field("m_ChangeColor", &Self::m_ChangeColor)
        .Field("m_Pre1", &Self::m_Pre1)
        .Field("m_Pre2", &Self::m_Pre2)
        .Field("m_Pre3", &Self::m_Pre3)
        .Field("m_Chat1", &Self::m_Chat1, Names::Paragraph)
        .Field("m_Chat2", &Self::m_Chat2, Names::Paragraph)
        .Field("m_Chat3", &Self::m_Chat3, Names::Paragraph)
        .Field("m_Chat4", &Self::m_Chat4, Names::Paragraph)
        .Field("m_BtnSound", &Self::m_BtnSound, Names::Sound);
}

// Where there are more letters than keys, those of the code go first, or it might not be possible to type it.
List<int> LockBookStoreComputer::Deal() const {
    List<int> pool = m_SelectWord, hand;
    if (pool.size() < m_Triggers.size()) Fail("{} has more keys than letters", Label());
    for (const int letter : m_Key) {
        // A letter that occurs twice in the code gets one key here, since one key can be tapped
        // twice. For a code of 1, 1, 2 and letters 1, 1, 2, 3, the hand is 1, 2 and the pool keeps
        // 1, 3.
        if (!hand.Contains(letter) && pool.Remove(letter)) hand.push_back(letter);
    }
    Random::Shuffle(pool);
    hand.insert(hand.end(), pool.begin(), pool.end());
    // The code's letters stand in front, so the cut drops spare ones as long as the code has no
    // more distinct letters than there are keys. With three keys, the example above keeps 1, 2 and
    // one of the pool.
    hand.resize(m_Triggers.size());
    // Without this second shuffle the code's letters would sit on the first keys, in the order of
    // the code.
    Random::Shuffle(hand);
    return hand;
}

void LockBookStoreComputer::CloseInit() {
    ClearEntry();
    LabelKeys();
    for (int key = 0; key < m_Dealt.Count(); ++key) {
        const int letter = m_Dealt[key];
        // Each key's action holds a copy of its letter, so dealing again without wiring again
        // would leave labels and input at odds.
        WireTrigger(m_Triggers[key], {this, [this, letter] { Btn_TriggerClick(letter); }});
        LogInfo("这个按键变成了{}", CharacterText(letter));
    }
}

void LockBookStoreComputer::OpenInit() {
    CodeLock::OpenInit();
    LabelKeys();
}

void LockBookStoreComputer::LabelKeys() {
    m_Dealt = Deal();
    for (int key = 0; key < m_Dealt.Count(); ++key) m_ButtonTexts[key]->SetText(CharacterText(m_Dealt[key]));
}

bool LockBookStoreComputer::PassGates() const {
    // The first match wins, so the order matters: m_Chat4 has its turn only when m_Chat3 is empty
    // or has been watched.
    const std::string* reply = IsMissing(m_Pre1)      ? &m_Chat1
                               : IsMissing(m_Pre2)    ? &m_Chat2
                               : IsUnwatched(m_Chat3) ? &m_Chat3
                               : IsMissing(m_Pre3)    ? &m_Chat4
                                                      : nullptr;
    if (!reply) return true;
    if (reply != &m_Chat4) LogInfo("{}", *reply);
    StartChatIfSet(*reply);
    return false;
}

void LockBookStoreComputer::Btn_TriggerClick(int character) {
    // The gates are tried on each tap, before the sound and the entry, so a tap that a gate
    // answers types nothing.
    if (IsEntryFull() || !PassGates()) return;
    PlayEffectIfSet(m_BtnSound);
    m_Texts[CurrentIndex]->SetText(CharacterText(character));
    Enter(character);
    // The entry stays full during either pause, so further taps are dropped by the test at the
    // top.
    if (IsEntryFull()) m_MyKey == m_Key ? OpenAfter(kComputerPause) : Refuse();
}

void LockBookStoreComputer::Refuse() {
    RayCastImages(m_Triggers, false);
    if (IsChangeColor) {
        for (const Ref<Text>& cell : m_Texts) cell->SetColor(m_ChangeColor);
    }
    // Not StartRoutine: closing the close-up would stop that, and leave the keys dead.
    Wait(m_WaitTime).Start(*this);
}

Routine LockBookStoreComputer::Wait(float seconds) {
    co_await Seconds{seconds};
    // Emptying the entry is what lets Btn_TriggerClick take letters again; the cells must be
    // blanked with it, as they are written by the same index.
    ClearEntry();
    for (const Ref<Text>& cell : m_Texts) {
        cell->SetText("");
        cell->SetColor(Color::Black());
    }
    // The keys come back only if the lock takes input at this moment, not because it did when the
    // wait began.
    RayCastImages(m_Triggers, AcceptsInput());
}

void LockTextWithConfirm::Describe(Class<LockTextWithConfirm, CodeLock>& c) {
    c.Field("m_BtnText", &LockTextWithConfirm::m_BtnText)
        .Method("Btn_TriggerConfirm", &LockTextWithConfirm::Btn_TriggerConfirm)
        .Method("PasswordBackSpace", &LockTextWithConfirm::PasswordBackSpace);
}

void LockTextWithConfirm::PlayKeySound() { PlayEffectIfSet("sound_153"); }

void LockTextWithConfirm::CloseInit() {
    ClearEntry();
    if (m_BtnText) Extension::SetText(m_BtnText, TextID::BtnYes);
    // The last trigger is left out, as it confirms; there must be at least that one, or back()
    // below has nothing to return.
    for (int key = 0; key < m_Triggers.Count() - 1; ++key) {
        WireTrigger(m_Triggers[key], {this, [this, key] { Btn_TriggerClick(key); }});
    }
    WireTrigger(m_Triggers.back(), {this, &LockTextWithConfirm::Btn_TriggerConfirm});
}

void LockTextWithConfirm::Btn_TriggerClick(int symbol) {
    PlayKeySound();
    Enter(symbol);
}

void LockTextWithConfirm::PasswordBackSpace() {
    PlayKeySound();
    // CurrentIndex points one past the last symbol, so it steps back first and then blanks that
    // place.
    if (CurrentIndex > 0) m_MyKey[--CurrentIndex] = kNothing;
}

bool LockTextWithConfirm::CheckVictory() {
    // A short entry is refused without being cleared; the confirm handlers then only rewind the
    // index.
    if (!IsEntryFull()) return false;
    if (m_MyKey == m_Key) return true;
    ClearEntry();
    return false;
}

void LockTextWithConfirm::Btn_TriggerConfirm() {
    PlayKeySound();
    if (CheckVictory()) {
        LockOpen();
    } else {
        // After a short entry the old symbols stay behind the index and are overwritten. With a
        // code of four, typing 3, 5 and confirming leaves 3, 5, -1, -1; a 7 makes it 7, 5, -1, -1.
        // No stale symbol is ever judged, as the entry counts as full only after four new ones.
        CurrentIndex = 0;
    }
}

void LockMusicBox::Describe(Class<LockMusicBox, LockTextWithConfirm>& c) {
    c.Field("m_KeyLength", &LockMusicBox::m_KeyLength)
        .Field("m_SoundNames", &LockMusicBox::m_SoundNames, Names::Sound)
        .Field("m_TrueLight", &LockMusicBox::m_TrueLight)
        .Field("m_FalseLight", &LockMusicBox::m_FalseLight)
        .Field("m_FirstChatID", &LockMusicBox::m_FirstChatID, Names::Paragraph)
        .Field("m_EndChatID", &LockMusicBox::m_EndChatID, Names::Paragraph)
        .Field("m_UnlockPre", &LockMusicBox::m_UnlockPre)
        .Method("ReStart", &LockMusicBox::ReStart)
        .Method("Btn_ReStart", &LockMusicBox::Btn_ReStart);
}

void LockMusicBox::CloseInit() {
    // The tune must be drawn before the base call, which sizes m_MyKey from m_Key.
    m_Key.resize(m_KeyLength);
    for (int& note : m_Key) note = Random::Range(0, m_SoundNames.Count());
    LockTextWithConfirm::CloseInit();
}

void LockMusicBox::Btn_TriggerClick(int note) {
    // The note sounds even when the entry is full and Enter ignores it.
    PlayEffectIfSet(m_SoundNames[note]);
    Enter(note);
    if (IsUnwatched(m_FirstChatID)) StartChat(m_FirstChatID);
}

void LockMusicBox::Btn_TriggerConfirm() {
    PlayKeySound();
    // The green lamp stays lit once the tune is right, as the template shows it whenever the box is found solved;
    // the red one only blinks.
    if (CheckVictory()) {
        Tweens::Fade(m_TrueLight, 1, kLampFadeTime);
        OpenAfter(2 * kLampFadeTime, Blocker::UI);
    } else {
        Tweens::NewSequence(m_FalseLight)
            .Append(Tweens::Fade(m_FalseLight, 1, kLampFadeTime))
            .Append(Tweens::Fade(m_FalseLight, 0, kLampFadeTime));
        CurrentIndex = 0;
        // The block lasts as long as both fades of the red lamp, 2 * 0.4 = 0.8 seconds.
        BlockFor(2 * kLampFadeTime, Blocker::UI);
    }
}

// The rewards are handed over as the follow-up of the chat, not given beside it.
void LockMusicBox::PlayOpening() { AfterChat(m_EndChatID, {this, &LockMusicBox::GiveRewards}); }

void LockMusicBox::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

}  // namespace Quenby
