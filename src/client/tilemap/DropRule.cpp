/*
 * Decides what letting go of a dragged item at a cell amounts to, and returns that as a result for
 * the caller. The position overloads reduce to a cell, and the cell version tests the ground
 * first, then gathers the occupants. OnOccupants next asks whether a lone occupant has a use for
 * the item, and then falls back on merging or on the configured policies. The first rule that
 * matches wins, so the order of the checks is itself part of the behaviour.
 */
#include "client/tilemap/CustomProjectSettingConfig.h"
#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "client/world/items/CollectFixTileMapItemModel.h"
#include "client/world/items/LandscapeBuildTileMapItemModel.h"
#include "client/world/items/NutritionRoomTileMapItemModel.h"
#include "client/zoo/HumanTileMapItemModel.h"
#include "gamedata/Config.h"

namespace ostrel::TileMapEntityControllerEx {

namespace {

using Result = TileMapEntityInteractionResult;

// Works for each of the policy enums because they all have a PutNearestEmpty. Whatever else the
// policy holds becomes Return, so values with a result of their own must be handled before this
// call.
template <class Policy>
Result ByPolicy(Policy policy) {
    return policy == Policy::PutNearestEmpty ? Result::PutNearestEmpty : Result::Return;
}

Result OnUnusableGround() {
    return ByPolicy(CustomProjectSetting::Config().onInteractionPutableNot);
}

Result OnMergeFail() {
    switch (const OnInteractionMergeFail policy = CustomProjectSetting::Config().onInteractionMergeFail) {
    case OnInteractionMergeFail::Exchange:
        return Result::Exchange;
    case OnInteractionMergeFail::ShovePut:
        return Result::ShovePut;
    default:
        // Only Return and PutNearestEmpty are left here, the two that ByPolicy can tell apart.
        return ByPolicy(policy);
    }
}

bool IsKeeper(const TileMapItemModel& item) {
    return item.Catgory() == TileMapItemCatgory::Human;
}

// Keepers are looked up by path cell, not entity cell, so the drop cell is converted first and the
// item's path offsets are added to that.
bool HasKeeperUnder(const IEntityData& entity, Vec2PosInt pos) {
    const Vec2PosInt middle = TileMapGridRoot::Instance()->EntityPosIntToPathPosInt(pos);
    return entity.PathNotGrids().Any([&](Vec2PosInt offset) {
        return BagManager::Instance().GetHumanTileMapItemModelByPathTilePos(middle + offset) != nullptr;
    });
}

// A building in any other state offers no job, and UseOf then goes on to ask whether it takes the
// item in.
std::optional<Result> JobAtBuilding(const TileMapItemModel& target) {
    if (const auto landscape = Cast<LandscapeBuildTileMapItemModel>(&target)) {
        using State = LandscapeBuildTileMapItemModel::LandscapeBuildState;
        if (landscape->CurLandscapeBuildState() == State::CanCombineAll) {
            return Result::AllotCombineLandscapeTask;
        }
        if (landscape->CurLandscapeBuildState() == State::Normal) {
            return Result::AllotCollect3Task;
        }
    }
    const auto room = Cast<NutritionRoomTileMapItemModel>(&target);
    if (room && room->CurNutritionRoomState() == NutritionRoomTileMapItemModel::NutritionRoomState::Normal) {
        return Result::AllotCollect4Task;
    }
    return std::nullopt;
}

std::optional<Result> JobAt(const TileMapItemModel& target) {
    switch (target.Catgory()) {
    case TileMapItemCatgory::Maintain:
        return Result::AllotMaintainTask;
    case TileMapItemCatgory::Collect:
        return Result::AllotCollect1Task;
    case TileMapItemCatgory::CollectAndFix:
        // With 1 left to collect the keeper still collects; with 0 the task is the fix.
        return Cast<CollectFixTileMapItemModel>(&target)->RemainCollect() < 1 ? Result::AllotFixTask
                                                                              : Result::AllotCollect2Task;
    case TileMapItemCatgory::Pollution:
        return Result::AllotCleanTask;
    default:
        return JobAtBuilding(target);
    }
}

/// What the target makes of the item, where it is work for a keeper or a building that takes things in.
std::optional<Result> UseOf(TileMapItemModel& dragged, TileMapItemModel& target) {
    const auto keeper = Cast<HumanTileMapItemModel>(&dragged);
    // Other keepers get no job here and are treated like any dragged item below. An administrator
    // with no job at the target falls through in the same way.
    if (keeper && keeper->HumanCatgory() == HumanCatgory::Administrator) {
        if (const std::optional<Result> job = JobAt(target)) {
            return job;
        }
    }
    const auto landscape = Cast<LandscapeBuildTileMapItemModel>(&target);
    if (landscape && landscape->TryEatEntity(dragged)) {
        return Result::Eat;
    }
    // The room's state is not asked here, unlike for the collecting job in JobAtBuilding.
    if (Cast<NutritionRoomTileMapItemModel>(&target) && dragged.Catgory() == TileMapItemCatgory::Nutrition) {
        return Result::TryPutInNutrition;
    }
    return std::nullopt;
}

Result OnSingleItem(const TileMapItemModel& dragged, const IEntityData& occupant) {
    if (IsKeeper(dragged)) {
        // A keeper is never merged. The merge-fail policy applies only if some cell other than its
        // own is on offer: a list holding just its own cell gives Return.
        const bool hasRoomToShove = TileMapItemViewModel::Instance()->OverritePutable().Any(
            [&](Vec2PosInt cell) { return cell != dragged.TilePos(); });
        return hasRoomToShove ? OnMergeFail() : Result::Return;
    }
    // A dragged SuperEntity skips CanMerge and merges with whatever is neither another SuperEntity
    // nor a super-pre item. The test looks at the dragged side only, so an ordinary item dropped
    // on a SuperEntity goes through CanMerge.
    const bool merges = dragged.ItemID() == Config::SuperEntity
                            ? occupant.ItemID() != Config::SuperEntity && !Config::IsSuperPre(occupant.ItemID())
                            : BagManager::Instance().CanMerge(dragged.ItemID(), occupant.ItemID());
    return merges ? Result::TryMerge : OnMergeFail();
}

Result OnOccupants(const IEntityData& entity, TileMapItemModel& dragged, const List<Ref<IEntityData>>& occupants) {
    if (occupants.IsEmpty()) {
        return Result::Put;
    }
    // Uses are asked for before the static and shape policies, as a building that gives work or
    // takes items in may be static or cover several cells. With two or more occupants there is no
    // single target, so no use is tried.
    if (occupants.Count() == 1) {
        const Ref<TileMapItemModel> target = BagManager::Instance().GetTileMapItemModel(occupants[0]->InstanceID());
        if (const std::optional<Result> use = UseOf(dragged, *target)) {
            return *use;
        }
    }
    const CustomProjectSettingConfig& settings = CustomProjectSetting::Config();
    // Static is tested before shape, so a static building of four cells follows
    // onInteractionStatic.
    if (occupants.Any(&IEntityData::IsStatic)) {
        return ByPolicy(settings.onInteractionStatic);
    }
    if (occupants.Any([](const Ref<IEntityData>& occupant) { return occupant->ShapeGrids().Count() > 1; })) {
        return ByPolicy(settings.onInteractionMutiShape);
    }
    // An item of several cells never tries to merge, even over a lone item of one cell; it goes
    // straight to the merge-fail policy.
    return entity.ShapeGrids().Count() == 1 ? OnSingleItem(dragged, *occupants[0]) : OnMergeFail();
}

} // namespace

DropInteraction TryInteractionEx(const IEntityData& entity, Vec2PosInt pos) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const Ref<TileMapItemModel> dragged = BagManager::Instance().GetTileMapItemModel(entity.InstanceID());
    const List<Vec2PosInt> cells = ShapeCells(pos, entity.ShapeGrids());

