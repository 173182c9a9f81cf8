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

    bool IsSupported() const {
        return encoding == plainSamples && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0 &&
               sampleRate <= highestRate;
    }

    uint16_t encoding;
    uint16_t channels;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample;
};

template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
    if (offset + sizeof(T) > bytes.size()) {
        throw DataError("the file is cut short");
    }
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

std::string_view FindChunk(std::string_view bytes, std::string_view name) {
    for (size_t offset = fileHeaderSize;;) {
        const size_t size = ReadAt<uint32_t>(bytes, offset + name.size());
        if (bytes.substr(offset).starts_with(name)) {
            return bytes.substr(offset + chunkHeaderSize, size);
        }
        offset += chunkHeaderSize + size + size % 2;
    }
}

Ref<Object> Load(std::string_view path) {
    try {
        const OptionalString bytes = Resources::Instance().ReadText(path, ".wav");
        if (!bytes) {
            throw DataError("there is no such file");
        }
        return Sound::FromWav(*bytes);
    } catch (const DataError& error) {
        throw error.In(Format("{0}.wav", path));
    }
}

} // namespace

OSTREL_REFLECT(Sound) {
    type.LoadedBy(&Load);
}

Sound::Sound(std::vector<int16_t> samples, int channels, int sampleRate)
    : samples(std::move(samples)), channels(channels), sampleRate(sampleRate) {}

Ref<Sound> Sound::FromWav(std::string_view bytes) {
    if (!bytes.starts_with("RIFF") || !bytes.substr(0, fileHeaderSize).ends_with("WAVE")) {
        throw DataError("this is no WAV file");
    }
    const auto format = ReadAt<WavFormat>(FindChunk(bytes, "fmt "), 0);
    if (!format.IsSupported()) {
        throw DataError("expected 16-bit mono or stereo samples");
    }
    const std::string_view data = FindChunk(bytes, "data");
    std::vector<int16_t> samples(data.size() / (sizeof(int16_t) * format.channels) * format.channels);
    std::copy_n(data.begin(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
    return New<Sound>(std::move(samples), format.channels, static_cast<int>(format.sampleRate));
}

} // namespace ostrel
