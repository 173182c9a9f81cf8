/*
 * Turns draw lists into OpenGL calls and owns the device's side of textures and programs. A frame
 * goes through SetOutput, Clear and Send, then Draw, which cuts the list's batches to an index
 * range and sets program, texture and clip for each one. Textures and programs are made on first
 * use and then looked up, textures by address and programs by name and atlas bits. Colours are
 * blended as already multiplied by their opacity, so what is cleared or drawn must come in that
 * form.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/Screen.h"
#include "engine/render/SharedAtlas.h"
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>

namespace ostrel {

namespace {

using PackedVertex = DrawList::PackedVertex;

struct Attribute {
    int count;
    GLenum type;
    size_t offset;
};

/// In the order of Shaders/Vertex.glsl.
constexpr Attribute attributes[] = {{2, GL_FLOAT, offsetof(PackedVertex, position)},
                                    {2, GL_FLOAT, offsetof(PackedVertex, uv)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, look)},
                                    {1, GL_FLOAT, offsetof(PackedVertex, outline)}};

template <class T>
void Upload(GLenum buffer, const std::vector<T>& items) {
    // Fills whatever buffer is bound to this target, which is one of the two that the constructor
    // bound.
    glBufferData(buffer, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

} // namespace

Device::Device() {
    GlContext::EnsureOne();
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    for (GLuint i = 0; i < std::size(attributes); ++i) {
        glEnableVertexAttribArray(i);
        // GL_TRUE brings the byte attributes to 0 to 1, so a byte of 255 reaches the shader as 1;
        // floats pass unchanged.
        glVertexAttribPointer(i, attributes[i].count, attributes[i].type, GL_TRUE, sizeof(PackedVertex),
                              reinterpret_cast<const void*>(attributes[i].offset));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Device::~Device() {
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

void Device::SetOutput(RenderTarget* target) {
    if (target) {
        CopyOf(*target).BindFramebuffer(GL_DRAW_FRAMEBUFFER);
    } else {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    }
    // Kept for SetClip, which turns world units into pixels of the current output.
    outputSize = target ? target->Size() : Screen::Instance().Size();
    glViewport(0, 0, outputSize.x, outputSize.y);
}

void Device::Clear(Color color) {
    // glClear obeys the scissor test, so a clip left by the last batch would confine the clearing
    // to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Send(const DrawList& list) {
    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

int Device::Draw(const DrawList& list, const ShaderValues& globals, int from, int to) {
    int calls = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        // The part of the batch that lies in the range: a batch of indices 6 to 18 with a range of
        // 9 to 12 draws 3 indices from 9 on.
        const int first = std::max(batch.firstIndex, from);
        const int end = std::min(batch.firstIndex + batch.indexCount, to);
        if (first >= end) {
            continue;
        }
        const ShaderProgram* own = batch.material ? ProgramFor(batch.material->shader, batch.reads) : nullptr;
        // A material whose own program could not be made is drawn with the standard one; the batch
        // is skipped when that is null too.
        const ShaderProgram* program = own ? own : ProgramFor(ShaderProgram::StandardName, batch.reads);
        if (!program) {
            continue;
        }
        program->Use(list.CameraView(), batch.material.Get(), globals);
        CopyOf(batch.texture ? *batch.texture : SharedAtlas::Instance()).Bind();
        SetClip(batch.clip, list.CameraView());
        glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
        ++calls;
    }
    return calls;
}

void Device::SetClip(const std::optional<Rect>& clip, const Rect& view) {
    if (!clip) {
        return glDisable(GL_SCISSOR_TEST);
    }
    // Both edges are rounded and the size is their difference, so clips that share an edge neither
    // overlap nor leave a gap. With a view from 0 to 10 and 100 pixels, an edge at 2.5 falls on
    // pixel 25.
    const auto column = [&](float x) { return RoundToInt(InverseLerp(view.min.x, view.max.x, x) * outputSize.x); };
    const auto row = [&](float y) { return RoundToInt(InverseLerp(view.min.y, view.max.y, y) * outputSize.y); };
    const int left = column(clip->min.x);
    const int bottom = row(clip->min.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, column(clip->max.x) - left, row(clip->max.y) - bottom);
}

Bitmap Device::Read(Texture& texture) {
    CopyOf(texture).BindFramebuffer(GL_READ_FRAMEBUFFER);
    Bitmap pixels(texture.Width(), texture.Height());
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    return pixels;
}

void Device::Sweep() {
    textures.RemoveWhere([](const Texture*, const std::unique_ptr<DeviceTexture>& copy) { return copy->IsOrphan(); });
}

DeviceTexture& Device::CopyOf(Texture& texture) {
    std::unique_ptr<DeviceTexture>& copy = textures[&texture];
    // A new texture may lie at the address of one that is gone, whose copy must not be taken for
    // its own.
    if (!copy || copy->IsOrphan()) {
        copy = std::make_unique<DeviceTexture>(texture);
    }
    return *copy;
}

const ShaderProgram* Device::ProgramFor(std::string_view name, uint32_t reads) {
    const int pageCount = SharedAtlas::Instance().PageCount();
    // The page count is compiled into the programs, so a change of it makes them all out of date.
    if (programPages != pageCount) {
        programs.Clear();
        programPages = pageCount;
    }
    // Another texture has one page, whatever its coordinates say.
    const uint32_t pages = reads & ((1u << pageCount) - 1);
    // At least one page is read, so reads of 0 and of page 0 alone share a program. With 2 pages,
    // page bits 111 are first cut to 11.
    const uint32_t own = (pages != 0 ? pages : 1u) | (reads & (SharedAtlas::FieldRead | SharedAtlas::LookRead));
    const std::string key = Format("{0}/{1}", name, own);
    // The null goes in before the attempt, so a program that fails is not compiled again for each
    // batch.
    if (programs.TryAdd(key, nullptr)) {
        Guarded(nullptr, [&] { programs[key] = std::make_unique<ShaderProgram>(name, pageCount, own); });
    }
    return programs[key].get();
}

} // namespace ostrel
