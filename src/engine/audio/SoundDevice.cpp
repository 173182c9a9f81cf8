/*
 * Plays sounds through OpenAL: it owns the device and context, hands out sources as voices, and
 * gives a voice either one shared buffer or, for a streamed sound, a short queue of its own.
 * `Start` chooses between the two and fills the queue through `QueueNext`, `FeedStreams` refills
 * it while it plays, and `EndStream` takes it down. `Adjust` records whether a voice loops and
 * `Start` reads that back, so `Adjust` comes first. The AL calls act on the current context, which
 * the constructor sets.
 */
#include "engine/audio/SoundDevice.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace ostrel {

namespace {

/// The length of each stretch of a streamed sound that is queued.
constexpr float streamBufferSeconds = 0.4f;

ALenum FormatOf(const Sound& sound) {
    return sound.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

} // namespace

struct SoundDevice::Output {
    static constexpr ALCint mostVoices = 512;

    Output(ALCdevice* device, std::vector<ALCint> attributes) : device(device) {
        // The attributes are pairs of key and value closed by a single 0, so these go after
        // whatever the caller passed.
        attributes.insert(attributes.end(), {ALC_MONO_SOURCES, mostVoices, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    }
    Output(const Output&) = delete;
    // A context must not be current when it is destroyed, and must be gone before its device is
    // closed.
    ~Output() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    return Adopt(std::make_unique<Output>(alcOpenDevice(nullptr), std::vector<ALCint>()));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LoopbackRate};
    return Adopt(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), format));
}

