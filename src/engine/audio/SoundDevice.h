#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Dictionary.h"

namespace ostrel {

/// The sound library's output and its voices. Only the mixer and its sources use it.
class SoundDevice {
public:
    /// 0 stands for none, and every call passes over it.
    using Voice = unsigned;

    struct Settings {
        float gain;
        float pitch;
        /// From -1 at the left to 1 at the right; only a mono sound follows it.
        float pan;
        bool loop;
    };

    static constexpr int LoopbackRate = 44100;

    /// Both give null when there is no such device.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenLoopback();

    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// None when every voice is taken.
    Voice TakeVoice();
    void Release(Voice voice);
    void Start(Voice voice, const Ref<Sound>& sound, float fromSeconds);
    void Stop(Voice voice);
    void Adjust(Voice voice, const Settings& settings);

    /// The next frames of a loopback device's mix, left and right in turn.
    std::vector<float> Render(int frames);

private:
    struct Output;

    explicit SoundDevice(std::unique_ptr<Output> output);
    static std::unique_ptr<SoundDevice> Adopt(std::unique_ptr<Output> output);
    unsigned BufferOf(const Ref<Sound>& sound);

    std::unique_ptr<Output> output;
    Dictionary<Ref<Sound>, unsigned> buffers;
};

} // namespace ostrel
