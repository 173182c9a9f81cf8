/*
 * Shows a countdown by raising property changes, once a second after `StartCountDownTick`, for as
 * long as `refreshTimeDown` is set. The remaining time is not stored but read from the kind's
 * `RemainTimeSpan`.
 */
#include "client/world/items/TileMapItemModel.h"

#include "framework/dispatch/UpdateMono.h"

namespace ostrel {

std::string TileMapItemModel::RemainTimeString() const {
    return RemainTimeSpan().ToString(R"(hh\:mm\:ss)");
}

Row<AccelerateConsume> TileMapItemModel::AccelerateConsume() const {
    return GameDataSet::Instance().GetAccelerateConsume(RemainTimeSpan().TotalSeconds());
}

int TileMapItemModel::AccelerateConsumeAmount() const {
    return AccelerateConsume()->Consume;
}

void TileMapItemModel::CheckCountDown() {
    if (IsCountingDown()) {
        refreshTimeDown = true;
        RefreshCountDown();
    }
}

void TileMapItemModel::StartCountDownTick() {
    UpdateMono::RegisterLateUpdate(DispatchKey(), {this, &Self::RefreshCountDown}, TimeSpan::FromSeconds(1));
}

void TileMapItemModel::RefreshCountDown() {
    if (!refreshTimeDown) {
        return;
    }
    // Raised before the end is tested, so the last tick still shows the final time.
    NotifyPropertiesChanged({"RemainTimeString", "AccelerateConsumeAmount", "AccelerateFree"});
    if (!IsCountingDown()) {
        // Cleared before the hook runs, so that a new countdown which the hook starts through
        // `CheckCountDown` keeps its flag.
        refreshTimeDown = false;
        OnCountDownEnded();
    }
}

} // namespace ostrel
