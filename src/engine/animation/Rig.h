#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Affine.h"
#include "engine/core/Dictionary.h"
#include "engine/render/Sprite.h"

namespace ostrel {

/// How far a bone is from its setup pose: position and rotation are added to it, scale and colour multiply it.
struct BonePose {
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
    Color color = Color::White();
    /// Shown in place of the bone's own.
    const Sprite* sprite = nullptr;
};

/// What all figures of one kind share: bones with their pictures, skins and animations. Its measures are pixels,
/// with y up and the feet at the origin. Its file may extend another rig's. See docs/animation.md.
class Rig final : public Asset {
    OSTREL_OBJECT(Rig, Asset)
public:
    static constexpr std::string_view DefaultSkin = "default";

    struct Bone {
        std::string parent;
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1, 1};

        Ref<Sprite> sprite;
        /// Of the sprite's pivot from the joint.
        Vector2 offset;
        /// Of the picture alone; without it, the sprite's own.
        std::optional<Vector2> size;
        Color color = Color::White();
        /// Higher is further to the front. Equal ones are drawn as they are listed.
        int order = 0;
        OSTREL_STRUCT(parent, position, rotation, scale, sprite, offset, size, color, order)

        int parentIndex = -1;
    };

    /// What a skin changes about one bone.
    struct Attachment {
        Ref<Sprite> sprite;
        std::optional<Color> color;
        OSTREL_STRUCT(sprite, color)
    };
    using Skin = Dictionary<std::string, Attachment>;

    struct BoneKeys {
        float Length() const;

        VectorCurve position;
        Curve rotation;
        VectorCurve scale;
        VectorCurve color;
        Curve alpha;
        /// Shown one after the other, evenly over the animation.
        List<Ref<Sprite>> sprites;
        OSTREL_STRUCT(position, rotation, scale, color, alpha, sprites)

        int boneIndex = 0;
    };

    struct Animation {
        /// In seconds, as it is played.
        float Length() const { return length / speed; }
        /// Adds a share of its pose to `poses`, which has one entry a bone.
        void Apply(float seconds, float weight, List<BonePose>& poses) const;

        Dictionary<std::string, BoneKeys> bones;
        /// Another animation, listed earlier, whose keys it takes for the bones that it does not mention.
        std::string like;
        float speed = 1;
        /// Of its keys; at least up to the last.
        float length = 0;
        OSTREL_STRUCT(bones, like, speed, length)
    };

    /// One sprite of a posed figure. It points into the rig.
    struct Picture {
        const Sprite* sprite;
        Affine placement;
        Rect area;
        Color color;
    };

    /// A pose and the pictures that it gives, kept by a figure from one drawing to the next so that posing it
    /// allocates nothing.
    struct Posed {
        /// One a bone, which the caller fills.
        List<BonePose> poses;
        List<Affine> placements;
        /// From the back to the front.
        List<Picture> pictures;
    };

    int BoneCount() const { return boneList.Count(); }
    /// Null when there is none of this name.
    const Animation* FindAnimation(std::string_view name) const { return animations.Find(name); }
    /// In seconds; 0 when there is none of this name.
    float AnimationLength(std::string_view name) const;
    bool HasSkin(std::string_view name) const { return name == DefaultSkin || skins.Contains(name); }
    /// What `Pose` takes for a skin: -1 for the default, and for a name that it does not have.
    int SkinIndex(std::string_view name) const;

    /// The sprites of a pose, from the back to the front.
    List<Picture> Pictures(const List<BonePose>& poses, std::string_view skinName) const;
    /// Fills the placements and the pictures of `posed` from its poses, in the skin of that index.
    void Pose(Posed& posed, int skin) const;
    /// Holds every pose of every skin, facing either way.
    const Rect& Bounds() const { return bounds; }

private:
    void Complete();
    void ListBones();
    int IndexOfBone(std::string_view name) const;
    void CompleteAnimation(Animation& animation) const;
    void Measure(const List<BonePose>& poses, std::string_view skinName);

    Dictionary<std::string, Bone> bones;
    Dictionary<std::string, Skin> skins;
    Dictionary<std::string, Animation> animations;
    /// Of the whole figure.
    Vector2 scale{1, 1};

    /// The entries of `bones`, by index.
    List<const std::pair<std::string, Bone>*> boneList;
    List<int> parentsFirst;
    List<int> backToFront;
    /// By skin index, what each bone wears, or null. They point into `skins`.
    List<List<const Attachment*>> worn;
    Rect bounds;
};

} // namespace ostrel
