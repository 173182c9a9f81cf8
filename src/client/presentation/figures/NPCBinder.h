#pragma once

#include "framework/binding/Binder.h"
#include "server/link/Messages.h"

namespace ostrel {

class SkeletonRenderer;
enum class HumanMoveState : int32_t;

/// Animates a keeper, who is drawn from the front while heading down the screen and otherwise from behind.
/// Unmirrored, the front faces down to the left and the back up to the right.
class NPCBinder : public Binder {
    OSTREL_OBJECT(NPCBinder, Binder)
public:
    void SetNpcState(HumanMoveState value);
    /// Shows once the work begins.
    void SetNpcTask(HumanTaskType value) { mHumanTaskType = value; }
    void SetNpcInWork(bool value);
    /// Any value ends the cooking pose.
    void SetTriggerEvent(Value);

    void SetDirection(Vector2 direction);
    /// Fades in ten steps, in place of a fade that is under way.
    void SetAlpha(float endValue, float duration);

private:
    void CreateBinding() override;

    void PlayCurrent();
    void PlayMove();
    void PlayWork();
    /// An empty action keeps the animation that is playing.
    void Play(std::string_view action) const;
    void Mirror(bool mirrored) const;
    Routine Fade(float endValue, float duration);

    std::string statePath;
    std::string taskPath;
    std::string inworkPath;
    std::string finishFoodPath;
    Weak<SkeletonRenderer> back;
    Weak<SkeletonRenderer> front;

    HumanMoveState mMoveState{};
    HumanTaskType mHumanTaskType = HumanTaskType::None;
    bool mIsFront = true;
    bool mInWork = false;
    RoutineHandle mAlphaRoutine;
};

} // namespace ostrel
