#pragma once

#include "framework/binding/BindableObject.h"
#include "framework/binding/RelayCommand.h"
#include "gamedata/rows/TreeRows.h"
#include "server/state/records/MissionRecords.h"
#include "server/state/records/PlayerMessage.h"

namespace ostrel {

struct TileMapItemData;

/// A bough of the health tree: it buds at an ecology level, and each upgrade bought with acorns raises its level.
class TreeNodeItemModel final : public BindableObject {
    OSTREL_OBJECT(TreeNodeItemModel, BindableObject)
public:
    TreeNodeItemModel(Row<TreeNode> row, Ref<EcologyTreeMessage> ecology, Ref<HealthyTreeMessage> tree);

    void Release();
    // The same record again does nothing.
    void SetMessage(Ref<TreeNodeItem> record);
    void SetEcologyMessage(Ref<EcologyTreeMessage> record);
    void SetPlayerMessage(Ref<HealthyTreeMessage> record);

    /// Enough acorns, and the bough has budded.
    void UpdateCanAfford();
    void RefreshRedPoint() const;

    const Row<TreeNode>& NestData() const { return nestData; }
    int ItemID() const { return nestData->ItemID; }
    std::string ItemName() const;
    std::string IconName() const;
    int Level() const { return nestMessage ? nestMessage->Level() : 0; }
    /// For the next level.
    int Price() const { return nestData->Price.GetValue(Level()); }
    int Value() const { return nestData->Value.GetValue(Level()); }
    int UnlockLevel() const { return nestData->UnlockLevel; }
    bool Unlocked() const { return ecologyMessage && ecologyMessage->EcologyLevel() >= UnlockLevel(); }
    bool Afford() const { return afford; }
    /// Empty while the bough gives nothing.
    std::string Description() const;

    Ref<ICommand> UpgradeCommand;

private:
    template <class Record>
    void Attach(Ref<Record>& kept, Ref<Record> record);
    void OnRecordChanged(Object& sender, PropertyName name);
    void OnLocalize() { NotifyAllPropertiesChanged(); }

    Row<TreeNode> nestData;
    Ref<TreeNodeItem> nestMessage;
    Ref<HealthyTreeMessage> treeMessage;
    Ref<EcologyTreeMessage> ecologyMessage;
    Row<TileMapItemData> tileData;
    bool afford = false;
};

} // namespace ostrel
