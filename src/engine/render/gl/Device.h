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
    /// That of the output, in pixels.
    Vector2 OutputSize() const { return outputSize; }
    void Clear(Color color);
    /// Hands the list's triangles to the device, for the `Draw`s that follow.
    void Send(const DrawList& list);
    /// Draws the indices of the list last sent from `from` up to `to`, stretching its view over the output, and gives
    /// the count of draw calls.
    int Draw(const DrawList& list, const ShaderValues& globals, int from, int to);

    Bitmap Read(Texture& texture);
    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    DeviceTexture& CopyOf(Texture& texture);
    /// The program for a batch that reads `reads` of the atlas.
    const ShaderProgram* ProgramFor(std::string_view name, uint32_t reads);
    void SetClip(const std::optional<Rect>& clip, const Rect& view);

    Dictionary<const Texture*, std::unique_ptr<DeviceTexture>> textures;
    /// By name and what it reads. Null for one that does not compile, which is logged once for each such pair and size
    /// of the atlas.
    Dictionary<std::string, std::unique_ptr<ShaderProgram>> programs;
    /// The atlas' pages when the programs were made.
    int programPages = 0;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    Vector2 outputSize;
};

} // namespace ostrel
