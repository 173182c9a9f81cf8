#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/TextFlow.h"

namespace ostrel {

/// Bold thickens the letters, italic slants them; neither changes how much room a text takes.
OSTREL_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

/// Lettering in a rectangle, with the tags of Markup.h. It wraps, and shrinks until it fits; what does not fit at the
/// smallest size sticks out. Unlike other graphics it lets the pointer through unless told otherwise.
class Text : public Graphic, public ILayoutContent {
    OSTREL_OBJECT(Text, Graphic)
public:
    /// Each character but the blanks, and each quad, has this many vertices: top left, top right, bottom right,
    /// bottom right, bottom left, top left. A quad is a clear square on the baseline that leaves the line's height
    /// alone.
    static constexpr int VerticesPerGlyph = 6;
    /// How many ems bold adds to each side of a letter, and how far italic leans, sideways per height.
    static constexpr float BoldEms = 0.03f;
    static constexpr float ItalicSlant = 0.2f;

    Text() { SetCatchesPointer(false); }

    /// The property "Text".
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return size; }
    void SetFontSize(float value);
    /// Switches best fit on, down to this font size.
    void ShrinkToFit(float smallestSize);
    ostrel::FontStyle FontStyle() const { return fontStyle; }
    void SetFontStyle(ostrel::FontStyle value) { Change(fontStyle, value); }
    ostrel::Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(ostrel::Color value) { Change(outlineColor, value); }

    /// The font size after shrinking.
    float FittedSize() { return CurrentLayout().size; }
    int LineCount() { return CurrentLayout().lines.Count(); }
    /// What can be read: the text without its tags.
    std::string PlainText();
    /// At the full font size and on one line.
    float WidthOfFirst(int characterCount);
    float PreferredLength(Axis axis) override;

    /// Built now if they are stale.
    const List<Vertex>& Vertices() { return CurrentMesh().vertices; }
    Rect DrawnBounds() override;
    void Draw(DrawList& list) override;

protected:
    void OnSizeChanged() override;
    void BuildMesh(Mesh& mesh) override;

private:
    struct Layout {
        float size = 0;
        List<TextFlow::Line> lines;
    };

    void OnContentChanged();
    const TextFlow& Flow();
    const Layout& CurrentLayout();
    Layout LayOutAt(float fontSize);
    bool Fits(const Layout& tried);
    Vector2 BlockSize(const Layout& of);
    /// False when the character is no letter, and so takes no outline.
    bool AddGlyph(List<Vertex>& vertices, int index, Vector2 pen);
    void BuildOutline(const List<Vertex>& vertices, const List<bool>& isLetter);

    std::string text;
    float size = 22;
    Anchor align = Anchor::Center;
    bool wrap = true;
    bool bestFit = true;
    float minSize = 11;
    float lineSpacing = 1;
    bool markup = true;
    /// The outline's thickness at the full font size.
    float outline = 0;
    ostrel::Color outlineColor = Color::Black();
    ostrel::FontStyle fontStyle = FontStyle::Normal;

    std::optional<TextFlow> flow;
    std::optional<Layout> layout;
    std::vector<Vertex> outlineVertices;
};

/// Sees, and may change, the vertices of the text on its object whenever they are built. While one runs they are
/// built in every frame in which they are stale, drawn or not.
class TextMeshModifier : public Widget {
    OSTREL_OBJECT(TextMeshModifier, Widget)
public:
    /// It must not change the scene.
    virtual void ModifyMesh(List<Vertex>& vertices) = 0;

protected:
    void OnEnable() override {
        Widget::OnEnable();
        MarkMeshStale();
    }
    void OnDisable() override {
        Widget::OnDisable();
        MarkMeshStale();
    }
    void MarkMeshStale();

private:
    void OnLateUpdate() final;
};

} // namespace ostrel
