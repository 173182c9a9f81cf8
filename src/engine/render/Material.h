#pragma once

#include "engine/core/Color.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Json.h"
#include "engine/core/reflection/Macros.h"
#include "engine/io/Asset.h"

namespace ostrel {

class DataWriter;
class ReadContext;

/// Up to four numbers for a shader. In a file: a number, an array or a colour.
struct ShaderValue {
    std::array<float, 4> numbers{};

    ShaderValue() = default;
    ShaderValue(float x, float y = 0, float z = 0, float w = 0) : numbers{x, y, z, w} {}
    ShaderValue(Color color) : numbers{color.r, color.g, color.b, color.a} {}

    bool operator==(const ShaderValue&) const = default;

    void ReadFrom(const Json& json, ReadContext& context);
    void WriteTo(DataWriter& writer) const;
};

using ShaderValues = Dictionary<std::string, ShaderValue>;

/// Changes of colour, each from 0 to 1. They travel in the vertices, so they cost no draw call.
struct Look {
    float grey = 0;
    /// Towards white.
    float shine = 0;
    /// Towards a flat shape in the vertex colour.
    float silhouette = 0;
    /// At 1 it adds its light to what lies behind, and hides nothing.
    float glow = 0;

    OSTREL_STRUCT(grey, shine, silhouette, glow)
};

/// How triangles are coloured: a look, and perhaps a shader of its own with values for it.
/// Materials without a shader batch with each other and with no material at all.
class Material final : public Asset {
    OSTREL_OBJECT(Material, Asset)
public:
    explicit Material(std::string shader = {}) : shader(std::move(shader)) {}

    /// One to change without changing everything that shares this.
    Ref<Material> Copy() const;

    /// The name of a file in "Shaders/", or empty.
    std::string shader;
    /// A value that is not here is taken from `Graphics::Globals`.
    ShaderValues values;
    Look look;
    /// A `SpriteRenderer` adds its colour to the picture instead of multiplying by it, so black changes nothing.
    bool addsColor = false;
};

} // namespace ostrel
