#include "engine/animation/Clip.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

std::optional<int> AxisNamed(std::string_view name) {
    for (const std::string_view axes : {"xyz", "rgba"}) {
        if (name.size() == 1 && axes.find(name) != axes.npos) {
            return static_cast<int>(axes.find(name));
        }
    }
    return std::nullopt;
}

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
    if (!keys.Any(Jumps)) {
        track.curve.ReadFrom(json, context);
        return track;
    }
    for (const WrittenKey& key : keys) {
        track.steps.Add({key.time, *key.value});
    }
    return track;
}

} // namespace

OSTREL_REFLECT(Clip) {
    OSTREL_FIELDS(tracks, length, loop);
}

void Clip::Sample(SceneObject& root, float time) const {
    ClipPlayer(this, root).Sample(time);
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
        length = std::max(length, track.steps.IsEmpty() ? track.curve.Length() : track.steps.Last().time);
    }
}

void Clip::TrackList::WriteTo(DataWriter& writer) const {
    writer.BeginObject();
    for (const ClipTrack& track : items) {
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
