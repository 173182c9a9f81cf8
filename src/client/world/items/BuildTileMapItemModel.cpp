/*
 * Gives a building its update once a second and lets a tap toggle its info bubble. OnInstantiate
 * registers the virtual BuildUpdateInfo, so a derived building overrides that method and needs no
 * timer of its own, and Release ends the updates.
 */
#include "client/world/items/BuildTileMapItemModel.h"

#include "engine/core/Reflect.h"
#include "framework/dispatch/UpdateMono.h"

namespace ostrel {

namespace {

// Registering and unregistering must build their key from the same text, or the update would
// outlive the building.
constexpr std::string_view updateKey = "BuildUpdateInfo";

} // namespace

OSTREL_REFLECT(BuildTileMapItemModel) {
    OSTREL_READ_ONLY(NestBuildTileMapItemData, BuildCatgory);
}

BuildTileMapItemModel::BuildTileMapItemModel(int64_t instanceID)
    : Base(instanceID), nestBuildTileMapItemData(KindRow(&GameDataSet::GetBuildTileMapItemData)) {}

void BuildTileMapItemModel::OnInstantiate() {
    Base::OnInstantiate();
    UpdateMono::RegisterLateUpdate(DispatchKey(updateKey), {this, &Self::BuildUpdateInfo}, TimeSpan::FromSeconds(1));
}

void BuildTileMapItemModel::Release() {
    Base::Release();
    UpdateMono::UnRegisterLateUpdate(DispatchKey(updateKey));
}

void BuildTileMapItemModel::OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* pointer) {
    Base::OstrelTileMapEntity_OnValidPointerClickEvent(pointer);
    SetShowInfo(!ShowInfo());
}

} // namespace ostrel
