#pragma once

#include "engine/animation/Rig.h"
#include "engine/core/Math.h"

namespace ostrel {

class DrawList;

/// One figure of a rig: what `SkeletonRenderer` and `SkeletonImage` share. Its animations run on the clock and are
/// only worked out when it is drawn, so one that is out of view costs nothing.
class Skeleton {
public:
    /// How long one animation takes to give way to the next.
    static constexpr float BlendSeconds = 0.12f;

    virtual ~Skeleton() = default;

    const Ref<Rig>& GetRig() const { return rig; }
    /// Starts afresh in the default skin, looping the named animation if there is one.
    void SetRig(Ref<Rig> value, std::string_view startingAnimation = {});

    const std::string& Skin() const { return skin; }
    /// Empty stands for the default. An unknown name is an error and changes nothing.
    void SetSkin(std::string value);
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }

    /// From its beginning, in place of what the track played. The poses of several tracks add up, and an animation
    /// that does not loop holds its last. An unknown name is an error and changes nothing.
    void Play(std::string_view name, bool looping = true, int track = 0);
    void ClearTracks();
    /// Empty when the track is clear.
    std::string AnimationName(int track = 0) const { return tracks.HasIndex(track) ? tracks[track].current.name : ""; }
    /// In seconds; 0 for an unknown name or without a rig.
    float AnimationLength(std::string_view name) const { return rig ? rig->AnimationLength(name) : 0; }

    /// The sprites as they stand now, before flip and alpha.
    List<Rig::Picture> Pictures() const;

protected:
    template <class Builder>
    static void DescribeSkeleton(Builder& type) {
        using Self = Skeleton;
        OSTREL_FIELDS(rig, skin, animation, loop, alpha, flipX, realTime);
        OSTREL_READ_WRITE(Skin, Alpha, FlipX);
    }

    /// Plays the animation that the file named, unless code has chosen one already.
    void StartAsAuthored();
    /// `placement` leads from the rig's pixels to the world.
    void DrawFigure(DrawList& list, const Affine& placement, Color tint = Color::White()) const;
    virtual void OnRigChanged() {}

private:
    struct Playing {
        std::string name;
        bool looping = false;
        double startTime = -INFINITY;
        /// Of the rig, found by the name when it was played. The rig holds it for as long as the track does.
        const Rig::Animation* animation = nullptr;
    };

    struct Track {
        Playing current;
        Playing fading;
    };

    double Now() const;
    void Replace(Track& track, std::string_view name, bool looping) const;
    void Apply(const Playing& playing, float weight, List<BonePose>& poses) const;
    /// Poses it as it stands now. It needs a rig.
    const Rig::Posed& Pose() const;

    Ref<Rig> rig;
    std::string skin{Rig::DefaultSkin};
    std::string animation;
    bool loop = true;
    float alpha = 1;
    bool flipX = false;
    /// Keeps moving while the time scale is 0.
    bool realTime = false;

    List<Track> tracks;
    /// Kept from one drawing to the next.
    mutable Rig::Posed posed;
    /// The rig's index of `skin`, once it is looked up.
    mutable std::optional<int> skinIndex;
};

} // namespace ostrel
