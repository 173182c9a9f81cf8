#pragma once

#include "engine/render/Texture.h"

namespace ostrel {

/// The device's copy of a texture: a device texture for each page, the first read through unit 0, the next through
/// unit 1 and so on, so that a page added later costs only itself.
class DeviceTexture {
public:
    explicit DeviceTexture(Texture& source) : source(&source) {}
    DeviceTexture(const DeviceTexture&) = delete;
    ~DeviceTexture();

    bool IsOrphan() const { return !source; }

    /// Brings it up to date and makes it the one that shaders read.
    void Bind();
    /// Makes its first page the one that is drawn to, or read back.
    void BindFramebuffer(unsigned role);

private:
    void AddPage();

    Weak<Texture> source;
    List<unsigned> pages;
    unsigned framebuffer = 0;
};

} // namespace ostrel
