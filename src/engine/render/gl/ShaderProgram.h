#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Material.h"

namespace ostrel {

/// "Shaders/NAME.vert" and "Shaders/NAME.frag", compiled. Where one of the two is missing the standard one is used.
/// It reads as many pages of a texture as it is made for; the device makes it again when the atlas has more.
class ShaderProgram {
public:
    static constexpr std::string_view StandardName = "Standard";

    /// Throws `DataError` with the compiler's complaint.
    ShaderProgram(std::string_view name, int pageCount);
    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// A value that neither the material nor the globals have is zero.
    void Use(const Rect& view, const Material* material, const ShaderValues& globals) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    void FindUniforms();

    unsigned program;
    int viewLocation;
    List<Uniform> uniforms;
};

} // namespace ostrel
