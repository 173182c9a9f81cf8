/*
 * Walks one visitor of a shared wave through the zoo. InitTouristData takes a place in the queue;
 * Visit then waits for the arrival time, sends the walker to open enclosures and finally home,
 * while OnUpdate moves it along the path, collects its gold at the gate and picks the animation.
 * The Wave object, common to the walkers, holds arrival times, viewing points in use and the count
 * of those left, and the last to leave closes the wave. mIsHappy links the routines: while it is
 * set, Walk stands still and RefreshAnimation leaves the track alone.
 */
#include "client/tilemap/NavHuman.h"

#include "client/panels/PlayerCharacter.h"
#include "client/panels/tourists/TouristViewModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/effects/MergeRewardPopManager.h"
#include "client/presentation/widgets/ObjectTouchDown.h"
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/GameStateManager.h"
#include "client/zoo/DisplayZoneItemModel.h"
#include "engine/animation/SkeletonViews.h"
#include "engine/core/Reflect.h"
#include "engine/navigation/NavigationMesh.h"
#include "framework/utility/ArrayExtention.h"

namespace ostrel {

namespace {

/// How near the gate's ground a walker must be to pay.
constexpr float gateReach = 0.05f;
constexpr float waveSeconds = 2;

TileMapGridRoot& Map() {
    return *TileMapGridRoot::Instance();
}

} // namespace

OSTREL_REFLECT(NavHuman) {
    OSTREL_FIELDS(Backwards, UpRight, DownRight, DownLeft, UpLeft, emoji, objectTouchDown);
    OSTREL_FIELDS(emojiShowRate, emojiShowTime, emojiInterval, visitAnimRate, visitAnimTime);
    OSTREL_READ_ONLY(CurFigureDirection, Pathable, QueueIndex, Gold, Paid);
}

NavHuman::Wave& NavHuman::Shared() {
    return App().Get<Wave>();
}

void NavHuman::InitTouristData() {
    using enum FigureDirection;
    const std::pair<FigureDirection, DirectionFigureState*> figures[] = {{Backwards, &this->Backwards},
                                                                         {UpRight, &this->UpRight},
                                                                         {DownRight, &this->DownRight},
                                                                         {DownLeft, &this->DownLeft},
                                                                         {UpLeft, &this->UpLeft}};
    for (const auto& [direction, figure] : figures) {
        figure->skeletonAnimation = figure->root->FindInChildren<SkeletonRenderer>(Inactive::Include);
        // The dictionary gets a copy, so skeletonAnimation has to be filled in first.
        DirectionFigureStateDic.Add(direction, *figure);
    }

    Wave& wave = Shared();
    if (wave.instanceCount == 0) {
        wave.interval.Clear();
    }
    queueIndex = wave.instanceCount;
    // Arrival times add up: draws of 2, 3 and 1 seconds give 2, 5 and 6. The sum and the index
    // need the whole wave to be set up before a walker leaves, as leaving lowers instanceCount.
    const float previous = wave.instanceCount > 0 ? wave.interval[wave.instanceCount - 1] : 0;
    wave.interval.Add(wave.touristInterval.Draw() + previous);
    ++wave.instanceCount;

    moveRoot = Node().Children().First();
    backPos = Place();
    emoji->SetActive(false);
    if (objectTouchDown) {
        objectTouchDown->onTouchDown = Action(this, &Self::OnTouchHuman);
    }
    // Set last, because it lets Visit and OnUpdate go on and use moveRoot.
    init = true;
}

Vector3 NavHuman::Place() const {
    const Vector3 position = moveRoot->Position();
    // z is dropped because MoveTo uses it for drawing depth, while distances on the path are
    // measured flat.
    return {position.x, position.y, 0};
}

void NavHuman::MoveTo(Vector3 place) {
    // Sorted as an item is, but behind the clouds wherever one covers the visitor, as on the path in front of a cloud,
    // which its puffs overhang. Items stand clear of the puffs.
    const bool covered = Map().UnderACloud(place);
    moveRoot->SetPosition({place.x, place.y, (covered ? foggedDepth : 0) + place.y * depthPerHeight});
}

// The visit

void NavHuman::OnStart() {
    StartRoutine(Visit());
}

Routine NavHuman::Visit() {
    while (!init) {
        co_await NextFrame();
    }
    Wave& wave = Shared();
    const int count = wave.instanceCount;
    const int share = count > 0 ? wave.totalGold / count : 0;
    // The last in the queue takes what the division leaves: 100 gold for 3 gives 33, 33 and 34.
    gold = queueIndex == count - 1 ? wave.totalGold - (count - 1) * share : share;

    const float arrival = wave.interval[queueIndex];
    co_await Seconds(arrival);
    moveRoot->SetActive(true);
    FindNewTargetPoint(false);
    checkHappyAnim = true;
    float switchTimer = touristSwitch.Draw();
    // Time already spent waiting is taken off, so the wave turns home at about the same moment:
    // with 60 in total, one that arrives at 6 strolls for 54.
    for (float visitTime = 0; visitTime < wave.visitTotalTime - arrival; visitTime += App().Time().Delta()) {
        co_await NextFrame();
        switchTimer -= App().Time().Delta();
        if (switchTimer <= 0) {
            FindNewTargetPoint(false);
            switchTimer = touristSwitch.Draw();
        }
    }

    FindNewTargetPoint(true);
    if (queueIndex == 0 && wave.onTouristBack) {
        // The callback is emptied before it runs, so it is called once and may set a new one
        // without losing it.
        std::exchange(wave.onTouristBack, {})();
    }
    while (Pathable()) {
        co_await NextFrame();
    }

    // onComplete runs before the gold cache is cleared, so it can still read the wave's takings.
    if (--wave.instanceCount == 0) {
        if (wave.onComplete) {
            std::exchange(wave.onComplete, {})();
        }
        if (const Ref<TouristViewModel> panel = TouristViewModel::Instance()) {
            panel->ClearTourist();
        }
        PlayerCharacter::Instance().SetVisitGoldCache(0);
    }
    Node().Destroy();
}

Vector3 NavHuman::FindNewTargetPoint(bool back) {
    Wave& wave = Shared();
    if (!pathNodes.IsEmpty()) {
        wave.used.Remove(pathNodes.Last());
    }
    Vector3 target = backPos;
    if (!back) {
        // Without an open enclosure, or a layout for it, a walker heads home and the wave can still end.
        target = RandomDisplayPoint().value_or(backPos);
    }
    pathNodes = Map().NavMesh().FindPath(Place(), target, Map().WalkAbleAreaMask());
    return target;
}

std::optional<Vector3> NavHuman::RandomDisplayPoint() {
    const List<Ref<DisplayZoneItemModel>> open = GameStateManager::Instance().DisplayZoneItemModels()->Items().Where(
        [](const Ref<DisplayZoneItemModel>& zone) { return zone->ExpandLevel() > 0; });
    if (open.IsEmpty()) {
        return std::nullopt;
    }
    const Ref<DisplayZoneItemModel> zone = ArrayExtention::RandomObject(open);
    const List<Vec3Pos>* points = Map().ZooMapItemData().GetRandomDisplayPoint(zone->ItemID());
    if (!points || !zone->NestMapData()) {
        return std::nullopt;
    }
    // SetDir reads this on arrival to face the enclosure. It is set after the checks, so a failed
    // draw keeps the old one.
    targetDisplayZoneRootPos = zone->NestMapData()->RootPos;
    Wave& wave = Shared();
    const Vec3Pos target = ArrayExtention::GetRandomFilterValue(*points, wave.used);
    wave.used.Add(target);
    return Vector3(target);
}

// Every frame

void NavHuman::OnUpdate() {
    if (!init || !moveRoot->Active()) {
        return;
    }
    // Paying and animation go by the place and path that Walk leaves.
    Walk();
    CheckPay();
    RefreshAnimation();
}

void NavHuman::Walk() {
    if (!Pathable() || mIsHappy) {
        return;
    }
    const Vector3 here = Place();
    const Vector3 toCorner = pathNodes.First() - here;
    const Vector3 step = Normalized(toCorner) * (App().Time().Delta() * walkSpeed);
    // A step that would reach or pass the corner lands on it instead, so the walker doesn't
    // overshoot and swing back: with 0.15 to go and a step of 0.2 it moves 0.15.
    if (SquaredLength(step) >= SquaredLength(toCorner) || SquaredLength(step) == 0) {
        MoveTo(pathNodes.First());
        pathNodes.RemoveAt(0);
    } else {
        MoveTo(here + step);
    }
    SetDir();
}

void NavHuman::CheckPay() {
    // pay makes this a single payment, made in the first frame in which gate ground lies within
    // reach.
    if (pay || !Map().NavMesh().Nearest(Place(), gateReach, Map().NavAreaMask(Map().gateAreaName))) {
        return;
    }
    pay = true;
    PlayerCharacter& player = PlayerCharacter::Instance();
    player.SetVisitGoldCache(player.VisitGoldCache() + gold);
    int popIndex = 0;
    if (const Ref<MergeRewardPopManager> pops = MergeRewardPopManager::Instance()) {
        pops->DoRewardPop(ItemType::Currency, gold, moveRoot->Position(), popIndex);
    }
    if (const Ref<SceneObject> particle = CustomProjectSetting::Config().particleData.touristGoldParticle) {
        particle->Instantiate(moveRoot->Position());
    }
    GameAudioManager::Play(AudioName::VisitorPayMoney);
    if (queueIndex == 0) {
        GameAudioManager::Play(AudioName::TouristGate);
    }
}

void NavHuman::RefreshAnimation() {
    DirectionFigureState& figure = Current();
    std::string wanted = figure.walkAnim;
    if (!Pathable() || mIsHappy) {
        wanted = figure.idleAnim;
        if (!happyRoutine.IsRunning()) {
            happyRoutine = StartRoutine(Happy());
        }
    }
    // Happy and Hello run their own animations, which the check below would otherwise replace.
    if (mIsHappy || curFigureDirection == FigureDirection::Backwards) {
        return;
    }
    // Play is called on a change of name alone, as starting the same loop anew in every frame
    // would hold it at its beginning.
    if (figure.root->Active() && figure.skeletonAnimation->AnimationName() != wanted) {
        figure.skeletonAnimation->Play(wanted, true);
    }
}

// Facing

void NavHuman::SetDir() {
    using enum FigureDirection;
    // Straight up counts as UpLeft and straight down as DownRight; sideways is DownRight to the
    // right and UpLeft to the left. Backwards isn't chosen here; Touch asks for it.
    FigureDirection direction = DownRight;
    if (!Pathable()) {
        direction = targetDisplayZoneRootPos.x - Place().x >= 0 ? UpRight : UpLeft;
    } else {
        const Vector3 d = pathNodes.First() - Place();
        if (d.x > 0) {
            direction = d.y > 0 ? UpRight : DownRight;
        } else if (d.x < 0) {
            direction = d.y < 0 ? DownLeft : UpLeft;
        } else {
            direction = d.y > 0 ? UpLeft : DownRight;
        }
    }
    SetCurFigureDirection(direction);
}

void NavHuman::SetCurFigureDirection(FigureDirection value) {
    if (value != curFigureDirection) {
        curFigureDirection = value;
        SetDirection(value);
    }
}

void NavHuman::SetDirection(FigureDirection direction) {
    for (auto& [facing, figure] : DirectionFigureStateDic) {
        if (facing != direction) {
            figure.root->SetActive(false);
        }
    }
    DirectionFigureState& shown = DirectionFigureStateDic.At(direction);
    shown.root->SetLocalScale(shown.scale);
    shown.root->SetActive(true);
    if (direction == FigureDirection::Backwards) {
        StartRoutine(Hello(shown.skeletonAnimation, shown.helloAnim));
    }
}

// The parameters are copies because the routine goes on after SetDirection has returned. The wait
// gives the figure, which was just switched on, a frame before its tracks are cleared.
Routine NavHuman::Hello(Ref<SkeletonRenderer> figure, std::string anim) {
    co_await NextFrame();
    figure->ClearTracks();
    figure->Play(anim, false);
}

// Stops, bubbles and touches

Routine NavHuman::Happy() {
    // Does nothing until the first target has been set, or while there is still a path to walk.
    if (!checkHappyAnim || Pathable()) {
        co_return;
    }
    mIsHappy = true;
    DirectionFigureState& figure = Current();
    const bool visit = App().Rng().Range(0, 100) < visitAnimRate && figure.root->Active();
    figure.skeletonAnimation->ClearTracks();
    figure.skeletonAnimation->Play(visit ? figure.visitAnim : figure.idleAnim, true);
    // mIsHappy stays up through this wait, so a path that arrives meanwhile is walked once it is
    // over.
    co_await Seconds(visitAnimTime.Draw());
    if (visit) {
        figure.skeletonAnimation->ClearTracks();
        figure.skeletonAnimation->Play(figure.idleAnim, true);
    }
    mIsHappy = false;
}

void NavHuman::OnEnable() {
    StartRoutine(Emoji());
}

Routine NavHuman::Emoji() {
    co_await Seconds(emojiInterval.Draw());
    while (true) {
        // A missed roll still waits out the show time, with the bubble hidden.
        emoji->SetActive(App().Rng().Range(0, 100) < emojiShowRate);
        co_await Seconds(emojiShowTime.Draw());
        emoji->SetActive(false);
        co_await Seconds(emojiInterval.Draw());
    }
}

void NavHuman::OnTouchHuman() {
    if (Pathable() || !mCanTouch) {
        return;
    }
    StartRoutine(Touch());
}

Routine NavHuman::Touch() {
    mCanTouch = false;
    const FigureDirection before = curFigureDirection;
    SetCurFigureDirection(FigureDirection::Backwards);
    co_await Seconds(waveSeconds);
    SetCurFigureDirection(before);
    // A stopped Happy can't reach its own last line, so the flag is lowered here; otherwise the
    // walker would stand still for good.
    happyRoutine.Stop();
    mIsHappy = false;
    co_await Seconds(TOUCH_INTERVAL);
    mCanTouch = true;
}

} // namespace ostrel
