/*
 * Decides what a tap on a map item does. Fog swallows the tap, a blocked item points the player to
 * the obstacle, and remove mode asks about removal; otherwise the tap is valid, plays the click
 * effect, shows the item's hint and may send the item to a landscape building. inputLock, shared
 * with the pool claim, keeps a second valid tap from starting this again.
 */
#include "client/world/items/TileMapItemModel.h"

#include "client/panels/menu/MainMenuViewModel.h"
#include "client/presentation/effects/TileAnimationEffect.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/MapFeedback.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/items/LandscapeBuildTileMapItemModel.h"
#include "engine/core/Strings.h"
#include "server/state/TimeService.h"

namespace ostrel {

namespace {

constexpr float showObstacleSeconds = 0.3f;
constexpr float flightSecondsPerUnit = 0.1f;

bool InRemoveMode() {
    const Ref<MainMenuViewModel> menu = MainMenuViewModel::Instance();
    return menu && menu->RemoveMode();
}

void PointAtObstacle(const IEntityData& blocked) {
    ShowToast(Localized(TranslationID::Hint_AreaBlocked));
    if (const std::optional<Vec2PosInt> cell = TileMapEntityControllerEx::NearestObstacle(blocked, 1)) {
        const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
        grid->CameraMoveTo(grid->EntityCellCenter(*cell), showObstacleSeconds);
    }
}

} // namespace

void TileMapItemModel::OstrelTileMapEntity_OnPointerClickEvent(PointerEvent* pointer) {
    if (BeFog()) {
        return;
    }
    if (Blocked()) {
        PointAtObstacle(*entityData);
    } else if (Display() || !InRemoveMode()) {
        OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    } else {
        TileMapItemViewModel::Instance()->OpenRemoveMsgBox(this);
    }
}

void TileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent*) {
    // Takes the lock and learns in one step whether it was already held.
    if (std::exchange(inputLock, true)) {
        return;
    }
    AnimationEffect()->Play(TileEffect::Click, {this, &Self::OnClickEffectCompleted});
    ClickHint();
    LandscapeCheck();
}

void TileMapItemModel::OnRefusedClick() {
    // The lesson is given as the reason only if the input lock is not also holding the item.
    if (lessonHold != 0 && !inputLock) {
        SayNotNow(Localized(TranslationID::Hint_HeldForLesson));
    }
}

void TileMapItemModel::ClickHint() {
    if (nestData->ClickHint.empty()) {
        return;
    }
    const Row<TileMapItemData> result =
        GameDataSet::Instance().normalTileMapItemDataDictionary.Get(nestData->MergeItemID);
    const std::string text = Localized(nestData->ClickHint);
    const bool hasIcons = Contains(text, "{0}") || Contains(text, "{1}");
    // {0} becomes this item's icon and {1} the icon of what it merges into, or nothing if it has
    // no merge result. Text without either mark is shown unformatted.
    ShowToast(hasIcons ? Format(text, IconName(), result ? result->IconName : "") : text);
}

void TileMapItemModel::LandscapeCheck() {
    if (lanscapeBuildItemID.empty()) {
        return;
    }
    // The first building whose TryEatEntity accepts the item gets it; the later ones are not
    // asked.
    const auto building = BagManager::Instance().LandscapeBuildTileMapItemModels()->Items().FirstWhere(
        [&](const Ref<LandscapeBuildTileMapItemModel>& candidate) { return candidate->TryEatEntity(*this); });
    if (!building) {
        return;
    }
    const Vector3 goal = building->EntityData()->WorldPos();
    // The time grows with the distance: 5 units take 0.5 seconds.
    const float seconds = flightSecondsPerUnit * Distance(entityData->WorldPos(), goal);
    MoveAnim(goal, seconds);
    const Action arrive(this, [this, buildingID = building->InstanceID()] { FeedToLandscape(buildingID); });
    // Feeding waits for the same number of seconds as the flight, so the item arrives before it is
    // eaten.
    TimeService::Instance()->StartTask(TimeService::CreateScheduledAction(arrive, seconds));
}

} // namespace ostrel
