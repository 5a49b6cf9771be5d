#include "engine/audio/AudioSystem.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Quenby {

/// Opens the sound device and feeds it, so that neither the opening nor any decoding holds up a frame.
///
/// A sound library can hang while it opens a device (a sound server's lock left by a killed process will do it). The
/// game then plays on silently, and on the way out it waits only a moment for this thread: the thread's state is
/// shared with it, so that it may outlive the game's sound system.
class AudioSystem::DeviceThread {
public:
    DeviceThread() : m_State(std::make_shared<State>()) {
        std::thread([state = m_State] { Run(*state); }).detach();
    }

    ~DeviceThread() {
        std::unique_lock lock(m_State->mutex);
        m_State->isStopping = true;
        m_State->wake.notify_one();
        if (!m_State->wake.wait_for(lock, kExitWait, [this] { return m_State->hasEnded; })) {
            LogWarning("The sound device does not answer; leaving it behind");
        }
    }

    bool HasFailed() const { return m_State->hasFailed; }

    void Send(Order order) {
        const std::scoped_lock lock(m_State->mutex);
        m_State->orders.push_back(std::move(order));
        m_State->wake.notify_one();
    }

private:
    static constexpr std::chrono::milliseconds kFeedInterval{50};
    static constexpr std::chrono::seconds kExitWait{2};

    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::vector<Order> orders;
        bool isStopping = false;
        bool hasEnded = false;
        std::atomic<bool> hasFailed = false;
    };

    static void Run(State& state) {
        try {
            const auto mixer = Mixer::OpenDevice();
            for (bool isSounding = false; !IsStopping(state); isSounding = mixer->Feed()) {
                for (const Order& order : AwaitOrders(state, isSounding)) order(*mixer);
            }
        } catch (const std::exception& error) {
            LogWarning("{}; going on without sound", error.what());
            state.hasFailed = true;
        }
        const std::scoped_lock lock(state.mutex);
        state.hasEnded = true;
        state.wake.notify_all();
    }

    static bool IsStopping(State& state) {
        const std::scoped_lock lock(state.mutex);
        return state.isStopping;
    }

    static std::vector<Order> AwaitOrders(State& state, bool isSounding) {
        std::unique_lock lock(state.mutex);
        const auto isDue = [&state] { return !state.orders.empty() || state.isStopping; };
        if (isSounding) {
            state.wake.wait_for(lock, kFeedInterval, isDue);
        } else {
            state.wake.wait(lock, isDue);
        }
        return std::exchange(state.orders, {});
    }

    std::shared_ptr<State> m_State;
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
