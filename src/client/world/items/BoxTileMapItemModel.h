#pragma once

#include "client/world/items/TileMapItemModel.h"

namespace ostrel {

class RewardDetailModel;

/// A treasure box. The client draws its contents, afresh each time that it is looked at, and the server hands out
/// what the opening sends.
class BoxTileMapItemModel final : public TileMapItemModel {
    OSTREL_OBJECT(BoxTileMapItemModel, TileMapItemModel)
public:
    using RewardDetails = ObservableList<Ref<RewardDetailModel>>;

    explicit BoxTileMapItemModel(int64_t instanceID);

    /// One for each item that may be inside.
    const Ref<RewardDetails>& RewardDetailModels() const { return rewardDetailModels; }
    std::string RewardDesc() const;

    void OpenDetailCommand();
    void OpenCommand();
    void ExitCommand();

private:
    void OnInstantiate() override {}
    void OstrelTileMapEntity_OnValidPointerClickEvent(PointerEvent* /*pointer*/) override { OpenDetailCommand(); }
    void OnClickEffectCompleted() override;
    void PlayDestoryEffect() override { DoDestory(); }

    void LoadData();
    /// False when the package names an item that does not exist.
    bool AddDetails(const WeightRewardPackageItemData& package, OrderedSet<std::string>& seen);
    void Draw(const WeightRewardPackageItemData& package, const WorldLvReward& line);
    void AddToContents(const IItemData& item);
    /// A cell for every map item inside; or none, and a toast.
    std::optional<List<Vec2PosInt>> FindRoom() const;

    Row<BoxTileMapItemData> nestBoxTileMapItemData;
    Ref<BoxTileMapItem> nestBoxTileMapItem;
    Ref<RewardDetails> rewardDetailModels;
};

} // namespace ostrel
