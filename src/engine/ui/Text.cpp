/*
 * Turns a string into textured triangles in cached stages: styled characters in a flow, lines at a
 * fitted size in a layout, then vertices and their outline copies. Changing the text or font size
 * drops flow and layout, while a new rectangle size drops only the layout. The stages are rebuilt
 * on demand, and BuildMesh reads both caches directly once DrawnBounds has filled them. Modifiers
 * on the same object get the vertices before the outline is copied from them.
 */
#include "engine/ui/Text.h"

#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/SharedAtlas.h"

namespace ostrel {

namespace {

/// How much of the empty room above and below the letters may stick out of the rectangle, in ems.
constexpr float heightTolerance = 0.35f;
// Measured in the rectangle's units, whereas the height's tolerance grows with the font.
constexpr float widthTolerance = 0.5f;

void AddCorners(List<Vertex>& vertices, const Rect& area, const Rect& uv, Color color) {
    constexpr Vector2 corners[Text::VerticesPerGlyph] = {{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}};
    for (const Vector2 corner : corners) {
        vertices.Add({area.PointAt(corner), uv.PointAt(corner), color});
    }
}

} // namespace

OSTREL_REFLECT(Text) {
    OSTREL_FIELDS(text, size, align, wrap, bestFit, minSize, lineSpacing, markup, outline, outlineColor, fontStyle);
    type.Property("Text", &Self::GetText, &Self::SetText);
    OSTREL_READ_WRITE(FontSize, OutlineColor);
}

OSTREL_REFLECT(TextMeshModifier) {}

void Text::SetText(std::string value) {
    if (Change(text, std::move(value))) {
        OnContentChanged();
    }
}

void Text::SetFontSize(float value) {
    // The lower bound also keeps the divisions by font size away from zero.
    if (Change(size, std::max(value, 1.0f))) {
        OnContentChanged();
    }
}

void Text::ShrinkToFit(float smallestSize) {
    bestFit = true;
    minSize = smallestSize;
    MarkMeshStale();
    OnContentChanged();
}

void Text::OnContentChanged() {
    // The layout's lines hold indices into the flow's characters, so it must not outlive them.
    flow.reset();
    layout.reset();
    LayoutController::MarkAllOn(Node());
}

void Text::OnSizeChanged() {
    Graphic::OnSizeChanged();
    layout.reset();
}

const TextFlow& Text::Flow() {
    // The font size goes in as well as the text, which is why SetFontSize has to discard the flow
    // too.
    return flow ? *flow : flow.emplace(markup ? ParseMarkup(text) : PlainCharacters(text), size);
}

std::string Text::PlainText() {
    std::u32string plain;
    for (const StyledCharacter& character : Flow().Characters()) {
        if (character.code != StyledCharacter::Quad) {
            plain += character.code;
        }
    }
    return EncodeUtf8(plain);
}

float Text::WidthOfFirst(int characterCount) {
    return Flow().Width(0, characterCount) * size;
}

float Text::PreferredLength(Axis axis) {
    // The width is that of the text without wrapping, but the height depends on the rectangle's
    // present width. Both use the full font size, not the shrunken one.
    return axis == Axis::Horizontal ? Flow().WidestOf(Flow().Break(INFINITY)) * size : BlockSize(LayOutAt(size)).y;
}

Text::Layout Text::LayOutAt(float fontSize) {
    // Lines are broken in ems: a width of 220 holds 10 at size 22 and 20 at size 11, so shrinking
    // also moves the breaks.
    return {fontSize, Flow().Break(wrap ? Rectangle().Size().x / fontSize : INFINITY)};
}

Vector2 Text::BlockSize(const Layout& of) {
    // Spacing applies from the second line on: three lines at 1.5 take 1 + 2 * 1.5 = 4 line
    // heights.
    const float height = Font::Instance().LineHeight() * (1 + (of.lines.Count() - 1) * lineSpacing);
    return Vector2(Flow().WidestOf(of.lines), height) * of.size;
}

bool Text::Fits(const Layout& tried) {
    const Vector2 excess = BlockSize(tried) - Rectangle().Size();
    // A split word counts as not fitting even if the block does, so best fit prefers smaller
    // letters to broken words.
    return excess.x <= widthTolerance && excess.y <= heightTolerance * tried.size &&
           !tried.lines.Any(&TextFlow::Line::splitsWord);
}

const Text::Layout& Text::CurrentLayout() {
    if (!layout) {
        layout = LayOutAt(size);
        // Shrinks in whole steps and never below the minimum: from 22 with a minimum of 11.5 the
        // last size tried is 12. That one is kept whether it fits or not.
        while (bestFit && layout->size - 1 >= std::max(minSize, 1.0f) && !Fits(*layout)) {
            layout = LayOutAt(layout->size - 1);
        }
    }
    return *layout;
}

Rect Text::DrawnBounds() {
    return Align(BlockSize(CurrentLayout()), Rectangle().LocalRect(), align);
}

void Text::BuildMesh(Mesh& mesh) {
    const Font& font = Font::Instance();
    // Must come before any use of the layout or flow below, including those in AddGlyph, as it is
    // what creates them.
    const Rect block = DrawnBounds();
    const float em = layout->size;
    List<bool> isLetter;

    float baseline = block.max.y - font.Ascent() * em;
    for (const TextFlow::Line& line : layout->lines) {
        // The same anchor places the block in the rectangle and each line in the block, so
        // right-aligned lines end together.
        const float left = Align({flow->Width(line.first, line.end) * em, 0}, block, align).min.x;
        for (int i = line.first; i < line.end; ++i) {
            if (!TextFlow::IsBlank(flow->Characters()[i].code)) {
                // One entry for every six vertices. Blanks add neither, which keeps BuildOutline's
                // division by VerticesPerGlyph in step.
                isLetter.Add(AddGlyph(mesh.vertices, i, {left + flow->Width(line.first, i) * em, baseline}));
            }
        }
        baseline -= font.LineHeight() * lineSpacing * em;
    }

    for (const Ref<TextMeshModifier>& modifier : Node().FindAll<TextMeshModifier>()) {
        if (modifier->IsRunning()) {
            Guarded(modifier.Get(), [&] { modifier->ModifyMesh(mesh.vertices); });
        }
    }
    // Comes after the modifiers so that the outline follows letters they have moved or recolored.
    BuildOutline(mesh.vertices, isLetter);
}

bool Text::AddGlyph(List<Vertex>& vertices, int index, Vector2 pen) {
    const StyledCharacter& character = flow->Characters()[index];
    const float em = layout->size;
    if (character.code == StyledCharacter::Quad) {
        const float side = flow->Width(index, index + 1) * em;
        // Invisible, but it still adds its six vertices, by which a modifier can find where the
        // quad lies.
        AddCorners(vertices, Rect::FromSize(pen, {side, side}), SharedAtlas::Instance().White(), Color::Clear());
        return false;
    }

    const Glyph glyph = Font::Instance().GlyphOf(character.code);
    const ostrel::Color ink = character.color.value_or(Color().WithAlpha(1));
    // A colored glyph keeps its own colors and takes only the opacity of the ink: 0.5 in the tag
    // and 0.5 on the graphic give 0.25.
    const ostrel::Color shown = (glyph.colored ? Color::White() : ink).WithAlpha(ink.a * Alpha());
    AddCorners(vertices, {pen + glyph.quad.min * em, pen + glyph.quad.max * em}, glyph.uv, shown);
    if (!glyph.colored && (fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic)) {
        for (int i = vertices.Count() - VerticesPerGlyph; i < vertices.Count(); ++i) {
            // Slants about the baseline: a corner 10 units above it moves 2 to the right, one
            // below it moves left.
            vertices[i].position.x += (vertices[i].position.y - pen.y) * ItalicSlant;
        }
    }
    return !glyph.colored;
}

void Text::BuildOutline(const List<Vertex>& vertices, const List<bool>& isLetter) {
    outlineVertices.clear();
    for (int i = 0; outline > 0 && i < vertices.Count(); ++i) {
        const int glyph = i / VerticesPerGlyph;
        // Vertices that a modifier has appended lie past the end of the list and are outlined like
        // letters.
        if (!isLetter.HasIndex(glyph) || isLetter[glyph]) {
            const auto [position, uv, ink] = vertices[i];
            outlineVertices.push_back({position, uv, outlineColor.WithAlpha(outlineColor.a * ink.a)});
        }
    }
}

void Text::Draw(DrawList& list) {
    // Fetched first because a rebuild also refills outlineVertices, drawn below.
    const List<Vertex>& vertices = Vertices();
    const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    const float weight = bold ? BoldEms : 0;
    list.SetTexture(nullptr);
    // Dividing by the full size gives ems, so the outline thins as the text shrinks. A thickness
    // of 2 at size 20 is 0.1, or 0.13 in bold, before the font's cap.
    list.SetGlyphOutline(std::min(outline / size + weight, Font::MaxOutline));
    list.AddTriangles(outlineVertices);
    // The letters go in after their outline, to lie over it, and with only the bold weight.
    list.SetGlyphOutline(weight);
    list.AddTriangles({vertices.begin(), vertices.end()});
}

void TextMeshModifier::MarkMeshStale() {
    if (const Ref<Text> text = Node().Find<Text>()) {
        text->MarkMeshStale();
    }
}

void TextMeshModifier::OnLateUpdate() {
    if (const Ref<Text> text = Node().Find<Text>()) {
        // Called for its side effect: a stale mesh is rebuilt, which runs ModifyMesh.
        text->Vertices();
    }
}

} // namespace ostrel
