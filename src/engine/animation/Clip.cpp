/*
 * Reads the tracks of a clip and works out when its whole pose stands still. Each member's name is
 * parsed as an address and its keys become either a curve or steps; FindStillStretches then goes
 * over all tracks together. ClipPlayer leaves out its writes while time stays within one stretch,
 * so no stretch may reach across a change in any track. Sampling is done by a ClipPlayer, which
 * Clip::Sample makes for a single use.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

std::optional<int> AxisNamed(std::string_view name) {
    for (const std::string_view axes : {"xyz", "rgba"}) {
        // The size is tested because find would also match "xy" or an empty name. Both sets count
        // from 0, so "y" and "g" give 1 and "a" gives 3.
        if (name.size() == 1 && axes.find(name) != axes.npos) {
            return static_cast<int>(axes.find(name));
        }
    }
    return std::nullopt;
}

// "Door:Light.Color.g+" gives the path "Door", the component "Light", the property "Color", axis 1
// and a relative track. The path is cut off first, so dots within it do not count as separators.
// An address of only "x" is refused, since the letter is taken as the axis and no property
// remains.
ClipTrack ParseAddress(std::string_view address) {
    ClipTrack track{.address = std::string(address), .path = "."};
    if (const size_t colon = address.find(':'); colon != address.npos) {
        track.path = address.substr(0, colon);
        address.remove_prefix(colon + 1);
    }
    track.relative = address.ends_with('+');
    address.remove_suffix(track.relative ? 1 : 0);

    List<std::string> names = Split(address, ".");
    track.axis = AxisNamed(names.Last());
    if (track.axis) {
        names.TakeLast();
    }
    if (names.IsEmpty() || names.Count() > 2) {
        throw DataError("expected [child path:][Component.]Property[.axis][+]");
    }
    track.property = names.TakeLast();
    track.component = names.IsEmpty() ? "" : names.First();
    return track;
}

bool Jumps(const WrittenKey& key) {
    const Json& value = *key.value;
    return value.GetKind() == Json::Kind::Bool || (value.IsText() && !value.AsText().starts_with('#'));
}

ClipTrack ReadTrack(const Json& json, ReadContext& context) {
    ClipTrack track = ParseAddress(json.Name());
    const List<WrittenKey> keys = ReadKeys(json);
    if (keys.IsEmpty()) {
        throw DataError("a track needs a key");
    }
    // A single flag, or text that does not start with "#", turns the whole track into steps, as
    // there is nothing to blend between such keys.
    if (!keys.Any(Jumps)) {
        track.curve.ReadFrom(json, context);
        return track;
    }
    for (const WrittenKey& key : keys) {
        track.steps.Add({key.time, *key.value});
    }
    return track;
}

/// Whether a track keeps one value from this time until the next of its keys.
bool HoldsAfter(const ClipTrack& track, float time) {
    if (!track.steps.IsEmpty() || track.curve.Width() == 0) {
        return true; // Steps change the value only at their own times.
    }
    const List<Curve::Key>& times = track.curve.Part(0).Keys();
    // The first key after this time. It is 0 before the first key and -1 after the last, where the
    // value stands either way.
    const int next = times.IndexWhere([&](const Curve::Key& key) { return key.time > time; });
    if (next <= 0) {
        return true;
    }
    // The index found in part 0 is used for every part, which relies on all parts having their
    // keys at the same times.
    for (int part = 0; part < track.curve.Width(); ++part) {
        const List<Curve::Key>& keys = track.curve.Part(part).Keys();
        if (keys[next - 1].value != keys[next].value) {
            return false;
        }
    }
    return true;
}

/// Whether a track's value may jump at this time: a step, or two keys at once.
bool MayJumpAt(const ClipTrack& track, float time) {
    if (!track.steps.IsEmpty()) {
        // Comparing exactly is enough, as the times asked about are copied from these same keys.
        return track.steps.Any([&](const ClipTrack::Step& step) { return step.time == time; });
    }
    int keysThen = 0;
    for (const Curve::Key& key : track.curve.Width() == 0 ? List<Curve::Key>() : track.curve.Part(0).Keys()) {
        keysThen += key.time == time ? 1 : 0;
    }
    return keysThen > 1;
}

} // namespace

OSTREL_REFLECT(Clip) {
    OSTREL_FIELDS(tracks, length, loop);
}

void Clip::Sample(SceneObject& root, float time) const {
    ClipPlayer(this, root).Sample(time);
}

int Clip::StillStretchAt(float time) const {
    // The end does not belong to a stretch, so where two meet, the shared time falls in the later
    // one, which has the value after the jump.
    return tracks.still.IndexWhere([&](const Stretch& stretch) { return stretch.start <= time && time < stretch.end; });
}

float Clip::StillUntil(float time) const {
    const int stretch = StillStretchAt(time);
    return stretch < 0 ? time : std::min(tracks.still[stretch].end, Length());
}

void Clip::TrackList::ReadFrom(const Json& json, ReadContext& context) {
    *this = {};
    for (const Json& member : json.AsObject()) {
        try {
            items.Add(ReadTrack(member, context));
        } catch (const DataError& error) {
            throw error.Within(member.Name());
        }
        const ClipTrack& track = items.Last();
        // Takes the last step as the latest, so steps have to be in order of time. ClipPlayer's
        // Jump relies on this too.
        length = std::max(length, track.steps.IsEmpty() ? track.curve.Length() : track.steps.Last().time);
    }
    FindStillStretches();
}

// Walks through all key times in order, closing a stretch where a track jumps or starts to move
// and opening one where all hold. A curve with the values 0, 5 and 5 at 0, 1 and 3 seconds stands
// still up to 0 and again from 1 on. If another track had a step at 2, the second stretch would be
// split there.
void Clip::TrackList::FindStillStretches() {
    List<float> times;
    for (const ClipTrack& track : items) {
        for (const ClipTrack::Step& step : track.steps) {
            times.Add(step.time);
        }
        for (const Curve::Key& key : track.curve.Width() == 0 ? List<Curve::Key>() : track.curve.Part(0).Keys()) {
            times.Add(key.time);
        }
    }
    times.SortBy([](float time) { return time; });
    // Between two of these times every track either stands or moves, and before the first all stand.
    constexpr float always = std::numeric_limits<float>::infinity();
    std::optional<float> start = -always;
    still.Clear();
    for (int i = 0; i < times.Count(); ++i) {
        const float time = times[i];
        // Keys of several tracks often share a time. A second visit could close the stretch just
        // opened there, leaving one without length.
        if (i > 0 && time == times[i - 1]) {
            continue;
        }
        const bool jumps = items.Any([&](const ClipTrack& track) { return MayJumpAt(track, time); });
        const bool holds = items.All([&](const ClipTrack& track) { return HoldsAfter(track, time); });
        if (start && (jumps || !holds)) {
            still.Add({*start, time});
            start.reset();
        }
        if (holds && !start) {
            start = time;
        }
    }
    // After the last key nothing changes, so the open stretch has no end. Without any keys it
    // covers all time.
    if (start) {
        still.Add({*start, always});
    }
}

void Clip::TrackList::WriteTo(DataWriter& writer) const {
    writer.BeginObject();
    for (const ClipTrack& track : items) {
        // The address is written as it was read, not put together again from its parts.
        writer.Key(track.address);
        if (track.steps.IsEmpty()) {
            track.curve.WriteTo(writer);
            continue;
        }
        writer.BeginArray();
        for (const ClipTrack::Step& step : track.steps) {
            WriteData(List<Json>{Json::OfReal(step.time), step.value}, writer);
        }
        writer.EndArray();
    }
    writer.EndObject();
}

} // namespace ostrel
