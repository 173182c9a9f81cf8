#include "engine/audio/SoundDevice.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace ostrel {

struct SoundDevice::Output {
    static constexpr ALCint mostVoices = 512;

    Output(ALCdevice* device, std::vector<ALCint> attributes) : device(device) {
        attributes.insert(attributes.end(), {ALC_MONO_SOURCES, mostVoices, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    }
    Output(const Output&) = delete;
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

std::unique_ptr<SoundDevice> SoundDevice::Adopt(std::unique_ptr<Output> output) {
    return std::unique_ptr<SoundDevice>(output->context ? new SoundDevice(std::move(output)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Output> opened) : output(std::move(opened)) {
    alcMakeContextCurrent(output->context);
    alDistanceModel(AL_NONE);
}

SoundDevice::~SoundDevice() {
    for (const auto& [sound, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

SoundDevice::Voice SoundDevice::TakeVoice() {
    Voice voice = 0;
    alGenSources(1, &voice);
    return voice;
}

void SoundDevice::Release(Voice voice) {
    if (voice) {
        alDeleteSources(1, &voice);
    }
}

void SoundDevice::Start(Voice voice, const Ref<Sound>& sound, float fromSeconds) {
    if (voice) {
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
        alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
        alSourcePlay(voice);
    }
}

void SoundDevice::Stop(Voice voice) {
    if (voice) {
        alSourceStop(voice);
    }
}

void SoundDevice::Adjust(Voice voice, const Settings& settings) {
    if (voice) {
        alSourcef(voice, AL_GAIN, settings.gain);
        alSourcef(voice, AL_PITCH, settings.pitch);
        alSourcei(voice, AL_LOOPING, settings.loop);
        // The speakers stand 30 degrees to either side of straight ahead, where the sine is a half.
        const float side = settings.pan / 2;
        alSource3f(voice, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    }
}

std::vector<float> SoundDevice::Render(int frames) {
    std::vector<float> mix(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(output->device, mix.data(), frames);
    return mix;
}

unsigned SoundDevice::BufferOf(const Ref<Sound>& sound) {
    ALuint& buffer = buffers[sound];
    if (!buffer) {
        const std::span samples(sound->Samples());
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), sound->SampleRate());
    }
    return buffer;
}

} // namespace ostrel
