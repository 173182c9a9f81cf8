/*
 * Collects triangles as vertices, indices that name them, and batches, each a run of indices drawn
 * with one texture, material and clip. The Add methods pack vertices with the current settings and
 * end in Commit, which lengthens the last batch or begins another. Batches follow one another
 * without gaps in index order, and the methods that take a Range rely on it. End and Since mark
 * such a stretch, which can then be copied, reordered, overwritten, blanked or refilled, so that
 * unchanged drawing need not be built again.
 */
#include "engine/render/DrawList.h"

#include "engine/render/SharedAtlas.h"

#include <algorithm>
#include <array>

namespace ostrel {

void DrawList::Begin(const Rect& seen) {
    vertices.clear();
    indices.clear();
    batches.clear();
    view = seen;
    Reset({});
}

void DrawList::Reset(const Affine& toWorld, const Material* newMaterial) {
    transform = toWorld;
    SetMaterial(newMaterial);
    texture = nullptr;
    tint = Color::White();
    outline = 0;
    clip.reset();
    outerClips.Clear();
}

void DrawList::SetMaterial(const Material* value) {
    if (!value) {
        material = nullptr;
        look = {};
        return;
    }
    // Without a shader only the look counts, and that travels in the vertices, so such a material
    // shares batches with drawing that has none.
    material = value->shader.empty() ? nullptr : value;
    SetLook(value->look);
}

void DrawList::SetLook(const Look& value) {
    look = {Pixel::ToByte(value.grey), Pixel::ToByte(value.shine), Pixel::ToByte(value.silhouette),
            Pixel::ToByte(value.glow)};
}

void DrawList::SetTexture(Texture* value) {
    // The shared atlas is stored as null, as in AddRect, so that its sprites and plain rectangles
    // can fall into one batch.
    texture = value == &SharedAtlas::Instance() ? nullptr : value;
}

void DrawList::PushClip(const Rect& area) {
    // The outer clip is saved even when there is none, so each PopClip needs its own PushClip. An
    // inner clip can only narrow the outer one.
    outerClips.Add(clip);
    clip = clip ? area.Intersection(*clip) : area;
}

void DrawList::PopClip() {
    clip = outerClips.TakeLast();
}

// Place, look and outline are fixed at the time of adding; a later change of the settings leaves
// earlier vertices as they are.
DrawList::PackedVertex DrawList::Pack(Vector2 position, Vector2 uv, Pixel color) const {
    return {transform.origin.XY() + transform.Direction(position), uv, color, look, outline};
}

void DrawList::Add(const Mesh& mesh) {
    // Checked before anything is appended, so a throw leaves the list unchanged. After 40 earlier
    // vertices, the mesh's index 2 becomes 42 below.
    if (!mesh.indices.All([&](int index) { return mesh.vertices.HasIndex(index); })) {
        throw ArgumentError("A mesh names a vertex that it does not have");
    }
    const uint32_t first = vertices.size();
    for (const Vertex& vertex : mesh.vertices) {
        vertices.push_back(Pack(vertex.position, vertex.uv, Pixel::Of(vertex.color * tint)));
    }
    for (const int index : mesh.indices) {
        indices.push_back(first + index);
    }
    Commit(mesh.indices.Count(), ReadsSince(first));
}

void DrawList::AddTriangles(std::span<const Vertex> triangles) {
    const size_t first = vertices.size();
    for (const Vertex& vertex : triangles) {
        indices.push_back(vertices.size());
        vertices.push_back(Pack(vertex.position, vertex.uv, Pixel::Of(vertex.color * tint)));
    }
    Commit(triangles.size(), ReadsSince(first));
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const Pixel packed = Pixel::Of(color * tint);
    // Made whole and then appended: this is the most frequent call of a frame.
    const uint32_t first = vertices.size();
    const std::array corners{
        Pack(area.min, uv.min, packed), Pack({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, packed),
        Pack(area.max, uv.max, packed), Pack({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, packed)};
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    const std::array<uint32_t, 6> quad{first, first + 1, first + 2, first + 2, first + 3, first};
    indices.insert(indices.end(), quad.begin(), quad.end());
    // A rectangle of coordinates lies on one page.
    Commit(6, SharedAtlas::ReadsOf(uv.Center()));
}

// Each corner goes through both rectangles, which keeps picture and outline aligned. The triangles
// fan out from the first corner, which suits convex outlines: five corners give (0, 1, 2), (0, 2,
// 3) and (0, 3, 4), so nine indices. There must be at least three corners.
void DrawList::AddShape(const Rect& area, const Rect& uv, std::span<const Vector2> corners, Color color) {
    const Pixel packed = Pixel::Of(color * tint);
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vector2 corner : corners) {
        vertices.push_back(Pack(area.PointAt(corner), uv.PointAt(corner), packed));
    }
    const auto count = static_cast<uint32_t>(corners.size());
    for (uint32_t i = 1; i + 1 < count; ++i) {
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    }
    Commit(3 * (static_cast<int>(count) - 2), SharedAtlas::ReadsOf(uv.Center()));
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    SetTexture(&sprite.GetTexture());
    const Rect& uv = sprite.Uv();
    if (sprite.Outline().IsEmpty()) {
        return AddQuad(area, uv, color);
    }
    AddShape(area, uv, sprite.Outline(), color);
}

void DrawList::AddRect(const Rect& area, Color color) {
    // The texture stays at the shared atlas for whatever is added next.
    texture = nullptr;
    AddQuad(area, SharedAtlas::Instance().White(), color);
}

// The new indices must already stand at the end of the list, as their start is counted back from
// there.
void DrawList::Commit(int indexCount, uint32_t reads) {
    if (look != std::array<uint8_t, 4>{}) {
        reads |= SharedAtlas::LookRead;
    }
    const int firstIndex = static_cast<int>(indices.size()) - indexCount;
    // Most often the last batch goes on, which is told without copying the settings.
    if (!batches.empty() && batches.back().texture == texture && batches.back().material == material &&
        batches.back().clip == clip) {
        batches.back().indexCount += indexCount;
        batches.back().reads |= reads;
        return;
    }
    AddToBatch(firstIndex, indexCount, {.texture = texture, .material = material, .clip = clip, .reads = reads});
}

uint32_t DrawList::ReadsSince(size_t first) const {
    uint32_t reads = 0;
    for (size_t i = first; i < vertices.size(); ++i) {
        reads |= SharedAtlas::ReadsOf(vertices[i].uv);
    }
    return reads;
}

// Bits are only added, so a batch may claim more than it still reads after a change. One that
// overlaps the part only partly takes them as a whole.
void DrawList::AddReads(const Range& part, uint32_t reads) {
    const auto first = static_cast<int>(part.firstIndex);
    const auto end = static_cast<int>(part.firstIndex + part.indexCount);
    for (Batch& batch : batches) {
        if (batch.firstIndex < end && first < batch.firstIndex + batch.indexCount) {
            batch.reads |= reads;
        }
    }
}

namespace {

// The reads are left out: batches that differ only in them can be merged, with their bits joined.
bool SameSettings(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.material == b.material && a.clip == b.clip;
}

} // namespace

// firstIndex must be where the last batch ends: a batch that goes on only grows its count, and
// ForBatchesOf searches by ascending firstIndex. Dropping empty stretches keeps empty batches out.
void DrawList::AddToBatch(int firstIndex, int indexCount, const Batch& settings) {
    if (indexCount == 0) {
        return;
    }
    if (batches.empty() || !SameSettings(batches.back(), settings)) {
        batches.push_back({settings.texture, settings.material, settings.clip, firstIndex});
    }
    batches.back().indexCount += indexCount;
    batches.back().reads |= settings.reads;
}

DrawList::Range DrawList::End() const {
    return {static_cast<uint32_t>(vertices.size()), 0, static_cast<uint32_t>(indices.size()), 0};
}

// Takes an earlier result of End. With one made at 40 vertices and 60 indices, a quad added since
// gives {40, 4, 60, 6}.
DrawList::Range DrawList::Since(const Range& end) const {
    return {end.firstVertex, static_cast<uint32_t>(vertices.size()) - end.firstVertex, end.firstIndex,
            static_cast<uint32_t>(indices.size()) - end.firstIndex};
}

// Calls visit with each batch that the part touches and the number of its indices inside the part.
// With batches from 0, 12 and 30 to 40 and a part from 15 to 36, the search finds 30 and steps
// back to 12, and visit gets 15 and then 6.
template <class Visit>
void DrawList::ForBatchesOf(const Range& part, Visit visit) const {
    const auto first = static_cast<int>(part.firstIndex);
    const auto end = static_cast<int>(part.firstIndex + part.indexCount);
    // The last batch that begins at or before the stretch.
    auto batch = std::upper_bound(batches.begin(), batches.end(), first,
                                  [](int index, const Batch& other) { return index < other.firstIndex; });
    if (batch != batches.begin()) {
        --batch;
    }
    for (; batch != batches.end() && batch->firstIndex < end; ++batch) {
        const int count = std::min(end, batch->firstIndex + batch->indexCount) - std::max(first, batch->firstIndex);
        if (count > 0) {
            visit(*batch, count);
        }
    }
}

namespace {

/// The area of a triangle cut to an upright rectangle: the polygon that is left after cutting it at each side in
/// turn.
double AreaInside(std::array<Vector2, 3> triangle, const Rect& area) {
    // Each cut adds at most one corner to a convex polygon, so at most 3 + 4 = 7 of the nine
    // places are used.
    std::array<Vector2, 9> polygon{triangle[0], triangle[1], triangle[2]};
    std::array<Vector2, 9> cut{};
    int count = 3;
    // How far a point lies inside each side.
    const auto inside = [&](int side, Vector2 p) {
        switch (side) {
        case 0:
            return p.x - area.min.x;
        case 1:
            return area.max.x - p.x;
        case 2:
            return p.y - area.min.y;
        default:
            return area.max.y - p.y;
        }
    };
    for (int side = 0; side < 4; ++side) {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const Vector2 from = polygon[i];
            const Vector2 to = polygon[(i + 1) % count];
            const float a = inside(side, from);
            const float b = inside(side, to);
            if (a >= 0) {
                cut[kept++] = from;
            }
            if ((a >= 0) != (b >= 0)) {
                // The edge crosses the side here: with a = 2 and b = -6 the point lies a quarter
                // of the way along. Only one of the two is negative, so a - b is never zero.
                cut[kept++] = from + (to - from) * (a / (a - b));
            }
        }
        polygon = cut;
        count = kept;
    }
    // Twice the signed area, by the shoelace sum. The absolute value below makes the winding
    // irrelevant.
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % count];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

double DrawList::PaintedPixels(Vector2 outputSize, const Range& part) const {
    // An output of 1280 by 720 over a view of 12.8 by 7.2 gives 10000 pixels for each unit of
    // area. Overlapping triangles are counted each time.
    const double pixelsPerArea = outputSize.x / view.Width() * outputSize.y / view.Height();
    double area = 0;
    ForBatchesOf(part, [&](const Batch& batch, int count) {
        const Rect seen = batch.clip ? batch.clip->Intersection(view) : view;
        // visit gets only a count, so the start inside the part is worked out again. It must fall
        // on the first corner of a triangle for the steps of three.
        const int first = std::max(batch.firstIndex, static_cast<int>(part.firstIndex));
        for (int i = first; i + 2 < first + count; i += 3) {
            const std::array corners{vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                     vertices[indices[i + 2]].position};
            area += AreaInside(corners, seen);
        }
    });
    return area * pixelsPerArea;
}

double DrawList::PaintedPixels(Vector2 outputSize) const {
    return PaintedPixels(outputSize,
                         {0, static_cast<uint32_t>(vertices.size()), 0, static_cast<uint32_t>(indices.size())});
}

void DrawList::Append(const DrawList& other, const Range& part) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const auto from = other.vertices.begin() + part.firstVertex;
    vertices.insert(vertices.end(), from, from + part.vertexCount);
    const size_t firstIndex = indices.size();
    indices.resize(firstIndex + part.indexCount);
    const uint32_t* source = other.indices.data() + part.firstIndex;
    uint32_t* index = indices.data() + firstIndex;
    for (uint32_t i = 0; i < part.indexCount; ++i) {
        // Index 102 of a part whose vertices begin at 100 becomes 42 when they land at 40. The
        // part's indices may name only its own vertices.
        index[i] = source[i] - part.firstVertex + first;
    }
    auto batchStart = static_cast<int>(firstIndex);
    other.ForBatchesOf(part, [&](const Batch& batch, int count) {
        AddToBatch(batchStart, count, batch);
        batchStart += count;
    });
}

// The vertices move over with their places unchanged, while kept retains its indices and batches
// for AppendKept to copy. What this list held before is dropped.
void DrawList::BeginOver(DrawList& kept) {
    vertices = std::move(kept.vertices);
    kept.vertices.clear();
    indices.clear();
    batches.clear();
    view = kept.view;
    Reset({});
}

// This list must hold the vertices of kept at their old places, as after BeginOver; the indices
// are then copied unchanged. Behind 12 indices, the part {40, 4, 60, 6} becomes {40, 4, 12, 6}.
DrawList::Range DrawList::AppendKept(const DrawList& kept, const Range& part) {
    const Range end = End();
    const auto from = kept.indices.begin() + part.firstIndex;
    indices.insert(indices.end(), from, from + part.indexCount);
    auto batchStart = static_cast<int>(end.firstIndex);
    kept.ForBatchesOf(part, [&](const Batch& batch, int count) {
        AddToBatch(batchStart, count, batch);
        batchStart += count;
    });
    return {part.firstVertex, part.vertexCount, end.firstIndex, part.indexCount};
}

DrawList::Range DrawList::AppendDrawn(const DrawList& drawn, const Range& old) {
    const auto count = static_cast<uint32_t>(drawn.vertices.size());
    // As many vertices as before go over the old ones, which must still be at their place in this
    // list. Any other number goes to the end, and the old ones stay unused by this drawing.
    const bool over = count > 0 && count == old.vertexCount;
    const uint32_t first = over ? old.firstVertex : vertices.size();
    if (over) {
        std::copy(drawn.vertices.begin(), drawn.vertices.end(), vertices.begin() + first);
    } else {
        vertices.insert(vertices.end(), drawn.vertices.begin(), drawn.vertices.end());
    }
    // Taken before the indices grow, because the batches below are placed from here.
    const Range end = End();
    indices.reserve(indices.size() + drawn.indices.size());
    for (const uint32_t index : drawn.indices) {
        indices.push_back(index + first);
    }
    for (const Batch& batch : drawn.batches) {
        AddToBatch(static_cast<int>(end.firstIndex) + batch.firstIndex, batch.indexCount, batch);
    }
    return {first, count, end.firstIndex, static_cast<uint32_t>(drawn.indices.size())};
}

// On false nothing has changed. More than one batch is refused, since moved indices could land
// under other settings. Only bounds and total are checked, so the caller must give stretches that
// do not overlap.
bool DrawList::Reorder(const Range& part, std::span<Range> order) {
    int batchCount = 0;
    ForBatchesOf(part, [&](const Batch&, int) { ++batchCount; });
    uint32_t total = 0;
    for (const Range& stretch : order) {
        if (stretch.firstIndex < part.firstIndex ||
            stretch.firstIndex + stretch.indexCount > part.firstIndex + part.indexCount) {
            return false;
        }
        total += stretch.indexCount;
    }
    if (batchCount > 1 || total != part.indexCount) {
        return false;
    }
    // Sources and targets share the same indices, so the new order is gathered aside first. In a
    // part from 60, two stretches of 6 given as 66 and 60 end up at 60 and 66.
    reordered.clear();
    for (Range& stretch : order) {
        const auto from = indices.begin() + stretch.firstIndex;
        stretch.firstIndex = part.firstIndex + static_cast<uint32_t>(reordered.size());
        reordered.insert(reordered.end(), from, from + stretch.indexCount);
    }
    std::ranges::copy(reordered, indices.begin() + part.firstIndex);
    return true;
}

// The batches keep their settings and sizes, so those have to match one by one within the part.
// All checks come before the first write, and false means that nothing was touched.
bool DrawList::Overwrite(const Range& part, const DrawList& other) {
    if (other.vertices.size() != part.vertexCount || other.indices.size() != part.indexCount) {
        return false;
    }
    size_t next = 0;
    bool same = true;
    ForBatchesOf(part, [&](const Batch& batch, int count) {
        same = same && next < other.batches.size() && SameSettings(batch, other.batches[next]) &&
               other.batches[next].indexCount == count;
        ++next;
    });
    if (!same || next != other.batches.size()) {
        return false;
    }
    std::copy(other.vertices.begin(), other.vertices.end(), vertices.begin() + part.firstVertex);
    uint32_t* index = indices.data() + part.firstIndex;
    for (size_t i = 0; i < other.indices.size(); ++i) {
        index[i] = other.indices[i] + part.firstVertex;
    }
    for (const Batch& batch : other.batches) {
        AddReads(part, batch.reads);
    }
    return true;
}

// The number of indices stays the same, so ranges and batches behind the part keep their places.
void DrawList::Blank(const Range& part) {
    if (part.indexCount == 0) {
        return;
    }
    // Three times the same vertex make a triangle with no area, which covers no pixel.
    const auto from = indices.begin() + part.firstIndex;
    std::fill(from, from + part.indexCount, *from);
}

std::optional<DrawList::Range> DrawList::Fill(const Range& gap, const DrawList& other) {
    int gapBatches = 0;
    const Batch* settings = nullptr;
    ForBatchesOf(gap, [&](const Batch& batch, int) {
        ++gapBatches;
        settings = &batch;
    });
    // That the gap lies in exactly one batch also ensures that settings is not null.
    const bool fits = other.indices.size() <= gap.indexCount && other.batches.size() <= 1 && gapBatches == 1 &&
                      (other.batches.empty() || SameSettings(*settings, other.batches.front()));
    if (!fits) {
        return std::nullopt;
    }
    const auto count = static_cast<uint32_t>(other.vertices.size());
    // Vertices that outgrow the gap's own go to the end, since an index can name them anywhere.
    // The indices have to stay in the gap, because their place is the order of drawing.
    const uint32_t first = count <= gap.vertexCount ? gap.firstVertex : static_cast<uint32_t>(vertices.size());
    if (first == vertices.size()) {
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    } else {
        std::copy(other.vertices.begin(), other.vertices.end(), vertices.begin() + first);
    }
    uint32_t* index = indices.data() + gap.firstIndex;
    for (size_t i = 0; i < other.indices.size(); ++i) {
        index[i] = other.indices[i] + first;
    }
    if (!other.batches.empty()) {
        AddReads(gap, other.batches.front().reads);
    }
    // The rest repeat the last index written, or else the gap's first.
    const auto filled = static_cast<uint32_t>(other.indices.size());
    // With 6 indices written into a gap of 18, repeated is 5: Blank begins at the last one
    // written, which keeps its value, and spreads it over the other 12.
    const uint32_t repeated = filled > 0 ? filled - 1 : 0;
    Blank({0, 0, gap.firstIndex + repeated, gap.indexCount - repeated});
    return Range{first, count, gap.firstIndex, filled};
}

} // namespace ostrel
