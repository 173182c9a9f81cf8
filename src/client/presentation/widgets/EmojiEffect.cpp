/*
 * Lays pooled images over the quad tags of a text. ModifyMesh reads the tags, measures their
 * glyphs in the finished mesh and raises `dirtyFlag`; the next OnUpdate takes back the shown
 * images and places new ones from `tagList`. Scene objects are thus created and moved in OnUpdate
 * and not while the mesh is being built. Both steps do nothing until Init has found the Text.
 */
#include "client/presentation/widgets/EmojiEffect.h"

#include "client/presentation/widgets/ContentFitImage.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRect.h"

#include <regex>

namespace ostrel {

namespace {

// These number the capture groups of TagRegex, where 0 is the whole match. The size is matched
// without being captured, so it has no entry.
enum TagGroup { Name = 1, OffsetX, OffsetY, Scale, Mode };

// The attributes are matched in this order only. A tag with its scale before its offsetx is not
// found at all.
const std::regex& TagRegex() {
    static const std::regex pattern(R"(<color="#00000000"><quad\sname=([\w-]+)(?:\ssize=[-+,.\d]+)?)"
                                    R"((?:\soffsetx=([-+,.\d]+))?(?:\soffsety=([-+,.\d]+))?)"
                                    R"((?:\sscale=([-+,.\d]+))?(?:\smode=([-+,.\d]+))?\s/></color>)");
    return pattern;
}

// Blanks are left out so that the count matches the glyphs in the mesh: "a b" counts as 2.
int CountGlyphs(std::string_view text) {
    return ParseMarkup(text)
        .Where([](const StyledCharacter& character) { return !TextFlow::IsBlank(character.code); })
        .Count();
}

} // namespace

OSTREL_REFLECT(EmojiEffect) {
    OSTREL_FIELDS(spriteTable, pivotOffset, useFontColor);
}

void EmojiEffect::Init() {
    target = Node().Find<Text>();
    if (!target) {
        return Log::ErrorAt(&Node(), "Target graphic is not Text");
    }
    refFontSize = target->FontSize();
    // ModifyMesh passes over a mesh built before `target` was set, so the mesh has to be built
    // again.
    MarkMeshStale();
}

void EmojiEffect::UnInit() {
    target = nullptr;
    // This moves the shown images into the pool, so that the loop below destroys them along with
    // the idle ones.
    ReleaseImages();
    for (const auto& [name, idle] : std::exchange(imagePool, {})) {
        for (const Weak<ContentFitImage>& image : idle) {
            if (image) {
                image->Node().Destroy();
            }
        }
    }
}

void EmojiEffect::ModifyMesh(List<Vertex>& vertices) {
    if (!target) {
        return;
    }
    UpdateTagList(target->GetText(), vertices.Count());
    for (TagItem& tag : tagList) {
        // Vertices 0 and 2 of a glyph are opposite corners. From (10, 40) and (40, 10) come the
        // middle (25, 25) and a size of 30 by 30, times the tag's scale.
        const Vector2 topLeft = vertices[tag.charIndex * Text::VerticesPerGlyph].position;
        const Vector2 bottomRight = vertices[tag.charIndex * Text::VerticesPerGlyph + 2].position;
        tag.position = (topLeft + bottomRight) / 2;
        tag.size = Vector2(bottomRight.x - topLeft.x, topLeft.y - bottomRight.y) * tag.scaleImage;
    }
    // Set even when no tag was found, so that the images of tags since removed are taken away.
    dirtyFlag = true;
}

void EmojiEffect::UpdateTagList(const std::string& text, int vertexCount) {
    tagList.Clear();
    if (!Contains(text, "<quad")) {
        return;
    }
    for (std::sregex_iterator match(text.begin(), text.end(), TagRegex()), end; match != end; ++match) {
        TagItem tag;
        tag.charIndex = CountGlyphs(std::string_view(text).substr(0, match->position()));
        tag.spriteName = match->str(Name);
        tag.offset = {ParseFloat(match->str(OffsetX)).value_or(0), ParseFloat(match->str(OffsetY)).value_or(0)};
        tag.scaleImage = ParseFloat(match->str(Scale)).value_or(1);
        tag.contentFit = ParseInt(match->str(Mode)).value_or(0) != 0;
        // A tag whose glyph is not in the mesh is dropped, because ModifyMesh would read past the
        // last vertex for it.
        if (tag.charIndex * Text::VerticesPerGlyph < vertexCount) {
            tagList.Add(tag);
        }
    }
}

void EmojiEffect::OnUpdate() {
    if (!target || !std::exchange(dirtyFlag, false)) {
        return;
    }
    ReleaseImages();
    for (const TagItem& tag : tagList) {
        if (const Ref<ContentFitImage> image = CreateImage(tag.spriteName)) {
            Place(*image, tag);
            shownImages.Add(image);
        }
    }
}

void EmojiEffect::Place(ContentFitImage& image, const TagItem& tag) const {
    // Offsets shrink along with the text: one that started at size 30 and is now fitted to 15
    // halves them.
    const float scale = target->FittedSize() / refFontSize;
    // In content fit mode the offset is not scaled, and the image sits a quarter of its height
    // lower, 10 for a height of 40.
    const Vector2 shift = tag.contentFit ? tag.offset - Vector2(0, tag.size.y / 4) : (tag.offset + pivotOffset) * scale;
    LayoutRect& rect = image.Rectangle();
    rect.SetAnchoredPosition(tag.position + shift - rect.AnchorPoint());
    rect.SetSizeDelta(tag.size);
    image.SetNormalImage(!tag.contentFit);
    image.SetColor(useFontColor ? target->Color() : Color::White());
}

Ref<ContentFitImage> EmojiEffect::CreateImage(const std::string& spriteName) {
    const Ref<Sprite> sprite = spriteTable ? spriteTable->Find(spriteName) : Sprite::Find(spriteName);
    if (!sprite) {
        Log::ErrorAt(&Node(), "Invalid sprite name {0}", spriteName);
        return nullptr;
    }
    // ReleaseImages files images under the name of their sprite, so the lookup uses that name too
    // and not the one in the tag.
    List<Weak<ContentFitImage>>& idle = imagePool[sprite->Name()];
    const Ref<ContentFitImage> image = idle.IsEmpty() ? CreateDefaultImage() : Ref<ContentFitImage>(idle.TakeFirst());
    image->SetSprite(sprite);
    image->Node().SetName(Format("Emoji_{0}", sprite->Name()));
    image->Node().SetActive(true);
    return image;
}

Ref<ContentFitImage> EmojiEffect::CreateDefaultImage() {
    const Ref<SceneObject> holder = SceneObject::Create("Image", &Node());
    holder->SetLayer(Node().Layer());
    const Ref<LayoutRect> rect = holder->Add<LayoutRect>();
    const Ref<ContentFitImage> image = holder->Add<ContentFitImage>();
    // The image's own rectangle is the reference, so the sprite is fitted into the size that Place
    // gives it.
    image->SetRefRect(rect);
    image->SetCatchesPointer(false);
    return image;
}

void EmojiEffect::ReleaseImages() {
    for (const Weak<ContentFitImage>& image : std::exchange(shownImages, {})) {
        if (image) {
            imagePool[image->Sprite()->Name()].Add(image);
            image->Node().SetActive(false);
        }
    }
}

} // namespace ostrel
