#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/DeviceTexture.h"
#include "engine/render/gl/ShaderProgram.h"

namespace ostrel {

/// The graphics device, and all that the game has put on it. It uses the window's context, or else a hidden one.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    ~Device();

    /// Where the next two go; null is the window.
    void SetOutput(RenderTarget* target);
    void Clear(Color color);
    /// Stretches the list's view over the output.
    void Draw(const DrawList& list, const ShaderValues& globals);

    Bitmap Read(Texture& texture);
    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    DeviceTexture& CopyOf(Texture& texture);
    const ShaderProgram* ProgramFor(std::string_view name);
    void SetClip(const std::optional<Rect>& clip, const Rect& view);

    Dictionary<const Texture*, std::unique_ptr<DeviceTexture>> textures;
    /// Null for one that does not compile, which is logged once for each size of the atlas.
    Dictionary<std::string, std::unique_ptr<ShaderProgram>> programs;
    /// The atlas' pages when the programs were made.
    int programPages = 0;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    Vector2 outputSize;
};

} // namespace ostrel
