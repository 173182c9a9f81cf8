/*
 * Loads a jointed figure and works out the pictures that show it in a given pose. Loading merges
 * the files that extend one another, and `Complete` then turns names into indices and measures the
 * bounds. At run time `Animation::Apply` adds animations onto a list of bone poses, and `Pose`
 * turns that list into placements and pictures. The lists made by `Complete` point into the maps
 * of bones and skins, which must not change afterwards.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"

namespace ostrel {

namespace {

constexpr int posesMeasured = 8;
/// Covers what lies between the poses that were measured.
constexpr float boundsMargin = 0.1f;

Json ReadExtended(std::string_view path, OrderedSet<std::string>& openFiles) {
    if (!openFiles.Add(path)) {
        throw DataError(Format("{0}.json extends itself", path));
    }
    Json json = Resources::Instance().ReadJson(path);
    const Json* extended = json.Find("extends");
    if (!extended) {
        return json;
    }
    // The extended file is the base, and the members of this one are merged over it, so the
    // nearest file wins. `extended` points into `json` and has to be read before the member is
    // removed.
    Json merged = ReadExtended(extended->AsText(), openFiles);
    json.Remove("extends");
    for (const Json& member : json.AsObject()) {
        merged.Merge(member);
    }
    return merged;
}

Ref<Object> Load(std::string_view path) {
    OrderedSet<std::string> openFiles;
    const Json json = ReadExtended(path, openFiles);
    const auto rig = New<Rig>();
    try {
        AssetReadContext context;
        ReadData(*rig, json, context);
    } catch (const DataError& error) {
        throw error.In(Format("{0}.json", path));
    }
    return rig;
}

} // namespace

OSTREL_REFLECT(Rig) {
    OSTREL_FIELDS(bones, skins, animations, scale);
    type.LoadedBy(&Load);
    type.AfterReading(&Rig::Complete);
}

float Rig::BoneKeys::Length() const {
    return std::max({position.Length(), rotation.Length(), scale.Length(), color.Length(), alpha.Length()});
}

void Rig::Animation::Apply(float seconds, float weight, List<BonePose>& poses) const {
    // Everything below builds on what the pose already holds, so animations can be layered:
    // positions and rotations add up, scales and colours multiply. The weight draws each towards
    // its neutral value, so a scale of 2 at weight 0.5 acts as 1.5.
    const float time = seconds * speed;
    for (const auto& [name, keys] : bones) {
        Color color = keys.color.ColorAt(time, Color::White());
        // A curve without keys evaluates to 0, which would hide the bone.
        color.a *= keys.alpha.IsEmpty() ? 1 : keys.alpha.Evaluate(time);

        BonePose& pose = poses[keys.boneIndex];
        pose.position += keys.position.VectorAt(time, {}) * weight;
        pose.rotation += keys.rotation.Evaluate(time) * weight;
        pose.scale = pose.scale * Lerp(Vector2(1, 1), keys.scale.VectorAt(time, {1, 1}), weight);
        pose.color = pose.color * Lerp(Color::White(), color, weight);
        // Sprites cannot be mixed, so they change over at half the weight.
        if (const int count = keys.sprites.Count(); count > 0 && weight >= 0.5f) {
            // The sprites share the length evenly: with 4 of them over a length of 2, time 1.1
            // gives 0.55 * 4 = 2.2, the third. The very end would give 4, hence the limit below.
            const int frame = FloorToInt(InverseLerp(0, length, time) * static_cast<float>(count));
            pose.sprite = keys.sprites[std::min(frame, count - 1)].Get();
        }
    }
}

float Rig::AnimationLength(std::string_view name) const {
    const Animation* animation = FindAnimation(name);
    return animation ? animation->Length() : 0;
}

int Rig::SkinIndex(std::string_view name) const {
    int index = 0;
    // Counts in the order in which `Complete` fills `worn`. The -1 for an unknown name makes
    // `Pose` fall back on the bones' own looks.
    for (const auto& [skinName, skin] : skins) {
        if (skinName == name) {
            return index;
        }
        ++index;
    }
    return -1;
}

List<Rig::Picture> Rig::Pictures(const List<BonePose>& poses, std::string_view skinName) const {
    Posed posed{poses, {}, {}};
    Pose(posed, SkinIndex(skinName));
    return std::move(posed.pictures);
}

void Rig::Pose(Posed& posed, int skin) const {
    const Affine whole = Affine::Of({}, 0, scale);
    const List<BonePose>& poses = posed.poses;
    List<Affine>& placements = posed.placements;
    while (placements.Count() < BoneCount()) {
        placements.Add({});
    }
    // A child builds on its parent's placement, which must be that of this pose and not one left
    // from the last. The scale of the whole enters at the bones without a parent and is handed
    // down.
    for (const int index : parentsFirst) {
        const Bone& bone = boneList[index]->second;
        const BonePose& pose = poses[index];
        const Affine own =
            Affine::Of(bone.position + pose.position, bone.rotation + pose.rotation, bone.scale * pose.scale);
        placements[index] = (bone.parentIndex < 0 ? whole : placements[bone.parentIndex]) * own;
    }

    const List<const Attachment*>* wornInSkin = worn.HasIndex(skin) ? &worn[skin] : nullptr;
    posed.pictures.Clear();
    for (const int index : backToFront) {
        const Bone& bone = boneList[index]->second;
        const Attachment* attachment = wornInSkin ? (*wornInSkin)[index] : nullptr;
        // A sprite set by an animation goes before that of the skin, and that before the bone's
        // own. A bone with none draws nothing but still carries its children.
        const Sprite* own = attachment && attachment->sprite ? attachment->sprite.Get() : bone.sprite.Get();
        if (const Sprite* sprite = poses[index].sprite ? poses[index].sprite : own) {
            const Vector2 size = bone.size.value_or(sprite->Size());
            // Puts the sprite's pivot on the offset: a pivot of (0.5, 0) and a size of 10 by 20
            // start the area at (-5, 0) from it.
            const Rect area = Rect::FromSize(bone.offset - sprite->Pivot() * size, size);
            const Color color = attachment && attachment->color ? *attachment->color : bone.color;
            posed.pictures.Add({sprite, placements[index], area, color * poses[index].color});
        }
    }
}

void Rig::Complete() {
    // Has to come first, as the steps below find bones by their index in the list that it fills.
    ListBones();
    List<std::string> skinNames = skins.Keys();
    // Has the bones' own looks measured too, even if no skin is listed.
    skinNames.Add(std::string(DefaultSkin));
    for (const auto& [name, skin] : skins) {
        worn.Add(List<const Attachment*>::Filled(BoneCount(), nullptr));
        List<const Attachment*>& byBone = worn.Last();
        for (const auto& [boneName, attachment] : skin) {
            byBone[IndexOfBone(boneName)] = &attachment;
        }
    }

    const auto setupPose = List<BonePose>::Filled(BoneCount());
    List<List<BonePose>> samples{setupPose};
    for (auto& [name, animation] : animations) {
        try {
            CompleteAnimation(animation);
        } catch (const DataError& error) {
            throw error.Within(name).Within("animations");
        }
        // Measures both ends as well, so nine poses for each animation.
        for (int step = 0; step <= posesMeasured; ++step) {
            samples.Add(setupPose);
            animation.Apply(animation.Length() * static_cast<float>(step) / posesMeasured, 1, samples.Last());
        }
    }
    for (const std::string& skinName : skinNames) {
        for (const List<BonePose>& poses : samples) {
            Measure(poses, skinName);
        }
    }
    // The margin goes on each side: a width of 100 becomes 120.
    bounds = Rect::Around(bounds.Center(), bounds.Size() * (1 + 2 * boundsMargin));
}

void Rig::ListBones() {
    for (const auto& entry : bones) {
        backToFront.Add(boneList.Count());
        boneList.Add(&entry);
    }
    // A second pass, so that a bone may be listed before its parent.
    for (auto& [name, bone] : bones) {
        bone.parentIndex = bone.parent.empty() ? -1 : IndexOfBone(bone.parent);
    }

    parentsFirst = backToFront;
    // The copy above is taken while this list still holds the plain indices. Sorting it by drawing
    // order does not touch the order in which placements are computed.
    backToFront.SortBy([&](int index) { return boneList[index]->second.order; });
    parentsFirst.SortBy([&](int index) {
        int depth = 0;
        // Counts the steps up to the root, so a bone without a parent has depth 1 and sorts before
        // its children. A walk longer than the number of bones must have met one twice.
        for (int above = index; above >= 0; above = boneList[above]->second.parentIndex) {
            if (++depth > BoneCount()) {
                throw DataError(Format("the parents of the bone \"{0}\" go round in a circle", boneList[index]->first));
            }
        }
        return depth;
    });
}

int Rig::IndexOfBone(std::string_view name) const {
    const int index = boneList.IndexWhere([&](const auto* entry) { return entry->first == name; });
    if (index < 0) {
        throw DataError(Format("there is no bone \"{0}\"", name));
    }
    return index;
}

void Rig::CompleteAnimation(Animation& animation) const {
    if (animation.speed <= 0) {
        throw DataError("the speed must be above 0");
    }
    if (!animation.like.empty()) {
        const Animation* model = FindAnimation(animation.like);
        if (!model) {
            throw DataError(Format("there is no animation \"{0}\"", animation.like));
        }
        for (const auto& [name, keys] : model->bones) {
            // Only bones that the animation does not mention take the model's keys; one that it
            // does mention keeps its own keys alone, unmixed.
            animation.bones.TryAdd(name, keys);
        }
        animation.length = std::max(animation.length, model->length);
    }
    for (auto& [name, keys] : animation.bones) {
        // Found once here, so that `Apply` needs no search by name.
        keys.boneIndex = IndexOfBone(name);
        animation.length = std::max(animation.length, keys.Length());
    }
}

void Rig::Measure(const List<BonePose>& poses, std::string_view skinName) {
    for (const Picture& picture : Pictures(poses, skinName)) {
        const auto [low, high] = picture.area;
        // All four corners count, since under a rotation any of them may lie outermost.
        for (const Vector2 corner : {low, high, Vector2(low.x, high.y), Vector2(high.x, low.y)}) {
            const Vector2 point = picture.placement.Point(corner).XY();
            // The mirrored point is taken in too, so the bounds also hold for the figure flipped
            // left to right: (30, 5) brings (-30, 5) with it.
            bounds = bounds.Including(point).Including({-point.x, point.y});
        }
    }
}

} // namespace ostrel
