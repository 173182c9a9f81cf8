/*
 * Creates device textures as the source gains pages and uploads just the patches that changed
 * since the last binding. Both ways of using the copy go through Bind, so drawing, reading back
 * and sampling start from current pixels.
 */
#include "engine/render/gl/DeviceTexture.h"

#include <GLES3/gl3.h>

namespace ostrel {

DeviceTexture::~DeviceTexture() {
    glDeleteFramebuffers(1, &framebuffer);
    for (const unsigned page : pages) {
        glDeleteTextures(1, &page);
    }
}

void DeviceTexture::Bind() {
    // Pages come before patches, since a patch may belong to a page just added.
    while (pages.Count() < source->PageCount()) {
        AddPage();
    }
    for (const Texture::Patch& patch : source->TakePatches()) {
        glBindTexture(GL_TEXTURE_2D, pages[patch.page]);
        glTexSubImage2D(GL_TEXTURE_2D, patch.level, patch.x, patch.y, patch.pixels.Width(), patch.pixels.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.Pixels().data());
    }
    // Counting down leaves unit 0 active with the first page on it; the binding calls in AddPage
    // and in the upload above act on the active unit.
    for (int page = pages.Count() - 1; page >= 0; --page) {
        glActiveTexture(GL_TEXTURE0 + page);
        glBindTexture(GL_TEXTURE_2D, pages[page]);
    }
}

void DeviceTexture::BindFramebuffer(unsigned role) {
    Bind();
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
    }
    glBindFramebuffer(role, framebuffer);
    glFramebufferTexture2D(role, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pages.First(), 0);
}

void DeviceTexture::AddPage() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The storage is fixed in size and levels from here on; pixels arrive later as patches.
    glTexStorage2D(GL_TEXTURE_2D, source->LevelCount(), GL_RGBA8, source->Width(), source->Height());
    // Blending two levels would cost half as much again where there is no graphics card.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    source->LevelCount() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages.Add(name);
}

} // namespace ostrel
