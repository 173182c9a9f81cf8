#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Value.h"

namespace ostrel {

class Property;
class Renderer;

/// A clip tied to one tree of objects, so that posing it looks nothing up. The values that the properties have
/// when it is made are their rest values. A track that finds no property is logged once and left out.
///
/// While the clip stands still between two samples, the second writes nothing: a crowd of figures that wiggle now
/// and then costs little in between. Whoever lets something else write the same properties calls `Unsettle`.
class ClipPlayer {
public:
    /// Plays nothing, as does a player of no clip.
    ClipPlayer() = default;
    ClipPlayer(Ref<const Clip> clip, SceneObject& root);

    /// A looping clip wraps the time, and any other holds its ends. With a `weight` below 1 the pose is mixed
    /// with the one that `BeginFade` saw.
    void Sample(float time, float weight = 1);
    /// The same where a camera may see what it poses. Out of every view it writes nothing and gives false, and the
    /// next sample writes the whole pose, so that a clip costs next to nothing there and stands where it should when
    /// it comes into view. Whoever stops sampling after a false samples once more, to leave the pose of that time.
    bool SampleInSight(float time);
    /// Calls `wake` once, in the animation stage of the first frame in which a camera may see what it poses, unless
    /// `owner` has gone by then.
    void WakeWhenSeen(const Object& owner, std::function<void()> wake);
    void BeginFade();
    void RestoreRest();
    /// Has the next sample write the whole pose.
    void Unsettle() { stillStretch = -1; }

private:
    using Numbers = std::array<float, 4>;

    struct Target {
        const ClipTrack* track; // The clip owns it.
        Weak<Object> owner;
        const Property* property;
        List<Value> stepValues;
        Value rest;
        Numbers fadeFrom{};

        void Flow(float time, float weight) const;
        void Jump(float time) const;
        /// Writes those parts of the value that the track drives.
        void Write(const Numbers& numbers) const;
    };

    static Target Tie(const ClipTrack& track, SceneObject& root);
    bool MayBeSeen();

    Ref<const Clip> clip;
    List<Target> targets;
    Weak<SceneObject> root;
    /// What is drawn of the tree, found at the first `SampleInSight`.
    std::optional<List<Weak<Renderer>>> views;
    /// That of the clip in which the last sample fell, or -1.
    int stillStretch = -1;
};

} // namespace ostrel
