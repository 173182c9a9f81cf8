#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class Animator;
class LayoutRect;

/// Sweeps the map's camera along the visitors' way in when a ferry is let in. A touch cuts it short, though not in its
/// first moments, so that the tap that let the visitors in does not.
class VisitCameraAnimController final : public Component, public SceneSingleton<VisitCameraAnimController> {
    OSTREL_OBJECT(VisitCameraAnimController, Component)
public:
    static constexpr float UntouchableSeconds = 0.3f;

    /// From the beginning, also while it plays.
    void Play();
    /// The camera stays where the sweep has left it.
    void Stop();
    bool IsPlaying() const { return playing.IsRunning(); }

private:
    Routine PlayRoutine();
    Routine WatchInput(int play);

    Weak<Animator> animator;
    std::string animName;
    float length = 0;
    RoutineHandle playing;
    /// Counts the plays, so that the watch of one that was restarted leaves the new one alone.
    int plays = 0;
};

/// Keeps an element of the interface over a thing on the map. The interface's canvas covers the screen, so the
/// element's parent turns the point of the screen into its own.
class TileMapPosScreenFollow final : public Component {
    OSTREL_OBJECT(TileMapPosScreenFollow, Component)
public:
    Weak<SceneObject> followTransform;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Weak<LayoutRect> target;
    Weak<LayoutRect> parent;
};

} // namespace ostrel
