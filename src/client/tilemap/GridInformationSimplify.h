#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SceneSingleton.h"
#include "gamedata/Coordinates.h"

namespace ostrel {

/// The layers of facts about cells. Those with "Path" in their name hold cells of the path grid.
OSTREL_ENUM(InformationType,
            MapPutable,             // The ID of the merge area.
            MapPathable,            // The ID of the area.
            EntityPutNotOverrite,   // The instance that stands there.
            EntityPutNotPending,    // Reserved for an item that is about to land.
            EntityPathNotOverrite,  // The instance that is in the way.
            FogPutNotOverrite,      // The ID of the fog area.
            FogPathNotOverrite,     // Closed by fog.
            BlockedPutNotOverrite,  // Closed by an obstacle.
            BlockedPathNotOverrite, // Closed by an obstacle.
            DisplayZone);           // The enclosure and its block.

struct DisplayZoneBlockData {
    std::string itemID;
    /// 1 to 4.
    int block = -1;

    bool operator==(const DisplayZoneBlockData&) const = default;
};

/// What is known of each cell of the map: who stands there, and whether fog, an obstacle or an enclosure has it.
/// A value outside `InformationType` is a layer that stays empty.
class GridInformationSimplify final : public Component, public SceneSingleton<GridInformationSimplify> {
    OSTREL_OBJECT(GridInformationSimplify, Component)
public:
    using Cells = List<Vec2PosInt>;
    /// The cell, and whether it is now in the layer.
    using ChangeEvent = Event<Vec2PosInt, bool>;

    /// What a layer says of a cell. The members that are not of the layer's kind keep these values.
    struct CellFact {
        int64_t instanceID = -1;
        std::string itemID{};
        int block = -1;

        bool operator==(const CellFact&) const = default;
    };

    /// Stores the arguments that are of the layer's kind. Nothing is raised unless that changes the cell.
    void SetPositionProperty(Vec2PosInt position, InformationType type, int64_t instanceID = -1,
                             std::string_view itemID = {}, int block = -1);
    /// False when the cell was not in the layer.
    bool ErasePositionProperty(Vec2PosInt position, InformationType type);

    /// Null when the cell is not in the layer. Good until the cell is erased.
    const CellFact* GetPositionProperty(Vec2PosInt position, InformationType type) const;
    bool Has(Vec2PosInt position, InformationType type) const { return GetPositionProperty(position, type); }
    /// The instance that stands on the cell; 0 for none.
    int64_t InstanceAt(Vec2PosInt position) const;
    std::optional<DisplayZoneBlockData> DisplayZoneAt(Vec2PosInt position) const;

    Cells GetAllMapPutable() const { return All(InformationType::MapPutable); }
    Cells GetAllMapPathable() const { return All(InformationType::MapPathable); }
    Cells GetAllEntityPutableOverrite() const { return All(InformationType::EntityPutNotOverrite); }
    Cells GetAllEntityPathableOverrite() const { return All(InformationType::EntityPathNotOverrite); }
    Cells GetAllFogPutNotOverrite() const { return All(InformationType::FogPutNotOverrite); }
    Cells GetAllFogPathNotOverrite() const { return All(InformationType::FogPathNotOverrite); }
    Cells GetAllBlockedPutNotOverrite() const { return All(InformationType::BlockedPutNotOverrite); }
    Cells GetAllBlockedPathNotOverrite() const { return All(InformationType::BlockedPathNotOverrite); }

    Cells GetAllEntityPutableOverrite(int64_t instanceID) const;
    Cells GetAllEntityPathableOverrite(int64_t instanceID) const;
    Cells GetAllFogPutNotOverrite(std::string_view itemID) const;
    Cells GetAllFogPathNotOverrite(std::string_view itemID) const;
    Cells GetAllBlockedPutNotOverrite(std::string_view itemID) const;
    Cells GetAllBlockedPathNotOverrite(std::string_view itemID) const;

    // Raised inside the write, once the layer has changed.
    ChangeEvent OnFogPutNotOverriteChange;
    ChangeEvent OnFogPathNotOverriteOverriteChange;
    ChangeEvent OnBlockedPutNotOverriteChange;
    ChangeEvent OnBlockedPathNotOverriteChange;

private:
    static constexpr size_t layerCount = static_cast<size_t>(InformationType::DisplayZone) + 1;

    static bool IsLayer(InformationType type) { return static_cast<size_t>(type) < layerCount; }

    Cells All(InformationType type) const { return layers[static_cast<size_t>(type)].Keys(); }
    Cells AllWith(InformationType type, const CellFact& wanted) const;
    void RaiseChange(Vec2PosInt position, InformationType type, bool present) const;

    std::array<Dictionary<Vec2PosInt, CellFact>, layerCount> layers;
};

} // namespace ostrel
