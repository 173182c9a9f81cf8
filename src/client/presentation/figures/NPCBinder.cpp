/*
 * Chooses the animation, view and mirroring of a keeper from its move state, task and direction.
 * What is to be shown goes through PlayMove or PlayWork to Play, which shows one of the two
 * skeletons and builds the animation's name. Fading runs apart from this, on both skeletons at
 * once.
 */
#include "client/presentation/figures/NPCBinder.h"

#include "client/zoo/HumanTileMapItemModel.h"
#include "engine/animation/SkeletonViews.h"
#include "engine/core/Reflect.h"
#include "framework/utility/MathUtility.h"

namespace ostrel {

namespace {

constexpr int fadeSteps = 10;

// An animation is named after its action, followed by one of these.
constexpr std::string_view frontView = "_ZhengCe";
constexpr std::string_view backView = "_BeiCe";

std::string_view ActionOf(HumanMoveState state) {
    switch (state) {
    case HumanMoveState::Idle:
        return "Idle";
    case HumanMoveState::Walk:
        return "Walk";
    case HumanMoveState::Run:
        return "Run";
    }
    return {};
}

std::string_view ActionOf(HumanTaskType task) {
    switch (task) {
    case HumanTaskType::None:
    case HumanTaskType::CombineLandscape:
        return {};
    case HumanTaskType::Fix:
        return "Saving";
    case HumanTaskType::FeedOrderDoing:
        return "Work";
    case HumanTaskType::Feed:
        return "Feeding";
    // Tasks not named above, FixedDisplayZone among them, are shown as cleaning.
    default:
        return "Cleaning";
    }
}

} // namespace

OSTREL_REFLECT(NPCBinder) {
    OSTREL_FIELDS(statePath, taskPath, inworkPath, finishFoodPath, back, front);
    OSTREL_WRITE_ONLY(NpcState, NpcTask, NpcInWork, TriggerEvent);
}

void NPCBinder::CreateBinding() {
    mIsFront = true;
    Bind(statePath, "NpcState");
    Bind(taskPath, "NpcTask");
    Bind(inworkPath, "NpcInWork");
    Bind(finishFoodPath, "TriggerEvent");
}

void NPCBinder::SetNpcState(HumanMoveState value) {
    if (std::exchange(mMoveState, value) != value) {
        PlayMove();
    }
}

void NPCBinder::SetNpcInWork(bool value) {
    // PlayWork reads the task that SetNpcTask has stored without playing anything, so the task has
    // to be in place before this turns true.
    mInWork = value;
    PlayCurrent();
}

void NPCBinder::SetTriggerEvent(Value) {
    if (mInWork && mHumanTaskType == HumanTaskType::FeedOrderDoing) {
        PlayMove();
    }
}

void NPCBinder::SetDirection(Vector2 direction) {
    const bool downward = direction.y < 0;
    // A direction of (1, -1) shows the front mirrored, facing down to the right, and (-1, 1) shows
    // the back mirrored, facing up to the left. A y of 0 counts as upward.
    Mirror(downward ? direction.x >= 0 : direction.x <= 0);
    if (std::exchange(mIsFront, downward) != downward) {
        PlayCurrent();
    }
}

void NPCBinder::PlayCurrent() {
    mInWork ? PlayWork() : PlayMove();
}

void NPCBinder::PlayMove() {
    Play(ActionOf(mMoveState));
}

void NPCBinder::PlayWork() {
    if (mHumanTaskType == HumanTaskType::FixedDisplayZone) {
        Mirror(false);
    } else if (mHumanTaskType == HumanTaskType::FeedOrderDoing || mHumanTaskType == HumanTaskType::Feed) {
        // This outlasts the work: the back stays in view until SetDirection picks the front.
        mIsFront = false;
        Mirror(true);
    }
    Play(ActionOf(mHumanTaskType));
}

void NPCBinder::Play(std::string_view action) const {
    // The views are switched even for an empty action. Walking, seen from the front, plays
    // "Walk_ZhengCe".
    front->Node().SetActive(mIsFront);
    back->Node().SetActive(!mIsFront);
    SkeletonRenderer& view = mIsFront ? *front : *back;
    if (!action.empty() && view.GetRig()) {
        view.ClearTracks();
        view.Play(Format("{0}{1}", action, mIsFront ? frontView : backView));
    }
}

void NPCBinder::Mirror(bool mirrored) const {
    Node().SetLocalScale(mirrored ? MathUtility::MirroredScale : MathUtility::One2);
}

void NPCBinder::SetAlpha(float endValue, float duration) {
    // Two fades at once would both add their steps to the same alpha.
    mAlphaRoutine.Stop();
    mAlphaRoutine = StartRoutine(Fade(endValue, duration));
}

Routine NPCBinder::Fade(float endValue, float duration) {
    // Going from 1 to 0 in 0.5 seconds takes steps of -0.1, 0.05 seconds apart. The two views get
    // steps of their own, as they may start from different alphas.
    const float frontStep = (endValue - front->Alpha()) / fadeSteps;
    const float backStep = (endValue - back->Alpha()) / fadeSteps;
    for (int step = 0; step < fadeSteps; ++step) {
        front->SetAlpha(front->Alpha() + frontStep);
        back->SetAlpha(back->Alpha() + backStep);
        co_await Seconds(duration / fadeSteps);
    }
    // Removes the rounding error that the repeated additions can leave.
    front->SetAlpha(endValue);
    back->SetAlpha(endValue);
}

} // namespace ostrel
