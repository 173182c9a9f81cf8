/*
 * Checks how text becomes lines, plain characters and vertices, and when that work is done again.
 * Line breaking is tried on TextFlow alone; the other tests change one shared label and read back
 * its plain text, mesh, bounds or fitted size.
 */
#include "engine/ui/Text.h"

#include "engine/core/Strings.h"
#include "engine/render/PaintAhead.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

// Leaves the vertices as they are and counts the calls, which makes each build of the mesh visible
// to a test.
class MeshCounter : public TextMeshModifier {
public:
    void ModifyMesh(List<Vertex>&) override { ++builds; }

    int builds = 0;
};

class TextTest : public InterfaceTest {
protected:
    const Weak<Text> label = Show(R"({"LayoutRect": {"size": [200, 30]}, "Text": {"size": 20}})")->Find<Text>();
};

TEST_F(TextTest, BreaksLinesWhereAReaderExpects) {
    // Widths are in ems, as the flow is given size 1. A last newline opens an empty line, a
    // no-break space holds its words together, and a word without a break point splits between
    // letters. Three Chinese characters would fit in 3.2 ems, but the comma may not start a line,
    // so the one before it moves down as well.
    const std::tuple<std::string, float, std::string> cases[] = {{"one two three", 4.5f, "one two|three"},
                                                                 {"a\n\nb  \n", 9, "a||b|"},
                                                                 {"one two\u00A0six", 4.5f, "one|two\u00A0six"},
                                                                 {"well-known", 4, "well-|known"},
                                                                 {"mmmmm", 2, "mm|mm|m"},
                                                                 {"你好吗，朋友", 3.2f, "你好|吗，朋|友"}};
    for (const auto& [text, ems, expected] : cases) {
        List<std::string> lines;
        for (const TextFlow::Line& line : TextFlow(PlainCharacters(text), 1).Break(ems)) {
            // Lines are ranges of code points, not bytes, so the text is decoded before it is cut.
            lines.Add(EncodeUtf8(DecodeUtf8(text).substr(line.first, line.end - line.first)));
        }
        EXPECT_EQ(Join(lines, "|"), expected);
    }
}

TEST_F(TextTest, OnlyKnownTagsVanish) {
    // Known tags match in any case and vanish even when a closing one has no opening; a lone < and
    // unknown tags stay as text.
    const std::pair<std::string, std::string> cases[] = {
        {"<COLOR=red>a</Color>b", "ab"}, {"1 < 2 <color=#f00>> 0", "1 < 2 > 0"}, {"a</color><who>", "a<who>"}};
    for (const auto& [text, plain] : cases) {
        label->SetText(text);
        EXPECT_EQ(label->PlainText(), plain);
    }
}

TEST_F(TextTest, GlyphsAndQuadsHaveSixVerticesAndBlanksNone) {
    label->SetText(R"(é 好<color="#00000000"><quad name=Coin size=60 offsety=-18 /></color><color=#f00>!</color>)");
    const List<Vertex>& vertices = label->Vertices();
    ASSERT_EQ(vertices.Count(), 4 * Text::VerticesPerGlyph);

    // Two letters come before the quad; the space between them has no vertices to skip.
    const int quad = 2 * Text::VerticesPerGlyph;
    EXPECT_THAT(vertices[quad + 1].position - vertices[quad].position, IsAbout(60, 0));
    EXPECT_THAT(vertices[quad + 4].position - vertices[quad].position, IsAbout(0, -60));
    // A fully transparent quad still gets its vertices, so the count does not depend on colour.
    EXPECT_EQ(vertices[quad].color.a, 0);
    EXPECT_EQ(vertices.Last().color, Color(1, 0, 0));
}

TEST_F(TextTest, ItalicLeansTheLettersAndLeavesTheirRoom) {
    // A letter that a slow frame leaves unpainted has no shape to lean yet.
    const PaintAhead::Unlimited paintAtOnce;
    label->SetText("l");
    // A copy, so that the upright shape is still there to compare after the style changes.
    const List<Vertex> upright = label->Vertices();
    const Rect bounds = label->DrawnBounds();
    label->SetFontStyle(FontStyle::Italic);
    const List<Vertex>& leaning = label->Vertices();
    const float height = upright[0].position.y - upright[4].position.y;
    EXPECT_GT(leaning[0].position.x - upright[0].position.x, leaning[4].position.x - upright[4].position.x);
    // Vertex 0 is the top left corner and 4 the bottom left, so their distance in x is the slant
    // alone.
    EXPECT_NEAR(leaning[0].position.x - leaning[4].position.x, height * Text::ItalicSlant, 0.01f);
    EXPECT_EQ(label->DrawnBounds(), bounds);
}

TEST_F(TextTest, ShrinksToFitAndGrowsBack) {
    label->SetText("Unpronounceableness itself");
    EXPECT_LT(label->FittedSize(), 20);
    EXPECT_LE(label->DrawnBounds().Width(), 200.5f);
    label->Rectangle().SetSize({400, 30});
    // The size set on the label is the upper limit: more room brings it back to 20 and no further.
    EXPECT_EQ(label->FittedSize(), 20);
}

TEST_F(TextTest, IsBuiltAgainOnlyWhenItChanges) {
    // Letters painted on the painting thread would build the text again when they come, as late as the load makes it.
    const PaintAhead::Unlimited paintAtOnce;
    const Ref<MeshCounter> counter = label->Node().Add<MeshCounter>();
    for (const char* text : {"a", "a", "b", "b"}) {
        label->SetText(text);
        label->Rectangle().SetAnchoredPosition(label->Rectangle().AnchoredPosition() + Vector2(1, 0));
        RunFrames(2);
    }
    // Four texts are set but only two differ from the one before, and moving the rectangle in each
    // round must not count as a change.
    EXPECT_EQ(counter->builds, 2);
}

} // namespace
} // namespace ostrel
