// Writes a labelled contact sheet of sprite recipes, drawn as the game draws them.

#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/paint/RecipeBook.h"
#include "engine/scene/SceneObject.h"

#include <cstdio>

namespace ostrel {
namespace {

constexpr int columns = 12;
constexpr int mostRows = 10;
constexpr Vector2 pictureSize{128, 128};
constexpr float margin = 4;
constexpr float labelSize = 13;
// A cell is 136 wide and 153 high: the picture with a margin on each side, and below it the label
// with one more margin.
constexpr Vector2 cellSize{pictureSize.x + 2 * margin, pictureSize.y + 2 * margin + labelSize + margin};
constexpr Color backgrounds[] = {{0.61f, 0.83f, 0.38f}, {0.68f, 0.87f, 0.47f}};

class Sheet final : public Renderer {
public:
    explicit Sheet(List<std::string> names) : names(std::move(names)) {}

    // The rows are rounded up: 30 names need (30 + 11) / 12 = 3. The width is that of twelve
    // columns even when there are fewer names.
    Vector2 Size() const { return cellSize * Vector2(columns, (names.Count() + columns - 1) / columns); }

    void Draw(DrawList& list) override {
        for (int i = 0; i < names.Count(); ++i) {
            // y grows upwards but the names run from the top, so the row is counted from 1 to give
            // the lower edge of the cell: the first row starts one cell height below the top.
            const Vector2 place(i % columns, i / columns + 1);
            const Rect cell = Rect::FromSize({place.x * cellSize.x, Size().y - place.y * cellSize.y}, cellSize);
            // The row is added because the number of columns is even; with `i` alone, each column
            // would have a single colour and there would be stripes.
            list.AddRect(cell, backgrounds[(i + i / columns) % 2]);
            DrawLabel(list, names[i], cell);
            // A name without a sprite still gets its cell and label, so the gap can be seen.
            if (const Ref<Sprite> sprite = Sprite::Find(names[i])) {
                DrawPicture(list, *sprite, cell);
            }
        }
    }

private:
    /// Shrunk to fit but never enlarged, with a dot on the pivot.
    static void DrawPicture(DrawList& list, const Sprite& sprite, const Rect& cell) {
        // A sprite of 256 by 64 gives the smallest of 1, 0.5 and 2 and is drawn at 128 by 32.
        const float scale = std::min({1.0f, pictureSize.x / sprite.Size().x, pictureSize.y / sprite.Size().y});
        // Measured from the upper right corner, the centre is that of the picture's square, so
        // small sprites sit in its middle and the strip for the label stays free.
        const Rect area = Rect::Around(cell.max - Vector2(margin, margin) - pictureSize / 2, sprite.Size() * scale);
        list.AddRect(area, Color::White().WithAlpha(0.15f));
        list.AddSprite(sprite, area);
        if (sprite.Pivot() != Vector2(0.5f, 0.5f)) {
            list.AddRect(Rect::Around(area.PointAt(sprite.Pivot()), {3, 3}), {1, 0, 0});
        }
    }

    static void DrawLabel(DrawList& list, std::string_view name, const Rect& cell) {
        Font& font = Font::Instance();
        const std::u32string characters = DecodeUtf8(name);
        float width = 0;
        for (const char32_t character : characters) {
            width += font.Advance(character);
        }
        // `width` was summed for a size of 1, so dividing by it gives the size at which the label
        // just fills the picture's width: a sum of 16 gives 128 / 16 = 8 in place of 13.
        const float size = std::min(labelSize, pictureSize.x / width);
        Vector2 pen(cell.Center().x - width * size / 2, cell.min.y + 2 * margin);
        for (const char32_t character : characters) {
            const Glyph& glyph = font.GlyphOf(character);
            list.AddQuad({pen + glyph.quad.min * size, pen + glyph.quad.max * size}, glyph.uv, Color::Black());
            pen.x += font.Advance(character) * size;
        }
    }

    List<std::string> names;
};

// The camera stands in the middle of the sheet, its size is half the sheet's height and the screen
// is as large as the sheet, so one unit of the drawing is one pixel of the file.
void WriteSheet(const List<std::string>& names, const Path& path) {
    const Ref<Sheet> sheet = SceneObject::Create("Sheet")->Add<Sheet>(names);
    const Ref<Camera> camera = SceneObject::Create("Camera", &sheet->Node())->Add<Camera>();
    camera->Node().SetPosition(sheet->Size() / 2);
    camera->SetSize(sheet->Size().y / 2);
    camera->SetBackground(Color::White());
    Screen::Instance().SetSize(sheet->Size());

    Graphics::Instance().Screenshot().SavePng(path);
    std::puts(path.c_str());
    // The camera is a child of the sheet and goes with it. Both must be gone before the next sheet
    // is made, or they would still be in the scene for its screenshot.
    sheet->Node().DestroyNow();
}

void WriteSheets(const Path& first, const List<std::string>& files) {
    const RecipeBook& book = RecipeBook::Instance();
    List<std::string> names;
    for (const std::string& file : files.IsEmpty() ? book.Files() : files) {
        names.AddRange(book.NamesIn(file));
    }
    constexpr int perSheet = columns * mostRows;
    // The first sheet keeps the name it was given and later ones are numbered from 2: 250 names
    // for "out.png" make out.png and out-2.png with 120 each and out-3.png with 10. No names make
    // no file.
    for (int start = 0, number = 1; start < names.Count(); start += perSheet, ++number) {
        const Path numbered = Path(first).replace_filename(Format("{0}-{1}.png", first.stem().string(), number));
        WriteSheet(names.GetRange(start, std::min(perSheet, names.Count() - start)), number == 1 ? first : numbered);
    }
}

} // namespace
} // namespace ostrel

int main(int count, char** arguments) {
    using namespace ostrel;
    if (count < 2 || !std::string_view(arguments[1]).ends_with(".png")) {
        std::fputs("Usage: scripts/sheet OUT.png [FILE...]   FILE is a name in assets/Sprites; none means all.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // Any error in the log makes the exit status a failure, even if the sheets were written. This
    // and `log` are declared before the application, so they are still there for whatever it logs
    // while it is taken down.
    bool failed = false;
    const auto log = [&](LogSeverity severity, const std::string& line) {
        failed |= severity == LogSeverity::Error;
        std::fprintf(stderr, "%s\n", line.c_str());
    };
    Application application({.assetFolders = FindAssetFolders(), .logSink = log});
    Guarded(nullptr, [&] { WriteSheets(arguments[1], List<std::string>(arguments + 2, arguments + count)); });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
