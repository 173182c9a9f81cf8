/*
 * Makes sounds from WAV data through a reader, a function that returns the bytes at an offset, so
 * a long file need not be loaded whole. The layout is found by walking the file's chunks. A file's
 * sound is then either copied into memory or, when longer than LongestKept, left to be read piece
 * by piece, and ReadFrames serves both kinds alike. Bad data ends in a DataError, to which Load
 * adds the file's name.
 */
#include "engine/audio/Sound.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"

namespace ostrel {

namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is copied as it stands");

constexpr size_t fileHeaderSize = 12;
constexpr size_t chunkHeaderSize = 8;

struct WavFormat {
    static constexpr uint16_t plainSamples = 1;
    static constexpr uint32_t highestRate = 384000;

    // Later code divides by the channel count and the sample rate, so neither may be 0. The upper
    // limit also lets the rate fit an int.
    bool IsSupported() const {
        return encoding == plainSamples && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0 &&
               sampleRate <= highestRate;
    }

    // The fields are copied straight from the file, so their order and sizes must match the first
    // 16 bytes of the format chunk.
    uint16_t encoding;
    uint16_t channels;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample;
};

/// Where the samples of a WAV file lie, and how they are laid out.
struct WavLayout {
    WavFormat format;
    size_t dataOffset;
    int64_t frameCount;

    size_t FrameSize() const { return sizeof(int16_t) * format.channels; }
};

template <class T>
T ReadAt(const Sound::Reader& read, size_t offset) {
    const std::string bytes = read(offset, sizeof(T));
    // A reader returns fewer bytes at the end of the file. This is also what ends the search in
    // FindChunk when the chunk is not there.
    if (bytes.size() < sizeof(T)) {
        throw DataError("the file is cut short");
    }
    T value;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

/// Where the chunk's contents begin, and how long they are up to the end of the file.
std::pair<size_t, size_t> FindChunk(const Sound::Reader& read, size_t fileSize, std::string_view name) {
    for (size_t offset = fileHeaderSize;;) {
        const size_t size = ReadAt<uint32_t>(read, offset + name.size());
        if (read(offset, name.size()) == name) {
            const size_t start = offset + chunkHeaderSize;
            // The size in the header may be more than the file holds: contents that start at 44 in
            // a file of 100 bytes count as 56 at most. The inner minimum keeps the unsigned
            // subtraction from wrapping around.
            return {start, std::min(size, fileSize - std::min(start, fileSize))};
        }
        // Chunks are padded to an even length, so after one of 5 bytes at offset 12 the next
        // begins at 26.
        offset += chunkHeaderSize + size + size % 2;
    }
}

WavLayout ReadLayout(const Sound::Reader& read, size_t fileSize) {
    const std::string header = read(0, fileHeaderSize);
    if (!header.starts_with("RIFF") || !header.ends_with("WAVE")) {
        throw DataError("this is no WAV file");
    }
    const auto format = ReadAt<WavFormat>(read, FindChunk(read, fileSize, "fmt ").first);
    if (!format.IsSupported()) {
        throw DataError("expected 16-bit mono or stereo samples");
    }
    WavLayout layout{format, 0, 0};
    const auto [start, size] = FindChunk(read, fileSize, "data");
    layout.dataOffset = start;
    // Rounds down, so an incomplete frame at the end is dropped: 10 bytes of stereo are 2 frames.
    layout.frameCount = static_cast<int64_t>(size / layout.FrameSize());
    return layout;
}

std::vector<int16_t> ToSamples(std::string_view bytes) {
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::copy_n(bytes.begin(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
    return samples;
}

Ref<Object> Load(std::string_view path) {
    constexpr std::string_view extension = ".wav";
    try {
        const std::optional<size_t> size = Resources::Instance().SizeOf(path, extension);
        if (!size) {
            throw DataError("there is no such file");
        }
        // The reader owns a copy of the path because a long sound keeps it after this call has
        // returned.
        return Sound::FromWav(
            [path = std::string(path), extension](size_t offset, size_t count) {
                return Resources::Instance().ReadPart(path, extension, offset, count).value_or("");
            },
            *size);
    } catch (const DataError& error) {
        throw error.In(Format("{0}.wav", path));
    }
}

} // namespace

OSTREL_REFLECT(Sound) {
    type.LoadedBy(&Load);
}

// The frames are counted from the member, since the parameter has been moved from by then. This
// needs `samples` to be declared before `frameCount`.
Sound::Sound(std::vector<int16_t> samples, int channels, int sampleRate)
    : samples(std::move(samples)), frameCount(static_cast<int64_t>(this->samples.size()) / channels),
      channels(channels), sampleRate(sampleRate) {}

Sound::Sound(Reader reader, int64_t frameCount, int channels, int sampleRate)
    : reader(std::move(reader)), frameCount(frameCount), channels(channels), sampleRate(sampleRate) {}

Ref<Sound> Sound::FromWav(std::string_view bytes) {
    const Reader read = [bytes](size_t offset, size_t size) {
        // substr throws for an offset past the end, while a reader is expected to return nothing
        // there.
        return std::string(offset < bytes.size() ? bytes.substr(offset, size) : std::string_view());
    };
    const WavLayout layout = ReadLayout(read, bytes.size());
    const std::string_view data = bytes.substr(layout.dataOffset, layout.frameCount * layout.FrameSize());
    return New<Sound>(ToSamples(data), layout.format.channels, static_cast<int>(layout.format.sampleRate));
}

Ref<Sound> Sound::FromWav(const Reader& readFile, size_t fileSize) {
    const WavLayout layout = ReadLayout(readFile, fileSize);
    const int channels = layout.format.channels;
    const auto rate = static_cast<int>(layout.format.sampleRate);
    // Compares seconds: 441000 frames at a rate of 44100 last 10.
    if (static_cast<float>(layout.frameCount) / static_cast<float>(rate) <= LongestKept) {
        return New<Sound>(ToSamples(readFile(layout.dataOffset, layout.frameCount * layout.FrameSize())), channels,
                          rate);
    }
    // Shifts offsets so that 0 is the first sample, which is how ReadFrames counts.
    const Reader readData = [readFile, start = layout.dataOffset](size_t offset, size_t size) {
        return readFile(start + offset, size);
    };
    return New<Sound>(readData, layout.frameCount, channels, rate);
}

std::vector<int16_t> Sound::ReadFrames(int64_t first, int64_t count) const {
    // A range that reaches outside the sound is cut: of 100 frames, asking for 20 from 90 gives
    // 10, and asking from 100 gives none.
    first = std::clamp<int64_t>(first, 0, frameCount);
    count = std::clamp<int64_t>(count, 0, frameCount - first);
    if (!reader) {
        const auto begin = samples.begin() + first * channels;
        return {begin, begin + count * channels};
    }
    const size_t frameSize = sizeof(int16_t) * channels;
    std::vector<int16_t> read = ToSamples(reader(first * frameSize, count * frameSize));
    // A read that came up short can end within a frame; 5 stereo samples are cut to 4.
    read.resize(read.size() / channels * channels);
    return read;
}

} // namespace ostrel
