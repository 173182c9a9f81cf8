#include "engine/render/DrawList.h"

#include "engine/render/SharedAtlas.h"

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
    material = value->shader.empty() ? nullptr : value;
    SetLook(value->look);
}

void DrawList::SetLook(const Look& value) {
    look = {Pixel::ToByte(value.grey), Pixel::ToByte(value.shine), Pixel::ToByte(value.silhouette),
            Pixel::ToByte(value.glow)};
}

void DrawList::SetTexture(Texture* value) {
    texture = value == &SharedAtlas::Instance() ? nullptr : value;
}

void DrawList::PushClip(const Rect& area) {
    outerClips.Add(clip);
    clip = area.Intersection(View());
}

void DrawList::PopClip() {
    clip = outerClips.TakeLast();
}

DrawList::PackedVertex DrawList::Pack(Vector2 position, Vector2 uv, Pixel color) const {
    return {transform.origin.XY() + transform.Direction(position), uv, color, look, outline};
}

void DrawList::Add(const Mesh& mesh) {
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
    Commit(mesh.indices.Count());
}

void DrawList::AddTriangles(std::span<const Vertex> triangles) {
    for (const Vertex& vertex : triangles) {
        indices.push_back(vertices.size());
        vertices.push_back(Pack(vertex.position, vertex.uv, Pixel::Of(vertex.color * tint)));
    }
    Commit(triangles.size());
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const Pixel packed = Pixel::Of(color * tint);
    // Written in place: this is the most frequent call of a frame.
    const uint32_t first = vertices.size();
    vertices.resize(first + 4);
    PackedVertex* corner = &vertices[first];
    corner[0] = Pack(area.min, uv.min, packed);
    corner[1] = Pack({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, packed);
    corner[2] = Pack(area.max, uv.max, packed);
    corner[3] = Pack({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, packed);
    const size_t firstIndex = indices.size();
    indices.resize(firstIndex + 6);
    uint32_t* index = &indices[firstIndex];
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first + 2;
    index[4] = first + 3;
    index[5] = first;
    Commit(6);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    SetTexture(&sprite.GetTexture());
    AddQuad(area, sprite.Uv(), color);
}

void DrawList::AddRect(const Rect& area, Color color) {
    texture = nullptr;
    AddQuad(area, SharedAtlas::Instance().White(), color);
}

void DrawList::Commit(int indexCount) {
    if (indexCount == 0) {
        return;
    }
    const auto continues = [&](const Batch& batch) {
        return batch.texture == texture && batch.material == material && batch.clip == clip;
    };
    if (batches.empty() || !continues(batches.back())) {
        batches.push_back({texture, material, clip, static_cast<int>(indices.size()) - indexCount});
    }
    batches.back().indexCount += indexCount;
}

} // namespace ostrel
