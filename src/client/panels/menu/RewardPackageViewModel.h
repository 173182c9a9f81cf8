#pragma once

#include "client/panels/PanelViewModel.h"
#include "server/link/Messages.h"
#include "server/link/Results.h"

namespace ostrel {

/// Puts the map items of a package that the server has granted onto free cells, or else into a bubble. Each reward
/// makes one item, whatever its amount.
class RewardPackageViewModel final : public PanelViewModel<RewardPackageViewModel> {
    OSTREL_OBJECT(RewardPackageViewModel, BindableObject)
public:
    using ItemIDs = List<std::string>;

    void Initialize() override;
    void Release() override;

    /// As many as there is room for; the rest wait in a bubble over the cell.
    static void GetTileMapReward(Vec2PosInt centerPos, const ItemIDs& items);
    static void GetBubbleReward(Vec2PosInt centerPos, const ItemIDs& items);
    /// All of them on cells, or all in a bubble.
    static void GetAirdropReward(Vec2PosInt centerPos, const ItemIDs& items);

private:
    void OnPackageGranted(InventoryResult result, Ref<RequestRewardMessage> request, Ref<RewardReplyMessage> reply);
};

} // namespace ostrel
