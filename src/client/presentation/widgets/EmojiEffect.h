#pragma once

#include "engine/ui/Text.h"

namespace ostrel {

class ContentFitImage;
class SpriteAtlas;

/// Shows sprites within the lines of the text on its object. It lays an image over each unseen placeholder of the form
/// `<color="#00000000"><quad name=Coin size=30 offsetx=0 offsety=-6 scale=1 mode=0 /></color>`, in which all that
/// follows the name may be left out.
class EmojiEffect : public TextMeshModifier {
    OSTREL_OBJECT(EmojiEffect, TextMeshModifier)
public:
    void ModifyMesh(List<Vertex>& vertices) override;

private:
    struct TagItem {
        /// Which of the mesh's glyphs its quad is.
        int charIndex = 0;
        std::string spriteName;
        Vector2 offset;
        float scaleImage = 1;
        bool contentFit = false;
        Vector2 position;
        Vector2 size;
    };

    void OnStart() override { Init(); }
    void OnUpdate() override;
    void OnDestroy() override { UnInit(); }

    void Init();
    void UnInit();
    void UpdateTagList(const std::string& text, int vertexCount);
    void Place(ContentFitImage& image, const TagItem& tag) const;
    /// Null, with an error, for an unknown name.
    Ref<ContentFitImage> CreateImage(const std::string& spriteName);
    Ref<ContentFitImage> CreateDefaultImage();
    void ReleaseImages();

    /// Without one, any sprite of the game is found.
    Ref<SpriteAtlas> spriteTable;
    Vector2 pivotOffset;
    bool useFontColor = false;

    /// Null until it has started.
    Weak<Text> target;
    float refFontSize = 1;
    bool dirtyFlag = false;
    List<TagItem> tagList;
    List<Weak<ContentFitImage>> shownImages;
    Dictionary<std::string, List<Weak<ContentFitImage>>> imagePool;
};

} // namespace ostrel
