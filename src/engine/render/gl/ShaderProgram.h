#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Material.h"

namespace ostrel {

/// "Shaders/NAME.vert" and "Shaders/NAME.frag", compiled. Where one of the two is missing the standard one is used.
/// It is made for as many pages as the atlas has, of which it reads those in `reads` (as `SharedAtlas::ReadsOf`
/// tells), and for distance fields and looks only if that says so; the device makes it again when the atlas has more
/// pages.
class ShaderProgram {
public:
    static constexpr std::string_view StandardName = "Standard";

    /// Throws `DataError` with the compiler's complaint.
    ShaderProgram(std::string_view name, int pageCount, uint32_t reads);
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
