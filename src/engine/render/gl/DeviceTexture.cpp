#include "engine/render/gl/DeviceTexture.h"

#include <GLES3/gl3.h>

namespace ostrel {

DeviceTexture::~DeviceTexture() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
}

void DeviceTexture::Bind() {
    if (pageCount < source->PageCount()) {
        Grow();
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, name);
    for (const Texture::Patch& patch : source->TakePatches()) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, patch.level, patch.x, patch.y, patch.page, patch.pixels.Width(),
                        patch.pixels.Height(), 1, GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.Pixels().data());
    }
}

void DeviceTexture::BindFramebuffer(unsigned role) {
    Bind();
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
    }
    glBindFramebuffer(role, framebuffer);
    glFramebufferTextureLayer(role, GL_COLOR_ATTACHMENT0, name, 0, 0);
}

void DeviceTexture::Grow() {
    const GLuint older = name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, name);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, source->LevelCount(), GL_RGBA8, source->Width(), source->Height(),
                   source->PageCount());
    // Blending two levels would cost half as much again where there is no graphics card.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    source->LevelCount() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    CopyPagesFrom(older);
    glDeleteTextures(1, &older);
    pageCount = source->PageCount();
}

void DeviceTexture::CopyPagesFrom(unsigned older) {
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    for (int page = 0; page < pageCount; ++page) {
        for (int level = 0; level < source->LevelCount(); ++level) {
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, older, level, page);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, page, 0, 0, source->Width() >> level,
                                source->Height() >> level);
        }
    }
    glDeleteFramebuffers(1, &reader);
}

} // namespace ostrel
