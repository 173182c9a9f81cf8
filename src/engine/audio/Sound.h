#pragma once

#include "engine/io/Asset.h"

#include <functional>
#include <string_view>
#include <vector>

namespace ostrel {

/// A recording, loaded from the 16-bit mono or stereo WAV file of its path. A long one, such as music, stays in its
/// file and is read a stretch at a time as it plays.
class Sound final : public Asset {
    OSTREL_OBJECT(Sound, Asset)
public:
    /// Gives as many as `size` bytes of the samples from `offset` on, fewer where they end.
    using Reader = std::function<std::string(size_t offset, size_t size)>;

    /// Recordings longer than this, in seconds, are read as they play.
    static constexpr float LongestKept = 5;

    Sound(std::vector<int16_t> samples, int channels, int sampleRate);
    Sound(Reader reader, int64_t frameCount, int channels, int sampleRate);

    /// Throws `DataError` for anything but such a file.
    static Ref<Sound> FromWav(std::string_view bytes);
    /// Keeps a long recording in the file that the reader reads from, and reads a short one at once. Throws
    /// `DataError` as `FromWav` does.
    static Ref<Sound> FromWav(const Reader& readFile, size_t fileSize);

    /// Whether it is read as it plays, so that `Samples` is empty and `ReadFrames` reads.
    bool IsStreamed() const { return static_cast<bool>(reader); }
    /// The channels alternate.
    const std::vector<int16_t>& Samples() const { return samples; }
    /// `count` frames from `first` on, fewer at the end, with the channels alternating.
    std::vector<int16_t> ReadFrames(int64_t first, int64_t count) const;

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// A frame holds a sample of each channel.
    int64_t FrameCount() const { return frameCount; }
    /// In seconds.
    float Length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }

private:
    std::vector<int16_t> samples;
    Reader reader;
    int64_t frameCount;
    int channels;
    int sampleRate;
};

} // namespace ostrel
