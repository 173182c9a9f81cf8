/*
 * Picks the group that lights up while the wildcard is dragged, and puts the light out when the
 * drag ends. The choice is made once, as the drag begins, and is shown through a flag on the
 * entity data. Which items were lit is not remembered, so the end of the drag clears the flag on
 * all items that have an entity.
 */
#include "client/world/items/SuperTileMapItemModel.h"

#include "client/tilemap/OstrelTileMapEntityData.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/world/BagManager.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

/// Whether it touches its like and has a next level.
bool IsInMergeableGroup(const TileMapItemModel& model) {
    // The entity data is null until there is an entity. Testing it here lets `FindBestGroup` read
    // it unchecked for the models that it gathers.
    return model.EntityData() && model.EntityData()->LinkSame() && model.EntityData()->CanMerge();
}

/// A member of the largest group among those of the highest shine value. Null when that value is under fog.
Ref<OstrelTileMapEntityData> FindBestGroup() {
    List<Ref<TileMapItemModel>> grouped;
    int shineValue = 0;
    for (const auto& [id, model] : *BagManager::Instance().TileMapItemModels()) {
        if (IsInMergeableGroup(*model)) {
            grouped.Add(model);
            // Items that are fogged or blocked count here too. With a 3 under fog and a 2 in the
            // open, the value to match is 3, so neither shines.
            shineValue = std::max(shineValue, model->NestData()->SuperShineValue);
        }
    }

    Ref<OstrelTileMapEntityData> best;
    for (const Ref<TileMapItemModel>& model : grouped) {
        const bool shines = shineValue > 0 && model->NestData()->SuperShineValue == shineValue;
        // The comparison is strict, so of two groups of the same size the one met first stays.
        const bool larger = !best || model->EntityData()->LinkSameCount() > best->LinkSameCount();
        if (shines && larger && !model->BeFog() && !model->Blocked()) {
            best = model->EntityData();
        }
    }
    return best;
}

} // namespace

OSTREL_REFLECT(SuperTileMapItemModel) {}

void SuperTileMapItemModel::OstrelTileMapEntity_OnBeginDragEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnBeginDragEvent(pointer);
    if (const Ref<OstrelTileMapEntityData> best = FindBestGroup()) {
        EntitySet group{best};
        TileMapEntityControllerEx::FindAllAroundSame(*best, group);
        for (const Ref<IEntityData>& member : group) {
            Cast<OstrelTileMapEntityData>(member)->SetSuperEntityShine(true);
        }
    }
}

void SuperTileMapItemModel::EndDragPreview() {
    for (const auto& [id, model] : *BagManager::Instance().TileMapItemModels()) {
        if (model->EntityData()) {
            model->EntityData()->SetSuperEntityShine(false);
        }
    }
    Base::EndDragPreview();
}

} // namespace ostrel
