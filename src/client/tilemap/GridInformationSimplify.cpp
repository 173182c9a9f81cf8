/*
 * Keeps one dictionary of cell facts per layer and tells listeners when a fog or blocked layer
 * changes. A write first cuts its arguments down to what the layer stores, drops out if the cell
 * already says the same, then changes the dictionary and raises the event. Erasing runs in the
 * same order, so a listener that reads the layer back sees the new state. The queries look up one
 * cell or scan one layer for facts equal to a wanted one.
 */
#include "client/tilemap/GridInformationSimplify.h"

#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

using CellFact = GridInformationSimplify::CellFact;
using Cells = GridInformationSimplify::Cells;

// Members that the layer does not use stay at their defaults, which the comparisons by whole fact
// rely on. Instance 7 with item "a" written to EntityPutNotOverrite is kept as {7, "", -1}, and so
// equals the fact {.instanceID = 7} that GetAllEntityPutableOverrite looks for.
CellFact KeptBy(InformationType type, int64_t instanceID, std::string_view itemID, int block) {
    switch (type) {
    case InformationType::EntityPutNotOverrite:
    case InformationType::EntityPutNotPending:
    case InformationType::EntityPathNotOverrite:
        return {.instanceID = instanceID};
    case InformationType::DisplayZone:
        return {.itemID = std::string(itemID), .block = block};
    default:
        return {.itemID = std::string(itemID)};
    }
}

} // namespace

OSTREL_REFLECT(GridInformationSimplify) {}

void GridInformationSimplify::SetPositionProperty(Vec2PosInt position, InformationType type, int64_t instanceID,
                                                  std::string_view itemID, int block) {
    CellFact value = KeptBy(type, instanceID, itemID, block);
    const CellFact* present = GetPositionProperty(position, type);
    // The lookup gives null for a type outside the layers too, so IsLayer has to be asked as well
    // before the array is indexed. A different fact on a cell already in the layer counts as a
    // change and raises true again.
    if (!IsLayer(type) || (present && *present == value)) {
        return;
    }
    layers[static_cast<size_t>(type)].Set(position, std::move(value));
    RaiseChange(position, type, true);
}

bool GridInformationSimplify::ErasePositionProperty(Vec2PosInt position, InformationType type) {
    // The range test must come first, since the type is the array index. Erasing a cell a second
    // time raises nothing.
    if (!IsLayer(type) || !layers[static_cast<size_t>(type)].Remove(position)) {
        return false;
    }
    RaiseChange(position, type, false);
    return true;
}

void GridInformationSimplify::RaiseChange(Vec2PosInt position, InformationType type, bool present) const {
    switch (type) {
    case InformationType::FogPutNotOverrite:
        return OnFogPutNotOverriteChange(position, present);
    case InformationType::FogPathNotOverrite:
        return OnFogPathNotOverriteOverriteChange(position, present);
    case InformationType::BlockedPutNotOverrite:
        return OnBlockedPutNotOverriteChange(position, present);
    case InformationType::BlockedPathNotOverrite:
        return OnBlockedPathNotOverriteChange(position, present);
    // Entity, map and display layers change silently, so whoever shows them has to read them
    // again.
    default:
        return;
    }
}

const CellFact* GridInformationSimplify::GetPositionProperty(Vec2PosInt position, InformationType type) const {
    return IsLayer(type) ? layers[static_cast<size_t>(type)].Find(position) : nullptr;
}

int64_t GridInformationSimplify::InstanceAt(Vec2PosInt position) const {
    const CellFact* found = GetPositionProperty(position, InformationType::EntityPutNotOverrite);
    return found ? found->instanceID : 0;
}

std::optional<DisplayZoneBlockData> GridInformationSimplify::DisplayZoneAt(Vec2PosInt position) const {
    if (const CellFact* found = GetPositionProperty(position, InformationType::DisplayZone)) {
        // The item ID is copied, so the result outlives an erase of the cell.
        return DisplayZoneBlockData{found->itemID, found->block};
    }
    return std::nullopt;
}

// Walks the whole layer and compares entire facts, so wanted must leave the layer's unused members
// at their defaults. The type is not checked here and must be a real layer.
Cells GridInformationSimplify::AllWith(InformationType type, const CellFact& wanted) const {
    Cells cells;
    for (const auto& [cell, property] : layers[static_cast<size_t>(type)]) {
        if (property == wanted) {
            cells.Add(cell);
        }
    }
    return cells;
}

Cells GridInformationSimplify::GetAllEntityPutableOverrite(int64_t instanceID) const {
    return AllWith(InformationType::EntityPutNotOverrite, {.instanceID = instanceID});
}

Cells GridInformationSimplify::GetAllEntityPathableOverrite(int64_t instanceID) const {
    return AllWith(InformationType::EntityPathNotOverrite, {.instanceID = instanceID});
}

Cells GridInformationSimplify::GetAllFogPutNotOverrite(std::string_view itemID) const {
    return AllWith(InformationType::FogPutNotOverrite, {.itemID = std::string(itemID)});
}

Cells GridInformationSimplify::GetAllFogPathNotOverrite(std::string_view itemID) const {
    return AllWith(InformationType::FogPathNotOverrite, {.itemID = std::string(itemID)});
}

Cells GridInformationSimplify::GetAllBlockedPutNotOverrite(std::string_view itemID) const {
    return AllWith(InformationType::BlockedPutNotOverrite, {.itemID = std::string(itemID)});
}

Cells GridInformationSimplify::GetAllBlockedPathNotOverrite(std::string_view itemID) const {
    return AllWith(InformationType::BlockedPathNotOverrite, {.itemID = std::string(itemID)});
}

} // namespace ostrel
