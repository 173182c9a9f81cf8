/*
 * Queues pixels as patches until the device takes them. Loading decodes a PNG file, and a missing
 * one is reported by its path before any decoding.
 */
#include "engine/render/Texture.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"

namespace ostrel {

OSTREL_REFLECT(Texture) {
    type.LoadedBy([](std::string_view path) -> Ref<Object> {
        const OptionalString file = Resources::Instance().ReadText(path, ".png");
        if (!file) {
            throw DataError(Format("{0}.png: there is no such file", path));
        }
        return New<Texture>(Bitmap::Decode(AsBytes(*file)));
    });
}

OSTREL_REFLECT(RenderTarget) {
    OSTREL_FIELDS(width, height);
}

// The size is read before the move, so the check in `SetPixels` passes.
Texture::Texture(Bitmap pixels) : Texture(pixels.Width(), pixels.Height()) {
    SetPixels(std::move(pixels));
}

void Texture::SetPixels(Bitmap pixels) {
    if (pixels.Size() != Size()) {
        throw ArgumentError("A texture cannot change its size");
    }
    // The new picture covers the whole texture, so patches still waiting would be uploaded for
    // nothing.
    patches.Clear();
    patches.Add({std::move(pixels)});
}

} // namespace ostrel
