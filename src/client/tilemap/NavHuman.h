#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "gamedata/Coordinates.h"
#include "gamedata/ItemData.h"

namespace ostrel {

class ObjectTouchDown;
class SkeletonRenderer;

/// Which way a tourist faces. `Backwards` turns to the player, and waves.
OSTREL_ENUM(FigureDirection, Backwards, UpRight, DownRight, DownLeft, UpLeft);

/// A tourist's figure, which walks round the enclosures, pays at the gate and goes home again.
///
/// The tourist panel sets the wave's shared settings and makes one walker for each tourist. Each waits for its turn,
/// shows up at the pier, goes from one spot by an enclosure to another, and after the visit walks back and removes
/// itself. The last to leave ends the wave.
class NavHuman final : public Component {
    OSTREL_OBJECT(NavHuman, Component)
public:
    static constexpr float TOUCH_INTERVAL = 5;

    /// What all the walkers of a wave share.
    struct Wave {
        float visitTotalTime = 0;
        int totalGold = 0;
        Range touristInterval;
        /// Once, when the first walker turns back.
        Action onTouristBack;
        /// Once, when the last has left.
        Action onComplete;
        int instanceCount = 0;
        /// Each walker's arrival, by its place in the queue, in seconds from its start.
        List<float> interval;
        /// The spots that walkers have taken.
        OrderedSet<Vec3Pos> used;
    };
    static Wave& Shared();

    /// One of the walker's five figures.
    struct DirectionFigureState {
        Vector2 scale{1, 1};
        Weak<SceneObject> root;
        Weak<SkeletonRenderer> skeletonAnimation;
        std::string idleAnim;
        std::string walkAnim;
        std::string helloAnim;
        std::string visitAnim;
        OSTREL_STRUCT(scale, root, idleAnim, walkAnim, helloAnim, visitAnim)
    };

    /// Right after the walker is made; it takes the next place in the wave.
    void InitTouristData();
    FigureDirection CurFigureDirection() const { return curFigureDirection; }
    void SetCurFigureDirection(FigureDirection value);
    bool Pathable() const { return !pathNodes.IsEmpty(); }
    int QueueIndex() const { return queueIndex; }
    int Gold() const { return gold; }
    bool Paid() const { return pay; }
    /// The touch detector's handler: a walker that stands waves.
    void OnTouchHuman();

    Range touristSwitch;
    float walkSpeed = 0;
    Event<> OnDestroyEvent;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override { OnDestroyEvent(); }

    Routine Visit();
    Routine Emoji();
    Routine Happy();
    Routine Touch();
    Routine Hello(Ref<SkeletonRenderer> figure, std::string anim);

    /// Chooses a spot by an open enclosure, or the way home, and the route there.
    Vector3 FindNewTargetPoint(bool back);
    std::optional<Vector3> RandomDisplayPoint();
    void Walk();
    void CheckPay();
    void RefreshAnimation();
    void SetDir();
    void SetDirection(FigureDirection direction);
    DirectionFigureState& Current() { return DirectionFigureStateDic.At(curFigureDirection); }

    /// On the ground, without the depth that sorts it.
    Vector3 Place() const;
    void MoveTo(Vector3 place);

    DirectionFigureState Backwards;
    DirectionFigureState UpRight;
    DirectionFigureState DownRight;
    DirectionFigureState DownLeft;
    DirectionFigureState UpLeft;
    Weak<SceneObject> emoji;
    Weak<ObjectTouchDown> objectTouchDown;
    int emojiShowRate = 0;
    Range emojiShowTime;
    Range emojiInterval;
    int visitAnimRate = 0;
    Range visitAnimTime;

    Dictionary<FigureDirection, DirectionFigureState> DirectionFigureStateDic;
    FigureDirection curFigureDirection = FigureDirection::Backwards;
    Weak<SceneObject> moveRoot;
    Vector3 backPos;
    int queueIndex = 0;
    bool pay = false;
    bool init = false;
    bool checkHappyAnim = false;
    int gold = 0;
    Vector3 targetDisplayZoneRootPos;
    List<Vector3> pathNodes;
    bool mCanTouch = true;
    bool mIsHappy = false;
    RoutineHandle happyRoutine;
};

} // namespace ostrel
