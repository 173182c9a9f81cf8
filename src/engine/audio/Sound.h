#pragma once

#include "engine/io/Asset.h"

#include <string_view>
#include <vector>

namespace ostrel {

/// A recording, loaded from the 16-bit mono or stereo WAV file of its path.
class Sound final : public Asset {
    OSTREL_OBJECT(Sound, Asset)
public:
    Sound(std::vector<int16_t> samples, int channels, int sampleRate);

    /// Throws `DataError` for anything but such a file.
    static Ref<Sound> FromWav(std::string_view bytes);

    /// The channels alternate.
    const std::vector<int16_t>& Samples() const { return samples; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }

private:
    std::vector<int16_t> samples;
    int channels;
    int sampleRate;
};

} // namespace ostrel
