/*
 * Plays music on a looping channel and effects on two others, with clips fetched by name and kept
 * in m_SoundDic. Awake creates the listener and the channels, which the other methods use without
 * a check. The player's sound setting acts twice: Init applies it to the listener's volume, while
 * PlayOnce and the PlayBGM that takes a name consult it before starting a channel.
 */
#include "core/audio/SoundManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/lib/CoreHooks.h"
#include "core/save/DataMgr.h"
#include "engine/audio/AudioSource.h"

namespace Quenby {
namespace {

/// The one effect that cuts itself off instead of piling up.
constexpr std::string_view kNeverOverlaps = "sound_335";

struct Statics {
    Ref<SoundManager> instance;
};

}  // namespace

// NameOf uses the enum value as an index into this list, so the entries must keep the enum's
// order: Bgm1_2 is 3 and picks the fourth entry.
Enumerators EnumeratorsOf(SoundName) {
    return {{"button", 0}, {"pickup", 1}, {"Bgm1_1", 2}, {"Bgm1_2", 3}, {"Bgm1_3", 4}, {"Bgm2_1", 5}};
}

std::string NameOf(SoundName sound) { return std::string(EnumeratorsOf(sound).at(static_cast<int>(sound)).name); }

SoundManager& SoundManager::Instance() {
    Ref<SoundManager>& instance = PerWorld<Statics>().instance;
    if (!instance) instance = CoreHooks::Get().gameManagerObject().GetOrAdd<SoundManager>();
    return *instance;
}

void SoundManager::Awake() {
    m_AudioListener = GetObject().Add<AudioListener>();
    m_ASBGM = AddSource();
    m_ASBGM->SetLoop(true);
    m_ASEffect = AddSource();
    m_ASEffect2 = AddSource();
}

AudioSource& SoundManager::AddSource() {
    AudioSource& source = GetObject().Add<AudioSource>();
    source.SetPlayOnEnable(false);
    return source;
}

void SoundManager::Init() {
    CoreHooks::Get().OnAdClose = {this, [this] {
                                      // With sound off, the end of an advertisement leaves the
                                      // volume as it is.
                                      if (DataMgr::IsOpenSound()) EnableSound();
                                  }};
    DataMgr::IsOpenSound() ? EnableSound() : DisAbleSound();
}

// An empty result is stored too, so a missing clip is looked up only once. The returned reference
// survives later insertions, since an unordered_map does not move its elements.
const Shared<AudioClip>& SoundManager::ClipOf(const std::string& name) {
    const auto [entry, isNew] = m_SoundDic.try_emplace(name);
    if (isNew) entry->second = AssetBundleManager::GetAudioClip(name);
    return entry->second;
}

void SoundManager::PlayOnce(AudioSource& source, const std::string& clipName) {
    // Counted before the setting is checked, so effects that stay silent count as well.
    ++m_EffectsPlayed;
    if (!DataMgr::IsOpenSound()) return;
    const Shared<AudioClip>& clip = ClipOf(clipName);
    if (clipName == kNeverOverlaps) source.Stop();
    source.PlayOneShot(clip);
}

void SoundManager::PlayEffect(const std::string& clipName) { PlayOnce(*m_ASEffect, clipName); }

void SoundManager::PlayEffect2(const std::string& clipName) { PlayOnce(*m_ASEffect2, clipName); }

void SoundManager::StopEffect() { m_ASEffect->Stop(); }

void SoundManager::StopEffect2() { m_ASEffect2->Stop(); }

bool SoundManager::EffectIsPlay() const { return m_ASEffect->IsPlaying(); }

bool SoundManager::Effect2IsPlay() const { return m_ASEffect2->IsPlaying(); }

void SoundManager::PlayBGM(const std::string& clipName) {
    const Shared<AudioClip>& clip = ClipOf(clipName);
    const bool wasPlaying = m_ASBGM->IsPlaying();
    if (wasPlaying && m_ASBGM->GetClip() == clip) return;
    m_ASBGM->SetClip(clip);
    // Music that was playing carries on with the new clip whatever the setting says. A silent
    // channel with sound off only receives the clip, which a later PlayBGM without a name can
    // start.
    if (wasPlaying || DataMgr::IsOpenSound()) m_ASBGM->Play();
}

void SoundManager::PlayBGM() { m_ASBGM->Play(); }

void SoundManager::PauseBGM() { m_ASBGM->Pause(); }

void SoundManager::StopBGM() { m_ASBGM->Stop(); }

void SoundManager::EnableSound() { AudioListener::SetVolume(1); }

// Only the volume changes; the channels are neither paused nor stopped.
void SoundManager::DisAbleSound() { AudioListener::SetVolume(0); }

void SoundManager::SetPitch(float pitch) {
    m_ASBGM->SetPitch(pitch);
    m_ASEffect->SetPitch(pitch);
}

}  // namespace Quenby
