#include "engine/render/paint/Typeface.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/paint/BitmapFilters.h"
#include "engine/render/paint/ImageFormats.h"

#include <SDL_ttf.h>
#include <filesystem>
#include <mutex>

namespace ostrel {

namespace {

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

/// The library's start and end and the opening and closing of its fonts share its state, which each thread that
/// paints reaches through typefaces of its own.
std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

/// The main typeface is well under this; the Chinese and emoji ones, far larger, are read a glyph at a time.
constexpr uintmax_t mostReadWhole = 1 << 20;

} // namespace

Typeface::Typeface(const char* path, int pixelsPerEm, bool colored) : pixelsPerEm(pixelsPerEm), colored(colored) {
    if (std::error_code ignored; std::filesystem::file_size(path, ignored) <= mostReadWhole) {
        fileBytes = ReadFile(path).value_or("");
    }
    const std::scoped_lock guard(LibraryLock());
    TTF_Init();
    font = fileBytes.empty() ? TTF_OpenFont(path, pixelsPerEm)
                             : TTF_OpenFontRW(SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size())),
                                              1, pixelsPerEm);
    if (!font) {
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw IoError(Format("The font {0} cannot be read: {1}", path, reason));
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
}

Typeface::~Typeface() {
    const std::scoped_lock guard(LibraryLock());
    TTF_CloseFont(font);
    TTF_Quit();
}

bool Typeface::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(font, character) != 0;
}

int Typeface::Ascent() const {
    return TTF_FontAscent(font);
}

int Typeface::Descent() const {
    return -TTF_FontDescent(font);
}

int Typeface::Advance(char32_t character) const {
    return MetricsOf(font, character).advance;
}

int Typeface::LineWidth(std::u32string_view text) const {
    int width = 0;
    TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, nullptr);
    return width;
}

int Typeface::BarredWidth(std::u32string_view middle) const {
    if (middle.empty()) {
        if (barsAlone < 0) {
            barsAlone = LineWidth(U"||");
        }
        return barsAlone;
    }
    if (middle.size() == 1) {
        if (const int* known = barredLetters.Find(middle[0])) {
            return *known;
        }
        return barredLetters[middle[0]] = LineWidth(U'|' + std::u32string(middle) + U'|');
    }
    return LineWidth(U'|' + std::u32string(middle) + U'|');
}

int Typeface::Kerning(char32_t left, char32_t right) const {
    // Only shaping a line reads a modern font's kerning. The bars keep overhanging strokes out of the width.
    const char32_t pair[] = {left, right};
    return BarredWidth({pair, 2}) - BarredWidth({&left, 1}) - BarredWidth({&right, 1}) + BarredWidth({});
}

Typeface::Shape Typeface::PaintGlyph(char32_t character) const {
    const Metrics metrics = MetricsOf(font, character);
    if (metrics.right <= metrics.left) {
        return {};
    }
    const Bitmap picture = Trimmed(PaintLine(EncodeUtf8({&character, 1})));
    return {picture, Vector2(metrics.left, metrics.top - picture.Height())};
}

Bitmap Typeface::PaintLine(std::string_view text) const {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {255, 255, 255, 255});
    if (colored) {
        // The library keeps each glyph that it renders, and a coloured one is a large picture that is painted into
        // a sprite once. Setting the size again lets go of them.
        TTF_SetFontSize(font, pixelsPerEm);
    }
    // A font's own pictures come premultiplied, unlike its letters.
    return surface ? TakeSurface(surface, colored) : Bitmap();
}

} // namespace ostrel
