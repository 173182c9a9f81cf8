#include "engine/render/paint/FontFaces.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "generated/BuildPaths.h"

#include <filesystem>

namespace ostrel {

namespace {

struct FontFile {
    const char* path;
    const char* package;
    int size;
};

/// The emoji font holds pictures of one size only.
constexpr int emojiSize = 109;
constexpr std::array<FontFile, 3> fontFiles{{{BuildPaths::mainFont, "fonts-quicksand", FontFaces::PaintedEm},
                                             {BuildPaths::chineseFont, "fonts-wqy-microhei", FontFaces::PaintedEm},
                                             {BuildPaths::emojiFont, "fonts-noto-color-emoji", emojiSize}}};

void CheckFile(const FontFile& file) {
    if (std::error_code ignored; !std::filesystem::is_regular_file(file.path, ignored)) {
        throw IoError(Format("The font {0} is missing: install the package {1}.", file.path, file.package));
    }
}

} // namespace

void FontFaces::CheckInstalled() {
    std::ranges::for_each(fontFiles, CheckFile);
}

const char* FontFaces::MainFontPath() {
    CheckFile(fontFiles[Main]);
    return fontFiles[Main].path;
}

Typeface& FontFaces::Open(Face face) {
    if (!faces[face]) {
        CheckFile(fontFiles[face]);
        faces[face] = std::make_unique<Typeface>(fontFiles[face].path, fontFiles[face].size, face == Emoji);
    }
    return *faces[face];
}

FontFaces::Face FontFaces::FaceOf(char32_t character) {
    for (const Face face : {Main, Chinese, Emoji}) {
        if (Open(face).Has(character)) {
            return face;
        }
    }
    return Main;
}

Bitmap FontFaces::PaintText(std::string_view text) {
    const bool latin = std::ranges::all_of(DecodeUtf8(text), [&](char32_t letter) { return Open(Main).Has(letter); });
    return Open(latin ? Main : Chinese).PaintLine(text);
}

Bitmap FontFaces::PaintEmoji(std::string_view emoji) {
    const std::u32string characters = DecodeUtf8(emoji);
    if (characters.empty() || !Open(Emoji).Has(characters.front())) {
        throw DataError(Format("the emoji font has no \"{0}\"", emoji));
    }
    return Open(Emoji).PaintLine(emoji);
}

} // namespace ostrel
