#include "engine/core/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

/// Shows what a camera has drawn into a target, on the sprite renderer beside it. It reads the whole target back from
/// the device in every frame, and so is for small ones.
class RenderTextureSprite final : public Component {
    OSTREL_OBJECT(RenderTextureSprite, Component)
private:
    void OnCreate() override { render = Node().Find<SpriteRenderer>(); }
    void OnLateUpdate() override;

    Ref<RenderTarget> renderTexture;
    /// In the target's pixels.
    Rect rect = Rect::FromSize({}, {100, 100});
    Vector2 pivot{0.5f, 0};
    float pixelsPerUnit = 512;

    Weak<SpriteRenderer> render;
    Ref<Texture> texture2D;
};

OSTREL_REFLECT(RenderTextureSprite) {
    OSTREL_FIELDS(renderTexture, rect, pivot, pixelsPerUnit);
    type.Property("RenderTexture", &Self::renderTexture,
                  [](Self& self, Ref<RenderTarget> value) { self.renderTexture = std::move(value); });
}

void RenderTextureSprite::OnLateUpdate() {
    if (!renderTexture) {
        return;
    }
    Bitmap pixels = Graphics::Instance().ReadPixels(*renderTexture);
    if (texture2D && texture2D->Size() == pixels.Size()) {
        texture2D->SetPixels(std::move(pixels));
    } else {
        texture2D = New<Texture>(std::move(pixels));
        render->SetSprite(New<Sprite>(texture2D, rect, pivot, pixelsPerUnit));
    }
}

} // namespace ostrel
