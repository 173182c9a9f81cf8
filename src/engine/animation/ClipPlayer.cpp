/*
 * Plays a clip on a tree of objects by getting and setting their properties through reflection.
 * The constructor ties each track to an owner and a property and keeps the value found there as
 * the rest value, which relative tracks add to and RestoreRest writes back. Sample then uses Flow
 * for curves and Jump for steps, but does nothing while time stays within one still stretch. After
 * something else has written the same properties, Unsettle is needed, or Sample may take the pose
 * as already written.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/reflection/Type.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

using Numbers = std::array<float, 4>;

/// How many numbers a value of this kind has; 0 for one that cannot flow.
int WidthOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Double:
        return 1;
    case ValueKind::Vector2:
        return 2;
    case ValueKind::Vector3:
        return 3;
    case ValueKind::Color:
        return 4;
    default:
        return 0;
    }
}

Numbers ToNumbers(const Value& value) {
    if (value.Kind() == ValueKind::Color) {
        const auto color = value.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    if (WidthOf(value.Kind()) > 1) {
        const auto vector = value.As<Vector3>();
        return {vector.x, vector.y, vector.z};
    }
    // The numbers left over are 0, so two values of the same kind can be compared as whole arrays.
    return {value.As<float>()};
}

Value FromNumbers(const Numbers& numbers, ValueKind kind) {
    switch (kind) {
    case ValueKind::Vector2:
        return Vector2(numbers[0], numbers[1]);
    case ValueKind::Vector3:
        return Vector3(numbers[0], numbers[1], numbers[2]);
    case ValueKind::Color:
        return Color(numbers[0], numbers[1], numbers[2], numbers[3]);
    default:
        return numbers[0];
    }
}

/// How many numbers of a value the track drives. A single one stands for both parts of a flat vector.
int DrivenWidth(const ClipTrack& track, ValueKind kind) {
    return kind == ValueKind::Vector2 && !track.axis ? std::max(track.curve.Width(), 2) : track.curve.Width();
}

Value StepValue(const Json& json, const DeclaredType& type) {
    if (!json.IsText()) {
        return Value(json.AsBool()).ConvertTo(type);
    }
    if (type.objectType) {
        // Assets are fetched while the track is tied, so one that cannot be had shows up before
        // the clip plays and not at the time of its step.
        return json.AsText().empty() ? Value() : Resources::Instance().Require(json.AsText(), type.objectType());
    }
    return Value(json.AsText()).ConvertTo(type);
}

Ref<Object> FindOwner(const ClipTrack& track, SceneObject& root) {
    const Ref<SceneObject> node = root.FindChild(track.path);
    if (!node) {
        throw DataError("there is no such object");
    }
    if (track.component.empty() && node->GetType().FindProperty(track.property)) {
        return node;
    }
    const Type* named = Type::Find(track.component);
    // The first match wins, and a component also matches by a type it derives from. A type name
    // that is unknown matches nothing and ends in the error below.
    for (const Ref<Component>& component : node->Components()) {
        const Type& type = component->GetType();
        if ((track.component.empty() || (named && type.IsA(*named))) && type.FindProperty(track.property)) {
            return component;
        }
    }
    throw DataError("there is no such property");
}

} // namespace

ClipPlayer::ClipPlayer(Ref<const Clip> played, SceneObject& tree) : clip(std::move(played)), root(&tree) {
    if (!clip) {
        return;
    }
    for (const ClipTrack& track : clip->Tracks()) {
        try {
            targets.Add(Tie(track, tree));
        } catch (const Exception& error) {
            // Only this track is left out; the others still play.
            Log::ErrorAt(&tree, "The track \"{0}\" of {1} cannot play: {2}", track.address, clip, error.what());
        }
    }
}

ClipPlayer::Target ClipPlayer::Tie(const ClipTrack& track, SceneObject& root) {
    const Ref<Object> owner = FindOwner(track, root);
    const Property* property = owner->GetType().FindProperty(track.property);
    const ValueKind kind = property->type.kind;
    // The driven numbers must lie within the value: two from axis 1 of a Vector3 need 1 + 2 = 3
    // and fit, while two from axis 2 need 4 and are refused. A kind that cannot flow has width 0
    // and takes no curve.
    if (track.steps.IsEmpty() && track.axis.value_or(0) + DrivenWidth(track, kind) > WidthOf(kind)) {
        throw DataError(Format("its keys do not fit a {0}", kind));
    }

    // The rest value is read here, so a player has to be made before anything has moved the
    // property. The pointer to the track stays valid because the player holds the clip.
    Target target{&track, owner, property, {}, property->Get(*owner)};
    for (const ClipTrack::Step& step : track.steps) {
        target.stepValues.Add(StepValue(step.value, property->type));
    }
    return target;
}

void ClipPlayer::Sample(float time, float weight) {
    if (!clip) {
        return;
    }
    if (clip->IsLooping() && clip->Length() > 0) {
        // Brings time into the clip, also from below 0: with a length of 2, 5 becomes 1 and -0.5
        // becomes 1.5.
        time -= std::floor(time / clip->Length()) * clip->Length();
    }
    // During a fade the pose changes with the weight even where the clip stands still, so nothing
    // may be skipped. The -1 kept from it also makes the first sample at full weight write.
    const int stretch = weight < 1 ? -1 : clip->StillStretchAt(time);
    if (stretch >= 0 && std::exchange(stillStretch, stretch) == stretch) {
        return;
    }
    stillStretch = stretch;
    for (const Target& target : targets) {
        if (target.owner) {
            target.stepValues.IsEmpty() ? target.Flow(time, weight) : target.Jump(time);
        }
    }
}

bool ClipPlayer::SampleInSight(float time) {
    if (!MayBeSeen()) {
        Unsettle();
        return false;
    }
    Sample(time);
    return true;
}

bool ClipPlayer::MayBeSeen() {
    if (!root || !clip) {
        return true;
    }
    // Collected once, at the first question, so renderers added to the tree later are not
    // considered. Inactive ones are included as they may become active.
    if (!views) {
        views.emplace();
        for (const Ref<Renderer>& renderer : root->FindAllInChildren<Renderer>(Inactive::Include)) {
            views->Add(renderer);
        }
    }
    // What draws nothing of its own, such as the interface, is always posed.
    if (views->IsEmpty()) {
        return true;
    }
    RenderQueue& queue = RenderQueue::Instance();
    // A renderer that no longer exists counts as seen, so in doubt the pose is written.
    return views->Any([&](const Weak<Renderer>& renderer) { return !renderer || queue.MayBeSeen(*renderer); });
}

void ClipPlayer::WakeWhenSeen(const Object& owner, std::function<void()> wake) {
    if (MayBeSeen()) {
        return wake();
    }
    // The views are filled by now, as MayBeSeen answers false only after it has collected them.
    RenderQueue::Instance().WakeWhenSeen(*views, &owner, std::move(wake));
}

void ClipPlayer::BeginFade() {
    Unsettle();
    for (Target& target : targets) {
        // Steps have no value to fade from, since Jump takes no weight.
        if (target.owner && target.stepValues.IsEmpty()) {
            target.fadeFrom = ToNumbers(target.property->Get(*target.owner));
        }
    }
}

void ClipPlayer::RestoreRest() {
    Unsettle();
    for (const Target& target : targets) {
        if (target.owner && target.stepValues.IsEmpty()) {
            // Write puts back only the numbers that the track drives, so a track on one axis
            // leaves the others as they are. A step replaced the whole value, which is therefore
            // set whole.
            target.Write(ToNumbers(target.rest));
        } else if (target.owner) {
            target.property->Set(*target.owner, target.rest);
        }
    }
}

void ClipPlayer::Target::Flow(float time, float weight) const {
    const Numbers base = track->relative ? ToNumbers(rest) : Numbers{};
    Numbers numbers{};
    for (int i = 0; i < DrivenWidth(*track, property->type.kind); ++i) {
        const int part = track->axis.value_or(0) + i;
        // A curve with one part serves both numbers of a flat vector. With a rest value of 2, a
        // relative curve at 3 gives 5; faded in from 1 at weight 0.25, the result is 2.
        const float value = base[part] + track->curve.Part(std::min(i, track->curve.Width() - 1)).Evaluate(time);
        numbers[part] = weight < 1 ? Lerp(fadeFrom[part], value, weight) : value;
    }
    Write(numbers);
}

void ClipPlayer::Target::Jump(float time) const {
    int index = 0;
    // Finds the last step that is not later than time: with steps at 0.5, 1 and 2, a time of 1.2
    // gives the second. Before the first step its value already applies.
    while (index + 1 < track->steps.Count() && track->steps[index + 1].time <= time) {
        ++index;
    }
    if (property->Get(*owner) != stepValues[index]) {
        property->Set(*owner, stepValues[index]);
    }
}

void ClipPlayer::Target::Write(const Numbers& numbers) const {
    const Numbers present = ToNumbers(property->Get(*owner));
    // Starts from the present value and replaces only the driven numbers, so separate tracks can
    // drive x and y of one property. The setter is left alone when nothing differs.
    Numbers wanted = present;
    const int first = track->axis.value_or(0);
    std::copy_n(numbers.begin() + first, DrivenWidth(*track, property->type.kind), wanted.begin() + first);
    if (wanted != present) {
        property->Set(*owner, FromNumbers(wanted, property->type.kind));
    }
}

} // namespace ostrel
