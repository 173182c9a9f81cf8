#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// Plays the clips of a graph of states on its object, and moves between them as its parameters say.
///
/// Each time its object becomes active it starts afresh: entry state, default parameters, rest pose. Disabling the
/// component only halts it. A clip that has played through leaves its last pose; one that is cut short is undone.
/// While nothing moves it costs nothing.
class Animator final : public Component, public Animated {
    OSTREL_OBJECT(Animator, Component)
public:
    const Ref<AnimatorGraph>& Graph() const { return graph; }
    void SetGraph(Ref<AnimatorGraph> value);
    /// Whether it has a graph and its object is active. What is set before that is lost.
    bool IsInitialized() const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name);

    /// Starts a state from its beginning; the pose follows at the next advance. An unknown name is an error.
    void Play(std::string_view stateName);
    bool HasState(std::string_view stateName) const { return graph && graph->states.Contains(stateName); }
    /// Takes the transitions that are due and poses the object, also while the component is disabled.
    void Advance(float seconds);

    /// During a fade these describe the state that is taking over. They are empty without a graph.
    std::string StateName();
    std::string StateTag();
    /// Seconds into the state's clip, counting on through loops.
    float StateTime();
    bool IsInTransition();

private:
    using State = AnimatorGraph::State;
    using Transition = AnimatorGraph::Transition;

    void OnEnable() override;
    bool Animate(float scaledSeconds, float realSeconds) override;

    /// Starts afresh if the object has become active since the last call; false without a graph.
    bool Prepare();
    void Restart();
    const State& Current() const { return graph->states.At(current); }
    bool HasPlayedThrough() const { return time >= Current().Length(); }
    bool IsDue(const Transition& transition) const;
    bool MoveOn();
    void Enter(const std::string& stateName, float fadeSeconds);
    ClipPlayer& PlayerOf(const std::string& stateName);
    void Pose();

    Ref<AnimatorGraph> graph;
    float speed = 1;
    /// Keeps moving while the time scale is 0.
    bool realTime = false;

    AnimatorParameters parameters;
    OrderedSet<std::string> triggers;
    Dictionary<std::string, ClipPlayer> players;
    OrderedSet<std::string> posedStates;
    std::string current;
    float time = 0;
    float fadeLength = 0;
    float fadeTime = 0;
    std::optional<int> activation;
    bool settled = false;
};

} // namespace ostrel
