#pragma once

#include "engine/render/Texture.h"

namespace ostrel {

/// The device's copy of a texture. Every one is an array of pages, so that one shader serves them all.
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
    void Grow();
    void CopyPagesFrom(unsigned older);

    Weak<Texture> source;
    unsigned name = 0;
    unsigned framebuffer = 0;
    int pageCount = 0;
};

} // namespace ostrel