// When there is no context, `output` is destroyed on return and closes a device that did open.
std::unique_ptr<SoundDevice> SoundDevice::Adopt(std::unique_ptr<Output> output) {
    return std::unique_ptr<SoundDevice>(output->context ? new SoundDevice(std::move(output)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Output> opened) : output(std::move(opened)) {
    alcMakeContextCurrent(output->context);
    // OpenAL then leaves loudness alone whatever the distance: `Settings::gain` decides it, and a
    // position gives only a direction.
    alDistanceModel(AL_NONE);
}

// This body runs before the member `output` is destroyed, so the context still exists for these
// deletions.
SoundDevice::~SoundDevice() {
    for (const Voice voice : streams.Keys()) {
        EndStream(voice);
    }
    for (const auto& [sound, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

SoundDevice::Voice SoundDevice::TakeVoice() {
    Voice voice = 0;
    // On failure this leaves `voice` at 0, the value for none.
    alGenSources(1, &voice);
    return voice;
}

void SoundDevice::Release(Voice voice) {
    if (voice) {
        alSourceStop(voice);
        EndStream(voice);
        loops.Remove(voice);
        alDeleteSources(1, &voice);
    }
}

void SoundDevice::Start(Voice voice, const Ref<Sound>& sound, float fromSeconds) {
    if (!voice) {
        return;
    }
    alSourceStop(voice);
    EndStream(voice);
    const bool loop = loops.Get(voice);
    if (!sound->IsStreamed()) {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
        alSourcei(voice, AL_LOOPING, loop);
        alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
        alSourcePlay(voice);
        return;
    }
    // The voice itself would loop over what is queued, so the reading loops instead.
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    Stream& stream = streams[voice];
    stream.sound = sound;
    stream.loop = loop;
    // Starting 2.5 seconds into a 44100 Hz sound gives frame 110250. A start at the very end
    // queues nothing, unless the sound loops and reading wraps to frame 0.
    stream.nextFrame = std::clamp<int64_t>(std::llround(fromSeconds * sound->SampleRate()), 0, sound->FrameCount());
    alGenBuffers(streamBufferCount, stream.buffers.data());
    for (const unsigned buffer : stream.buffers) {
        // A short sound can end before every buffer is used. The spare ones stay in
        // `stream.buffers`, where `EndStream` finds them to delete.
        if (!QueueNext(voice, stream, buffer)) {
            break;
        }
    }
    alSourcePlay(voice);
}

void SoundDevice::Stop(Voice voice) {
    if (voice) {
        alSourceStop(voice);
        EndStream(voice);
    }
}

void SoundDevice::Adjust(Voice voice, const Settings& settings) {
    if (voice) {
        alSourcef(voice, AL_GAIN, settings.gain);
        alSourcef(voice, AL_PITCH, settings.pitch);
        loops[voice] = settings.loop;
        // A stream looks at this flag when its reading next reaches the end, so the stretches
        // already queued play on as they are.
        if (Stream* stream = streams.Find(voice)) {
            stream->loop = settings.loop;
        } else {
            alSourcei(voice, AL_LOOPING, settings.loop);
        }
        // The speakers stand 30 degrees to either side of straight ahead, where the sine is a half.
        const float side = settings.pan / 2;
        // The point lies on the unit circle around the listener: pan 1 gives (0.5, 0, -0.87), pan
        // 0 gives (0, 0, -1), straight ahead.
        alSource3f(voice, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    }
}

void SoundDevice::FeedStreams() {
    for (auto& [voice, stream] : streams) {
        ALint processed = 0;
        alGetSourcei(voice, AL_BUFFERS_PROCESSED, &processed);
        bool more = true;
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice, 1, &buffer);
            // Once nothing is left to read, the remaining played buffers are still taken off the
            // queue but not refilled.
            more = more && QueueNext(voice, stream, buffer);
        }
        // A frame longer than the queue lasts lets the voice run dry, and it stops; it goes on from what is queued.
        ALint state = 0;
        ALint queued = 0;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        alGetSourcei(voice, AL_BUFFERS_QUEUED, &queued);
        // The played buffers were taken off above, so playing again begins with those just filled
        // instead of repeating old ones.
        if (state == AL_STOPPED && queued > 0) {
            alSourcePlay(voice);
        }
    }
}

std::vector<float> SoundDevice::Render(int frames) {
    // In slices far shorter than a stream's queue, so that streams are read on in between as they are in play.
    constexpr int slice = LoopbackRate / 10;
    std::vector<float> mix(2 * static_cast<size_t>(frames));
    // For 10000 frames the slices are 4410, 4410 and 1180. A slice is 0.1 seconds, against 1.6
    // seconds for four full buffers at normal pitch.
    for (int done = 0; done < frames; done += slice) {
        FeedStreams();
        alcRenderSamplesSOFT(output->device, mix.data() + 2 * static_cast<size_t>(done),
                             std::min(slice, frames - done));
    }
    return mix;
}

// Uploads a sound on its first use and shares the buffer among all voices that play it. An entry
// stays until the device is destroyed. Only sounds that are not streamed belong here, as `Samples`
// is empty for the others.
unsigned SoundDevice::BufferOf(const Ref<Sound>& sound) {
    ALuint& buffer = buffers[sound];
    if (!buffer) {
        const std::span samples(sound->Samples());
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatOf(*sound), samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     sound->SampleRate());
    }
    return buffer;
}

void SoundDevice::EndStream(Voice voice) {
    if (Stream* stream = streams.Find(voice)) {
        // Buffer 0 detaches the whole queue, and OpenAL refuses to delete buffers that are still
        // attached to a source. `Start`, `Stop` and `Release` halt the voice beforehand, since a
        // playing source does not accept the change.
        alSourcei(voice, AL_BUFFER, 0);
        alDeleteBuffers(streamBufferCount, stream->buffers.data());
        streams.Remove(voice);
    }
}

bool SoundDevice::QueueNext(Voice voice, Stream& stream, unsigned buffer) {
    const Sound& sound = *stream.sound;
    // Counted in frames, while `samples` counts single values: at 44100 Hz this is 17640 frames,
    // or 35280 values in stereo.
    const int64_t wanted = std::llround(streamBufferSeconds * sound.SampleRate());
    std::vector<int16_t> samples;
    // Goes round again after a short read or a wrap, so a looping sound of 10000 frames fills
    // 17640 with 10000 and then 7640, without a gap at the seam.
    while (std::ssize(samples) < wanted * sound.Channels()) {
        if (stream.nextFrame >= sound.FrameCount()) {
            // An empty sound has to end here even when it loops, or the wrap would repeat forever.
            if (!stream.loop || sound.FrameCount() == 0) {
                break;
            }
            stream.nextFrame = 0;
        }
        const std::vector<int16_t> read =
            sound.ReadFrames(stream.nextFrame, wanted - std::ssize(samples) / sound.Channels());
        // A read that brings nothing would not move `nextFrame` either, so the loop stops with
        // what it has.
        if (read.empty()) {
            break;
        }
        samples.insert(samples.end(), read.begin(), read.end());
        stream.nextFrame += std::ssize(read) / sound.Channels();
    }
    if (samples.empty()) {
        return false;
    }
    alBufferData(buffer, FormatOf(sound), samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 sound.SampleRate());
    alSourceQueueBuffers(voice, 1, &buffer);
    return true;
}

} // namespace ostrel
