#include "engine/audio/AudioSystem.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Quenby {

/// Opens the sound device and feeds it, so that neither the opening nor any decoding holds up a frame.
class AudioSystem::DeviceThread {
public:
    bool HasFailed() const { return m_Failed; }

    void Send(Order order) {
        const std::scoped_lock lock(m_Mutex);
        m_Orders.push_back(std::move(order));
        m_Wake.notify_one();
    }

private:
    static constexpr std::chrono::milliseconds kFeedInterval{50};

    void Run(const std::stop_token& stop) {
        try {
            const auto mixer = Mixer::OpenDevice();
            while (!stop.stop_requested()) {
                for (const Order& order : AwaitOrders(stop, mixer->Feed())) order(*mixer);
            }
        } catch (const std::exception& error) {
            LogWarning("{}; going on without sound", error.what());
            m_Failed = true;
        }
    }

    std::vector<Order> AwaitOrders(const std::stop_token& stop, bool isSounding) {
        std::unique_lock lock(m_Mutex);
        const auto hasOrders = [this] { return !m_Orders.empty(); };
        if (isSounding) {
            m_Wake.wait_for(lock, stop, kFeedInterval, hasOrders);
        } else {
            m_Wake.wait(lock, stop, hasOrders);
        }
        return std::exchange(m_Orders, {});
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::vector<Order> m_Orders;
    std::atomic<bool> m_Failed = false;
    // Last, so that it starts after the rest is made and is joined before the rest goes.
    std::jthread m_Thread{[this](const std::stop_token& stop) { Run(stop); }};
};

AudioSystem::AudioSystem() { World::Current().AddSystem(Phase::Input, {this, &AudioSystem::Update}); }

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetOutput(AudioOutput output) {
    m_Device.reset();
    m_Capture.reset();
    if (output != AudioOutput::Silent) Mixer::HushLibraries();
    if (output == AudioOutput::Device) m_Device = std::make_unique<DeviceThread>();
    if (output == AudioOutput::Capture) m_Capture = Mixer::OpenCapture(Audio::kCaptureRate);
    SetVolume(m_Volume);
}

void AudioSystem::Send(Order order) {
    if (m_Capture) {
        order(*m_Capture);
    } else if (m_Device) {
        m_Device->Send(std::move(order));
    }
}

void AudioSystem::Play(int channel, const AudioClip& clip, float volume, bool isOneShot) {
    m_PlayObserver.CallGuarded(clip);
    if (!m_Capture && !m_Device) return;
    // A payload that cannot be read must not stop the game code that asked for the sound.
    RunGuarded(this, [&] {
        const VoiceRequest request{clip.Name(), clip.Payload(), volume, isOneShot};
        Send([channel, request](Mixer& mixer) { mixer.Play(channel, request); });
    });
}

int AudioSystem::Add(AudioSource& source) {
    m_Sources.push_back(source);
    return ++m_LastChannel;
}

void AudioSystem::Remove(AudioSource& source) {
    m_Sources.Remove(&source);
    Send([channel = source.m_Channel](Mixer& mixer) { mixer.Release(channel); });
}

void AudioSystem::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.f, 1.f);
    Send([gain = m_Volume](Mixer& mixer) { mixer.SetVolume(gain); });
}

void AudioSystem::Update() {
    for (const Ref<AudioSource>& source : m_Sources) source->Advance(Time::RealDelta());
    if (m_Device && m_Device->HasFailed()) m_Device.reset();
    if (m_Capture) {
        m_SamplesOwed += static_cast<double>(Time::RealDelta()) * Audio::kCaptureRate;
        const int count = static_cast<int>(m_SamplesOwed);
        m_SamplesOwed -= count;
        m_Capture->Render(count, m_Captured);
    }
}

void Audio::SetOutput(AudioOutput output) { PerWorld<AudioSystem>().SetOutput(output); }

std::vector<float> Audio::TakeCapture() { return PerWorld<AudioSystem>().TakeCapture(); }

void Audio::SetPlayObserver(Callback<const AudioClip&> observer) {
    PerWorld<AudioSystem>().SetPlayObserver(std::move(observer));
}

}  // namespace Quenby
