#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Dictionary.h"

#include <array>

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
    /// Loops as the last `Adjust` said.
    void Start(Voice voice, const Ref<Sound>& sound, float fromSeconds);
    void Stop(Voice voice);
    void Adjust(Voice voice, const Settings& settings);
    /// Reads on in the sounds that are read as they play. It is called every frame, and a stretch lasts for a
    /// second or more.
    void FeedStreams();

    /// The next frames of a loopback device's mix, left and right in turn.
    std::vector<float> Render(int frames);

private:
    struct Output;

    /// A streamed sound is queued this many stretches ahead.
    static constexpr int streamBufferCount = 4;

    /// A voice that plays a sound which is read as it plays, through a few buffers taken in turn.
    struct Stream {
        Ref<Sound> sound;
        int64_t nextFrame = 0;
        bool loop = false;
        std::array<unsigned, streamBufferCount> buffers{};
    };

    explicit SoundDevice(std::unique_ptr<Output> output);
    static std::unique_ptr<SoundDevice> Adopt(std::unique_ptr<Output> output);
    unsigned BufferOf(const Ref<Sound>& sound);
    /// Lets go of what a voice has queued.
    void EndStream(Voice voice);
    /// Fills a buffer with the next stretch and queues it; false at the end of a sound that does not loop.
    bool QueueNext(Voice voice, Stream& stream, unsigned buffer);

    std::unique_ptr<Output> output;
    Dictionary<Ref<Sound>, unsigned> buffers;
    Dictionary<Voice, Stream> streams;
    /// Whether each voice was last told to loop.
    Dictionary<Voice, bool> loops;
};

} // namespace ostrel
