/*
 * Turns the clock into a drawn figure. Playing an animation only notes its name, its start time
 * and where it lies in the rig; the pose is worked out from these when pictures are wanted. Every
 * track mixes its current animation with the one that it replaced, and all tracks add to the same
 * pose buffer, which the rig then turns into pictures.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Application.h"
#include "engine/render/DrawList.h"

namespace ostrel {

void Skeleton::SetRig(Ref<Rig> value, std::string_view startingAnimation) {
    rig = std::move(value);
    skin = Rig::DefaultSkin;
    skinIndex.reset();
    animation = startingAnimation;
    loop = true;
    // The tracks point into the former rig's animations, and StartAsAuthored does nothing unless
    // they are empty.
    tracks.Clear();
    StartAsAuthored();
    OnRigChanged();
}

void Skeleton::SetSkin(std::string value) {
    if (value.empty()) {
        value = Rig::DefaultSkin;
    }
    // Without a rig any name is taken, though SetRig goes back to the default skin.
    if (rig && !rig->HasSkin(value)) {
        return Log::Error("{0} has no skin \"{1}\"", rig, value);
    }
    skin = std::move(value);
    skinIndex.reset();
}

void Skeleton::Play(std::string_view name, bool looping, int track) {
    if (!rig) {
        return;
    }
    if (!rig->FindAnimation(name)) {
        return Log::Error("{0} has no animation \"{1}\"", rig, name);
    }
    while (tracks.Count() <= track) {
        tracks.Add({});
    }
    Replace(tracks[track], name, looping);
}

// The tracks stay in the list with nothing current, so that what they played fades out. As the
// list is then not empty, StartAsAuthored will not start the authored animation again.
void Skeleton::ClearTracks() {
    for (Track& track : tracks) {
        Replace(track, {}, false);
    }
}

void Skeleton::StartAsAuthored() {
    if (tracks.IsEmpty() && !animation.empty()) {
        Play(animation, loop);
    }
}

double Skeleton::Now() const {
    return realTime ? App().Time().Unscaled() : App().Time().Scaled();
}

void Skeleton::Replace(Track& track, std::string_view name, bool looping) const {
    // What began in this very frame was never seen, so the blend still starts from what was before it.
    if (track.current.startTime != Now()) {
        track.fading = std::move(track.current);
    }
    track.current = {std::string(name), looping, Now(), rig ? rig->FindAnimation(name) : nullptr};
}

void Skeleton::Apply(const Playing& playing, float weight, List<BonePose>& poses) const {
    const Rig::Animation* played = weight > 0 ? playing.animation : nullptr;
    if (played) {
        const double seconds = Now() - playing.startTime;
        // A looping animation of 1 second is sampled at 0.5 when 2.5 seconds have passed. One
        // without length must not wrap, since fmod by 0 gives NaN.
        const bool wraps = playing.looping && played->Length() > 0;
        played->Apply(static_cast<float>(wraps ? std::fmod(seconds, played->Length()) : seconds), weight, poses);
    }
}

List<Rig::Picture> Skeleton::Pictures() const {
    return rig ? Pose().pictures : List<Rig::Picture>();
}

const Rig::Posed& Skeleton::Pose() const {
    List<BonePose>& poses = posed.poses;
    poses.Clear();
    for (int bone = 0; bone < rig->BoneCount(); ++bone) {
        poses.Add({});
    }
    for (const Track& track : tracks) {
        const auto age = static_cast<float>(Now() - track.current.startTime);
        // 0.03 seconds into a blend of 0.12, the new animation weighs 0.25 and the old one 0.75.
        // With nothing to fade from, the new one counts in full at once.
        const float weight = track.fading.name.empty() ? 1 : Clamp01(age / BlendSeconds);
        Apply(track.fading, 1 - weight, poses);
        Apply(track.current, weight, poses);
    }
    if (!skinIndex) {
        skinIndex = rig->SkinIndex(skin);
    }
    rig->Pose(posed, *skinIndex);
    return posed;
}

void Skeleton::DrawFigure(DrawList& list, const Affine& placement, Color tint) const {
    tint.a *= Clamp01(alpha);
    if (tint.a <= 0 || !rig) {
        return;
    }
    const Affine facing = placement * Affine::Of({}, 0, {flipX ? -1.0f : 1.0f, 1});
    for (const Rig::Picture& picture : Pose().pictures) {
        list.SetTransform(facing * picture.placement);
        list.AddSprite(*picture.sprite, picture.area, picture.color * tint);
    }
}

} // namespace ostrel
