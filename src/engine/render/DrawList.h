#pragma once

#include "engine/core/Affine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace ostrel {

/// The triangles of one camera, in drawing order. Settings hold for whatever is added after them. Only a change of
/// texture, shader or clip starts a new batch, and each batch is one draw call. The indices go in drawing order; the
/// vertices that they point at need not, so that a list put together again from a kept one copies only indices.
class DrawList {
public:
    /// A vertex as the device takes it, in world space.
    struct PackedVertex {
        Vector2 position;
        Vector2 uv;
        Pixel color;
        std::array<uint8_t, 4> look;
        float outline;
    };

    struct Batch {
        /// Null for the shared atlas.
        Ref<Texture> texture;
        /// Null for the standard shader.
        Ref<const Material> material;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
        /// What its triangles read of the shared atlas, as `SharedAtlas::ReadsOf` tells, and `SharedAtlas::LookRead`
        /// where some have a look: the device draws it with a shader that looks only there and works out a look only
        /// for such a batch. It may say more than they read, but never less.
        uint32_t reads = 0;
    };

    /// Empties it. `view` is the part of the world that is seen.
    void Begin(const Rect& view);
    /// Puts every setting back, and then takes these two.
    void Reset(const Affine& toWorld, const Material* material = nullptr);

    const Rect& CameraView() const { return view; }
    /// Keeps what it holds, to be seen through another view.
    void MoveView(const Rect& seen) { view = seen; }
    /// What can be seen, in world space: what the clip lets through, or else the camera's view.
    Rect View() const { return clip.value_or(view); }

    Affine Transform() const { return transform; }
    void SetTransform(const Affine& toWorld) { transform = toWorld; }
    /// Null for the standard one.
    void SetMaterial(const Material* value);
    void SetLook(const Look& value);
    /// Null for the shared atlas, which holds the glyphs and every sprite that is made from a recipe.
    void SetTexture(Texture* value);
    /// Multiplies the colours of the vertices.
    void SetTint(Color value) { tint = value; }
    /// Thickens glyphs by so many ems. Outlined text is added twice: thickened in the outline's colour, then at 0.
    void SetGlyphOutline(float ems) { outline = ems; }

    /// In world space. It is cut to the clip that holds already, which `PopClip` brings back, but not to the view:
    /// what is kept is still right when the view moves.
    void PushClip(const Rect& area);
    void PopClip();

    void Add(const Mesh& mesh);
    /// Three vertices to a triangle.
    void AddTriangles(std::span<const Vertex> triangles);
    void AddQuad(const Rect& area, const Rect& uv, Color color = Color::White());
    /// A convex shape, given by its corners as shares of `area` and of `uv`.
    void AddShape(const Rect& area, const Rect& uv, std::span<const Vector2> corners, Color color = Color::White());
    /// These two choose the texture themselves. A sprite is drawn as its outline where it has one.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color = Color::White());
    void AddRect(const Rect& area, Color color);

    /// A stretch of the list, as what one renderer added.
    struct Range {
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    /// Where the list ends now. `Since` then tells what has been added after it.
    Range End() const;
    Range Since(const Range& end) const;
    /// Adds a stretch of another list, in batches of the same settings.
    void Append(const DrawList& other, const Range& part);
    /// Empties it in the view of `kept`, and takes over the vertices of `kept`, which keeps its indices and batches.
    /// Its stretches can then be taken over by `AppendKept` without copying their vertices.
    void BeginOver(DrawList& kept);
    /// Adds the indices of a stretch of the list whose vertices it took over, in batches of the same settings. The
    /// vertices stay where they are. Gives where the stretch is now.
    Range AppendKept(const DrawList& kept, const Range& part);
    /// Adds the whole of `drawn`: its vertices over those of `old` when it has as many, else after all others.
    Range AppendDrawn(const DrawList& drawn, const Range& old);
    /// Puts the stretches that together make up `part` in the order of `order`, over it, and sets each to where it is
    /// now. False, and nothing moved, unless `part` lies in one batch and `order` fills it.
    bool Reorder(const Range& part, std::span<Range> order);
    /// Writes the whole of `other` over a stretch of this list. False, and nothing written, unless it has as many
    /// vertices and indices, in batches of the same settings and lengths.
    bool Overwrite(const Range& part, const DrawList& other);
    /// Leaves the triangles of a stretch empty, where they are: for what has gone until the list is put together
    /// again.
    void Blank(const Range& part);
    /// Writes the whole of `other` into the first indices of an empty stretch that lies in one batch, when it has no
    /// more indices and one batch of the same settings; its vertices go over those of the stretch when they fit, and
    /// after all others when not. The rest of the stretch stays empty. Gives where it is now, or none.
    std::optional<Range> Fill(const Range& gap, const DrawList& other);

    /// The pixels that the triangles of a stretch paint when the view fills `outputSize` pixels, each counted as often
    /// as it is painted: their areas, cut to the view and to their clips. What is blended as nothing counts too.
    double PaintedPixels(Vector2 outputSize, const Range& part) const;
    double PaintedPixels(Vector2 outputSize) const;

    const std::vector<PackedVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    PackedVertex Pack(Vector2 position, Vector2 uv, Pixel color) const;
    /// Counts the indices that were added last into the batch that the settings call for. `reads` is what they read.
    void Commit(int indexCount, uint32_t reads);
    /// What the vertices from `first` on read.
    uint32_t ReadsSince(size_t first) const;
    /// Adds to what every batch that holds indices of the stretch reads.
    void AddReads(const Range& part, uint32_t reads);
    /// Counts the indices from `firstIndex` on into the last batch, or a new one when that has other settings.
    void AddToBatch(int firstIndex, int indexCount, const Batch& settings);
    /// Calls `visit(batch, count)` for each batch that holds indices of the stretch, with the number that it holds.
    template <class Visit>
    void ForBatchesOf(const Range& part, Visit visit) const;

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<uint32_t> reordered;

    Rect view;
    Affine transform;
    Ref<Texture> texture;
    Ref<const Material> material;
    std::array<uint8_t, 4> look{};
    Color tint = Color::White();
    float outline = 0;
    std::optional<Rect> clip;
    List<std::optional<Rect>> outerClips;
};

} // namespace ostrel
