#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace Quenby {

class AudioClip;
class AudioListener;
class AudioSource;

/// The clips that code names. A clip's name is the value's.
enum class SoundName { button, pickup, Bgm1_1, Bgm1_2, Bgm1_3, Bgm2_1 };
Enumerators EnumeratorsOf(SoundName);
std::string NameOf(SoundName sound);

/// The music channel and two effect channels, with clips by name from the "sounds" bundle. A clip that is missing is
/// reported once and plays nothing.
class SoundManager : public Component {
public:
    /// On the game manager's object.
    static SoundManager& Instance();
    /// Applies the player's sound setting, now and whenever an advertisement has closed.
    void Init();

    /// Once, on top of what the channel is playing; nothing while the player has sound off.
    void PlayEffect(const std::string& clipName);
    void PlayEffect(SoundName sound) { PlayEffect(NameOf(sound)); }
    void PlayEffect2(const std::string& clipName);
    void PlayEffect2(SoundName sound) { PlayEffect2(NameOf(sound)); }
    static void PlayBtnClick() { Instance().PlayEffect(SoundName::button); }
    void StopEffect();
    void StopEffect2();
    bool EffectIsPlay() const;
    bool Effect2IsPlay() const;
    /// How many effects have been started in this run, heard or not: what a player was let hear, for those who check.
    int EffectsPlayed() const { return m_EffectsPlayed; }

    /// The clip that is playing already goes on undisturbed.
    void PlayBGM(const std::string& clipName);
    void PlayBGM(SoundName sound) { PlayBGM(NameOf(sound)); }
    /// Plays whichever clip the music channel holds.
    void PlayBGM();
    void PauseBGM();
    void StopBGM();

    /// The listener's volume; the player's setting is not touched.
    void EnableSound();
    void DisAbleSound();
    /// Lets the music and the first effect channel follow the game's speed.
    void SetPitch(float pitch);

    Ref<AudioListener> m_AudioListener;
    Ref<AudioSource> m_ASBGM;
    Ref<AudioSource> m_ASEffect;
    Ref<AudioSource> m_ASEffect2;

protected:
    void Awake() override;

private:
    const Shared<AudioClip>& ClipOf(const std::string& name);
    AudioSource& AddSource();
    void PlayOnce(AudioSource& source, const std::string& clipName);

    std::unordered_map<std::string, Shared<AudioClip>> m_SoundDic;
    int m_EffectsPlayed = 0;
};

}  // namespace Quenby
