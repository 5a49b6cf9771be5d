#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>

#include "engine/audio/Decoder.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"

namespace Quenby {
namespace {

void IgnoreMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

/// An open output with its context, which is current for as long as it lives.
class Mixer::Device {
public:
    Device(ALCdevice* handle, const ALCint* attributes)
        : m_Handle(handle), m_Context(handle ? alcCreateContext(handle, attributes) : nullptr) {
        if (!m_Context) {
            if (m_Handle) alcCloseDevice(m_Handle);
            Fail("There is no sound device");
        }
        alcMakeContextCurrent(m_Context);
    }
    ~Device() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Handle);
    }

    ALCdevice* Handle() const { return m_Handle; }

private:
    ALCdevice* m_Handle;
    ALCcontext* m_Context;
};

/// A source with a short queue of decoded sound ahead of it.
class Mixer::Voice {
public:
    explicit Voice(const VoiceRequest& request)
        : m_Decoder(request.bytes), m_Volume(request.volume), m_IsOneShot(request.isOneShot) {
        alGetError();
        alGenSources(1, &m_Source);
        if (alGetError() != AL_NO_ERROR) Fail("Too many sounds are playing");
        alGenBuffers(kBufferCount, m_Buffers.data());
        m_Free.assign(m_Buffers.begin(), m_Buffers.end());
    }
    ~Voice() {
        alDeleteSources(1, &m_Source);
        alDeleteBuffers(kBufferCount, m_Buffers.data());
    }

    bool IsOneShot() const { return m_IsOneShot; }

    /// False once it has played to its end.
    bool Feed(const ChannelSettings& settings) {
        for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(m_Source, 1, &m_Free.emplace_back());
        }
        while (!m_Free.empty() && QueueMore(settings.loop && !m_IsOneShot)) m_Free.pop_back();
        if (m_Free.size() == m_Buffers.size()) return false;

        alSourcef(m_Source, AL_GAIN, m_Volume * settings.volume);
        alSourcef(m_Source, AL_PITCH, settings.pitch);
        // This also starts it, and starts it again should the queue have run dry.
        const bool isPlaying = Ask(AL_SOURCE_STATE) == AL_PLAYING;
        if (isPlaying && settings.paused) alSourcePause(m_Source);
        if (!isPlaying && !settings.paused) alSourcePlay(m_Source);
        return true;
    }

private:
    // About three quarters of a second in all.
    static constexpr int kBufferCount = 4;
    static constexpr int kBufferFrames = 8192;

    int Ask(ALenum what) const {
        ALint answer = 0;
        alGetSourcei(m_Source, what, &answer);
        return answer;
    }

    bool QueueMore(bool loop) {
        const std::vector<float> samples = m_Decoder.Read(kBufferFrames, loop);
        if (samples.empty()) return false;
        alBufferData(m_Free.back(), m_Decoder.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), m_Decoder.Rate());
        alSourceQueueBuffers(m_Source, 1, &m_Free.back());
        return true;
    }

    Decoder m_Decoder;
    float m_Volume;
    bool m_IsOneShot;
    ALuint m_Source = 0;
    std::array<ALuint, kBufferCount> m_Buffers{};
    std::vector<ALuint> m_Free;
};

void Mixer::HushLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Asking for a sound server that may not run opens its shared database, whose lock a killed process can leave
    // taken, and the device then never opens. The desktop's usual servers are tried; the player's own choice holds.
    setenv("ALSOFT_DRIVERS", "-jack,", 0);
    // ALSA is not ours to link with; it is there only if another library has brought it in.
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreMessage);
    }
}

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    // Nothing here has a place in space, and head-related filtering would only colour the music.
    const ALCint flat[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return std::unique_ptr<Mixer>(new Mixer(std::make_unique<Device>(alcOpenDevice(nullptr), flat)));
}

std::unique_ptr<Mixer> Mixer::OpenCapture(int rate) {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return std::unique_ptr<Mixer>(new Mixer(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : m_Device(std::move(device)) {}

Mixer::~Mixer() = default;

void Mixer::SetVolume(float volume) { alListenerf(AL_GAIN, volume); }

void Mixer::Configure(int channel, const ChannelSettings& settings) { m_Channels[channel].settings = settings; }

void Mixer::Play(int channel, const VoiceRequest& request) {
    try {
        m_Channels[channel].voices.push_back(std::make_unique<Voice>(request));
    } catch (const Error& error) {
        LogError("The sound {} cannot be played: {}", request.name, error.what());
    }
}

void Mixer::StopClip(int channel) {
    std::erase_if(m_Channels[channel].voices, [](const auto& voice) { return !voice->IsOneShot(); });
}

void Mixer::Stop(int channel) { m_Channels[channel].voices.clear(); }

void Mixer::Release(int channel) { m_Channels.erase(channel); }

bool Mixer::Feed() {
    bool sounding = false;
    for (auto& entry : m_Channels) {
        Channel& channel = entry.second;
        std::erase_if(channel.voices, [&](const auto& voice) { return !voice->Feed(channel.settings); });
        sounding |= !channel.voices.empty() && !channel.settings.paused;
    }
    return sounding;
}

void Mixer::Render(int count, std::vector<float>& samples) {
    // In pieces much shorter than a voice's queue, so that even a long frame never runs it dry.
    constexpr int kPiece = 1024;
    for (; count > 0; count -= kPiece) {
        const int piece = std::min(count, kPiece);
        Feed();
        samples.resize(samples.size() + piece);
        alcRenderSamplesSOFT(m_Device->Handle(), &samples[samples.size() - piece], piece);
    }
}

}  // namespace Quenby
