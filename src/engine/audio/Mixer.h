#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quenby {

/// One playing of a sound file.
struct VoiceRequest {
    std::string name;
    std::shared_ptr<const std::string> bytes;
    float volume = 1;
    /// A channel has one clip voice at a time, and only that one can loop.
    bool isOneShot = false;
};

/// What all voices of a channel share.
struct ChannelSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// Streams voices, grouped in numbered channels, into a sound device or into memory. It knows nothing of the world,
/// and stays on the thread that made it. For the audio module only.
class Mixer {
public:
    /// Keeps the sound libraries from printing a page of their own when there is no device. Main thread only.
    static void HushLibraries();
    /// Both raise an Error when there is no such output.
    static std::unique_ptr<Mixer> OpenDevice();
    static std::unique_ptr<Mixer> OpenCapture(int rate);
    ~Mixer();

    void SetVolume(float volume);
    void Configure(int channel, const ChannelSettings& settings);
    /// A file that cannot be decoded is logged and stays silent.
    void Play(int channel, const VoiceRequest& request);
    void StopClip(int channel);
    void Stop(int channel);
    /// Stops the channel and forgets its settings.
    void Release(int channel);

    /// Decodes ahead and drops the voices that have ended. False when nothing is sounding any more.
    bool Feed();
    /// For a capture: mixes the next mono samples onto the end of `samples`.
    void Render(int count, std::vector<float>& samples);

private:
    class Device;
    class Voice;
    struct Channel {
        ChannelSettings settings;
        std::vector<std::unique_ptr<Voice>> voices;
    };

    explicit Mixer(std::unique_ptr<Device> device);

    std::unique_ptr<Device> m_Device;
    std::map<int, Channel> m_Channels;
};

}  // namespace Quenby
