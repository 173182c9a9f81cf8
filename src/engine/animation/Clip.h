#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Json.h"
#include "engine/io/Asset.h"

namespace ostrel {

class SceneObject;

/// The changes of one property. Its address is `[child path:][Component.]Property[.axis][+]`.
struct ClipTrack {
    struct Step {
        float time;
        Json value;
    };

    std::string address;
    std::string path;
    /// Empty for the object itself or the first of its components that has the property.
    std::string component;
    std::string property;
    /// The first part of a vector or colour that is driven.
    std::optional<int> axis;
    /// Whether its values are added to the one that the property had at first.
    bool relative = false;

    /// One of these two is filled: numbers and colours flow, while flags, texts and assets jump.
    VectorCurve curve;
    List<Step> steps;
};

/// An animation of any properties of an object, its components and those below it. See docs/animation.md.
class Clip final : public Asset {
    OSTREL_OBJECT(Clip, Asset)
public:
    /// In seconds: as given, else up to the last key.
    float Length() const { return length.value_or(tracks.length); }
    bool IsLooping() const { return loop; }
    const List<ClipTrack>& Tracks() const { return tracks.items; }

    /// Poses a tree once. For every frame, and for relative tracks, keep a `ClipPlayer`.
    void Sample(SceneObject& root, float time) const;

    /// Which of the stretches of time over which the pose stands still holds this time, or -1 while it moves. Two
    /// times in the same stretch give the same pose.
    int StillStretchAt(float time) const;
    /// Up to when the pose stands as it does at this time, as far as the clip's end; the time itself while it moves.
    float StillUntil(float time) const;

private:
    /// From its start up to its end.
    struct Stretch {
        float start;
        float end;
    };

    struct TrackList {
        void ReadFrom(const Json& json, ReadContext& context);
        void WriteTo(DataWriter& writer) const;
        void FindStillStretches();

        List<ClipTrack> items;
        float length = 0;
        /// In order of time.
        List<Stretch> still;
    };

    TrackList tracks;
    std::optional<float> length;
    bool loop = false;
};

} // namespace ostrel