    // The whole footprint is tested before any zone is looked for, so one fogged or blocked cell
    // refuses the drop even if another cell lies in a display zone.
    if (cells.Any([&](Vec2PosInt cell) { return grid->GetBeFog(cell) || grid->GetBlocked(cell); })) {
        return {OnUnusableGround()};
    }

    // The first cell of the shape that lies in a zone decides. This comes before the putable test,
    // so a zone accepts the drop on cells that are not putable.
    for (const Vec2PosInt cell : cells) {
        if (const auto zone = GridInformationSimplify::Instance()->DisplayZoneAt(cell)) {
            return {.result = Result::Display, .displayZone = zone->itemID, .block = zone->block};
        }
    }
    // This tests where the entity itself stands, not the cell in `pos`, and it too comes before
    // the putable test.
    if (IsKeeper(*dragged) && grid->IsOnNavArea(entity.WorldPos(), grid->WalkAbleAreaMask())) {
        return {Result::TouristAreaPut};
    }

    // A set, so a building under two of the cells counts as one occupant and can still be a lone
    // target.
    EntitySet occupants;
    for (const Vec2PosInt cell : cells) {
        if (!grid->GetPutable(cell)) {
            return {OnUnusableGround()};
        }
        // An item of two cells moved along by one overlaps its own old place, which must not count
        // as occupied.
        if (const Ref<IEntityData> occupant = EntityAt(cell); occupant && occupant != &entity) {
            occupants.Add(occupant);
        }
    }
    // An item let go over a building's roof would land out of sight behind it.
    if (occupants.IsEmpty() && cells.Count() == 1 && IsHiddenByBuilding(pos)) {
        return {OnUnusableGround()};
    }
    // A keeper underneath overrides merges, jobs and policies alike. The result is worked out in
    // its own statement because it reads the occupants, which the return below moves away.
    const Result result =
        HasKeeperUnder(entity, pos) ? Result::Return : OnOccupants(entity, *dragged, occupants.ToList());
    return {result, std::move(occupants)};
}

DropInteraction TryInteractionEx(const IEntityData& entity, Vector3 worldPos) {
    return TryInteractionEx(entity, TileMapGridRoot::Instance()->EntityCell(worldPos));
}

DropInteraction TryInteractionEx(const IEntityData& entity, Vector2 screenPos) {
    return TryInteractionEx(entity, TileMapGridRoot::Instance()->ClampPos(screenPos));
}

} // namespace ostrel::TileMapEntityControllerEx
