/*
 * Moves through the states of a graph and poses the object with the clip of the current one. The
 * animation stage calls Animate, which hands the seconds to Advance; that adds them up, takes due
 * transitions through MoveOn and Enter, and then samples the clip in Pose. Calls that read or
 * change parameters or the state go through Prepare first, as it restarts everything after a new
 * activation. Once settled is true the frame calls end, so a change that could lead to another
 * pose has to be followed by Wake.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

namespace {

/// States that pass one another on without end are left to the next frame.
constexpr int mostMovesInAStep = 8;

} // namespace

OSTREL_REFLECT(Animator) {
    OSTREL_FIELDS(graph, speed, realTime);
    OSTREL_READ_WRITE(Speed);
    OSTREL_READ_ONLY(StateName);
}

void Animator::SetGraph(Ref<AnimatorGraph> value) {
    // The players are tied to the clips of the old graph and go with it. The emptied activation
    // differs from any count, so the next Prepare restarts even if the object stayed active.
    graph = std::move(value);
    activation.reset();
    players.Clear();
    posedStates.Clear();
    Wake();
}

bool Animator::IsInitialized() const {
    return graph && Node().IsActiveInHierarchy();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Prepare()) {
        parameters.Set(name, value);
        Wake();
    }
}

void Animator::SetTrigger(std::string_view name) {
    SetFloat(name, 1);
    // Remembered by name, so that MoveOn knows which parameters to remove once a transition has
    // tested them.
    triggers.Add(name);
}

float Animator::GetFloat(std::string_view name) {
    return Prepare() ? parameters.Get(name) : 0;
}

void Animator::Play(std::string_view stateName) {
    if (!Prepare() || !HasState(stateName)) {
        return Log::ErrorAt(this, "There is no animator state \"{0}\"", stateName);
    }
    Enter(std::string(stateName), 0);
    Wake();
}

std::string Animator::StateName() {
    return Prepare() ? current : "";
}

std::string Animator::StateTag() {
    return Prepare() ? Current().tag : "";
}

float Animator::StateTime() {
    return Prepare() ? time : 0;
}

bool Animator::IsInTransition() {
    return Prepare() && fadeTime < fadeLength;
}

void Animator::OnEnable() {
    Wake();
}

bool Animator::Animate(float scaledSeconds, float realSeconds) {
    if (!IsRunning() || !graph) {
        return false;
    }
    Advance(realTime ? realSeconds : scaledSeconds);
    return !settled;
}

void Animator::Advance(float seconds) {
    if (!Prepare()) {
        return;
    }
    // A state's own speed scales its clip but not the fade: at speed 2 and state speed 0.5, a step
    // of 0.1 seconds adds 0.1 to time and 0.2 to fadeTime.
    time += seconds * speed * Current().speed;
    fadeTime += seconds * speed;
    int moves = 0;
    while (moves < mostMovesInAStep && MoveOn()) {
        ++moves;
    }
    if (!settled) {
        Pose();
    }
    // With all moves used up another may be due already, so the animator must stay awake for the
    // next frame even if the pose is final.
    settled = settled && moves < mostMovesInAStep;
}

bool Animator::Prepare() {
    if (graph && activation != Node().ActivationCount()) {
        activation = Node().ActivationCount();
        Restart();
    }
    return static_cast<bool>(graph);
}

void Animator::Restart() {
    parameters.Clear();
    for (const auto& [name, value] : graph->defaults) {
        parameters.Set(name, value.GetKind() == Json::Kind::Bool ? value.AsBool() : static_cast<float>(value.AsReal()));
    }
    // There is a first state, as AnimatorGraph::Check refuses a graph without any.
    current = graph->states.begin()->first;
    time = fadeLength = fadeTime = 0;
    settled = false;
    for (const std::string& stateName : std::exchange(posedStates, {})) {
        PlayerOf(stateName).RestoreRest();
    }
}

bool Animator::IsDue(const Transition& transition) const {
    const List<AnimatorCondition::Test>& tests = transition.when.Tests();
    const auto isTrigger = [&](const AnimatorCondition::Test& test) { return triggers.Contains(test.parameter); };
    // Without `from`, the target state itself is left out, or a flag that stays true would restart
    // it at every check. A trigger may do so because MoveOn removes it when the transition is
    // taken.
    const bool leadsFromHere =
        transition.from.empty() ? transition.to != current || tests.Any(isTrigger) : transition.from == current;
    const bool waitsForEnd = transition.atEnd || tests.IsEmpty();
    return leadsFromHere && (!waitsForEnd || HasPlayedThrough()) && transition.when.Holds(parameters);
}

bool Animator::MoveOn() {
    // The first due transition in the order of the graph wins, and `next` is followed only if none
    // is due. A state without a clip has length 0, so it passes on within the same step.
    for (const Transition& transition : graph->transitions) {
        if (!IsDue(transition)) {
            continue;
        }
        for (const AnimatorCondition::Test& test : transition.when.Tests()) {
            if (triggers.Contains(test.parameter)) {
                parameters.Remove(test.parameter);
            }
        }
        Enter(transition.to, transition.fade);
        return true;
    }
    const bool follows = !Current().next.empty() && HasPlayedThrough();
    if (follows) {
        Enter(Current().next, 0);
    }
    return follows;
}

void Animator::Enter(const std::string& stateName, float fadeSeconds) {
    // Both lines read the state being left and its time, so they must come before those are
    // replaced below.
    const Ref<Clip> leaving = Current().clip;
    const bool isCutShort = leaving && (leaving->IsLooping() || !HasPlayedThrough());
    // A clip that is left at its end may not have been sampled there yet. Its last pose is written
    // now, which is also where a fade then starts.
    if (!isCutShort && !settled) {
        Pose();
    }
    // Must come before the rest pose is restored, so that the fade starts from the pose on show.
    if (fadeSeconds > 0) {
        PlayerOf(stateName).BeginFade();
    }
    if (isCutShort && posedStates.Contains(current) && stateName != current) {
        PlayerOf(current).RestoreRest();
    }
    // Its properties may have been written by another state since it last posed.
    if (ClipPlayer* entered = players.Find(stateName)) {
        entered->Unsettle();
    }
    current = stateName;
    time = fadeTime = 0;
    fadeLength = fadeSeconds;
    settled = false;
}

ClipPlayer& Animator::PlayerOf(const std::string& stateName) {
    // All are tied together, before any has moved anything, so that they agree on the rest pose.
    if (players.IsEmpty()) {
        for (const auto& [name, state] : graph->states) {
            players.Add(name, ClipPlayer(state.clip, Node()));
        }
    }
    return players.At(stateName);
}

void Animator::Pose() {
    const Ref<Clip> clip = Current().clip;
    const bool isFading = fadeTime < fadeLength;
    // Only a pose that nothing will change by itself is settled. During a fade the weight still
    // grows: 0.05 seconds into a fade of 0.2 it is 0.25.
    settled = !isFading && HasPlayedThrough() && !(clip && clip->IsLooping());
    if (clip) {
        posedStates.Add(current);
        PlayerOf(current).Sample(time, isFading ? fadeTime / fadeLength : 1);
    }
}

} // namespace ostrel
