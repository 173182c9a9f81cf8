/*
 * Feeds small JSON sprite recipes to the book and painter and checks single pixels, shared names
 * and error messages. Read() provides a recipe under the name Case, parses it with a new book and
 * hands back what PaintRecipe() turns into a bitmap. Recipe mistakes surface as exceptions from
 * Read(), while a name used twice is logged when an atlas loads. The last test walks the shared
 * book and paints the game's own sprites.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/paint/RecipeBook.h"
#include "engine/render/paint/RecipePainter.h"

namespace ostrel {
namespace {

class RecipeTest : public DrawingTest {
protected:
    /// A recipe of 40 by 40 at one texel to the pixel, beside a few to build on.
    static SpriteRecipe Read(const std::string& recipe) {
        // The recipe is pasted in unquoted, so it has to be a whole JSON value: a list of layers,
        // an object or a quoted string.
        Resources::Instance().Provide("Sprites/Cases", R"({
            "*": {"size": 40, "resolution": 1},
            "TestDot": {"size": 10, "with": {"paint": "#fff"}, "svg": "<rect width='10' height='10' fill='$paint'/>"},
            "Case": )" + recipe + "}");
        // A new book rather than the shared one, since each call provides other text under the
        // same path.
        return RecipeBook().Read("Case");
    }
};

TEST_F(RecipeTest, LayersArePlacedColouredAndBlended) {
    struct Case {
        const char* recipe;
        int x;
        int y;
        const char* color;
    };
    // A TestDot of 10 in the middle of 40 covers 15 to 25, so x = 26 is clear; at size 20 it
    // covers 10 to 30 and the same pixel is white. An outline of 4 reaches 29, which takes in x =
    // 27, and a shadow moved by -12 lies round y = 8.
    const Case cases[] = {
        {R"(["TestDot"])", 26, 20, "#0000"},
        {R"([{"sprite": "TestDot", "size": 20}])", 26, 20, "#fff"},
        {R"([{"sprite": "TestDot", "offset": [10, 10], "with": {"paint": "#0f0"}}])", 30, 30, "#0f0"},
        {R"({"extends": "TestDot", "with": {"paint": "#00f"}})", 5, 5, "#00f"},
        {R"([{"sprite": "TestFlag", "rotation": 90}])", 15, 15, "#00f"},
        {R"([{"sprite": "TestFlag", "flipX": true}])", 25, 25, "#00f"},
        {R"([{"sprite": "TestRed", "hue": 120, "opacity": 0.5}])", 20, 20, "#00ff0080"},
        {R"([{"sprite": "TestRed", "saturation": 0, "brightness": 0.5}])", 20, 20, "#262626"},
        {R"([{"sprite": "TestDot", "outline": {"width": 4, "color": "#f00"}}])", 27, 20, "#f00"},
        {R"([{"sprite": "TestDot", "shadow": {"offset": [0, -12], "blur": 1, "color": "#00f"}}])", 20, 8, "#00f"},
        {R"(["TestDot", {"sprite": "TestRed", "blend": "Inside"}])", 28, 20, "#0000"},
        {R"(["TestRed", {"sprite": "TestDot", "blend": "Erase"}])", 20, 20, "#0000"},
        {R"-("<rect width='40' height='40' fill='linear(#fff,#000)'/>")-", 20, 30, "#c3c3c3"},
        {R"([{"text": "I", "size": 30, "tint": "#0f0"}])", 20, 20, "#0f0"},
        {R"([{"emoji": "🟥", "brightness": 2}])", 20, 20, "#fff"},
        {R"({"file": "Sprites/Square"})", 35, 35, "#0f0"},
    };
    // Needed before the loop, as the last case names this file. Its 4 by 4 picture has to be
    // stretched over the recipe's 40 for the pixel at 35, 35 to be green.
    Resources::Instance().Provide("Sprites/Square",
                                  "<svg width='4' height='4'><rect width='4' height='4' fill='#0f0'/></svg>", ".svg");
    for (const Case& given : cases) {
        const Bitmap picture = PaintRecipe(Read(given.recipe));
        // Pictures differ in size: the recipe that extends TestDot is only 10 by 10, which is why
        // its point is 5, 5.
        ASSERT_LT(std::max(given.x, given.y), picture.Height()) << given.recipe;
        EXPECT_THAT(picture.At(given.x, given.y), Shows(given.color)) << given.recipe;
    }
}

// Paints another emoji between two paintings of the same one, so anything left over from it would
// show as a differing pixel.
TEST_F(RecipeTest, AnEmojiPaintsAlikeAfterOthers) {
    const Bitmap first = Font::Instance().PaintEmoji("🦁");
    Font::Instance().PaintEmoji("🦜");
    const Bitmap again = Font::Instance().PaintEmoji("🦁");
    ASSERT_EQ(again.Size(), first.Size());
    EXPECT_TRUE(std::ranges::equal(again.Pixels(), first.Pixels()));
}

TEST_F(RecipeTest, AMistakeNamesTheFileAndTheRecipe) {
    // Read() stores each recipe as Case, so one that extends or layers Case leads back to itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"emoij": "🦁"}])", "emoij"},     {R"(["Nothing"])", "Nothing"},
        {R"({"extends": "Case"})", "itself"},    {R"(["Case"])", "itself"},
        {R"("<g fill='$nobody'/>")", "$nobody"}, {R"({"size": 0})", "above 0"},
    };
    for (const auto& [recipe, complaint] : cases) {
        EXPECT_THAT([&] { Read(recipe); }, testing::ThrowsMessage<DataError>(
                                               testing::AllOf(HasSubstr("Sprites/Cases.json"), HasSubstr(complaint))))
            << recipe;
    }
}

TEST_F(RecipeTest, SpritesAreSharedByNameAndNamesAreUnique) {
    Resources::Instance().Provide("Sprites/Twice", R"({"TestRed": "🦁"})");
    const Ref<SpriteAtlas> atlas = Resources::Instance().Load<SpriteAtlas>("Shapes");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TestRed is in Sprites/Shapes.json already")));

    // Both ways of asking must give the very same object, not two equal ones.
    EXPECT_EQ(atlas->Find("TestRed"), Resources::Instance().Load<Sprite>("TestRed"));
    EXPECT_EQ(atlas->Find("TestRed")->Size(), Vector2(20, 20));
    EXPECT_FALSE(Sprite::Find("Nothing"));
}

using LongRecipeTest = EngineTest;

/// A recipe without any only holds settings, for others to extend.
bool HasContent(const RecipeLayer& layer) {
    // The joined text is empty only if all four sources are; nested layers count as content by
    // themselves.
    return !(layer.svg + layer.file + layer.emoji + layer.text).empty() || !layer.layers.IsEmpty();
}

TEST_F(LongRecipeTest, EverySpriteOfTheGamePaintsSomething) {
    const RecipeBook& book = RecipeBook::Instance();
    for (const std::string& file : book.Files()) {
        for (const std::string& name : book.NamesIn(file)) {
            Guarded(nullptr, [&] {
                const SpriteRecipe recipe = book.Read(name);
                if (HasContent(recipe.picture)) {
                    const Bitmap picture = PaintRecipe(recipe);
                    // One pixel with any alpha is enough, so this finds sprites that come out
                    // wholly clear, not ones that look wrong.
                    EXPECT_TRUE(std::ranges::any_of(picture.Pixels(), &Pixel::a)) << name;
                }
            });
        }
    }
}

} // namespace
} // namespace ostrel
