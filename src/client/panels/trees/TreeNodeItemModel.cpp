/*
 * Shows one node by combining its fixed row with three changing records: its own level, the
 * player's ecology level and the points to spend. All three report to OnRecordChanged, which works
 * out afford anew and updates the red point. The afford flag is stored, not computed on reading,
 * so it stays false until UpdateCanAfford is first called, which the constructor leaves to its
 * caller.
 */
#include "client/panels/trees/TreeNodeItemModel.h"

#include "client/panels/FollowRecord.h"
#include "client/panels/menu/RedPointViewModel.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

OSTREL_REFLECT(TreeNodeItemModel) {
    OSTREL_READ_ONLY(NestData, ItemID, ItemName, IconName, Level, Price, Value, UnlockLevel, Unlocked, Afford);
    OSTREL_READ_ONLY(Description, UpgradeCommand);
}

TreeNodeItemModel::TreeNodeItemModel(Row<TreeNode> row, Ref<EcologyTreeMessage> ecology, Ref<HealthyTreeMessage> tree)
    : nestData(std::move(row)) {
    SetEcologyMessage(std::move(ecology));
    SetPlayerMessage(std::move(tree));
    // Texts are localized at each read, so a change of language needs only a notice to show.
    Localization::Instance().LanguageChanged.Add(this, &Self::OnLocalize);
    tileData = GameDataSet::Instance().GetTileMapItemData(nestData->TargetTileID);
}

void TreeNodeItemModel::Release() {
    if (nestMessage) {
        nestMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
    if (treeMessage) {
        treeMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
    if (ecologyMessage) {
        ecologyMessage->PropertyChanged.Remove(this, &Self::OnRecordChanged);
    }
    Localization::Instance().LanguageChanged.Remove(this, &Self::OnLocalize);
}

template <class Record>
void TreeNodeItemModel::Attach(Ref<Record>& kept, Ref<Record> record) {
    // A record that is already followed gives false here, which spares the views a full refresh.
    if (FollowRecord(*this, kept, std::move(record), &Self::OnRecordChanged)) {
        NotifyAllPropertiesChanged();
    }
}

void TreeNodeItemModel::SetMessage(Ref<TreeNodeItem> record) {
    Attach(nestMessage, std::move(record));
}

void TreeNodeItemModel::SetEcologyMessage(Ref<EcologyTreeMessage> record) {
    Attach(ecologyMessage, std::move(record));
}

void TreeNodeItemModel::SetPlayerMessage(Ref<HealthyTreeMessage> record) {
    Attach(treeMessage, std::move(record));
}

std::string TreeNodeItemModel::ItemName() const {
    return Localized(nestData->ItemName);
}

std::string TreeNodeItemModel::IconName() const {
    return tileData ? tileData->IconName : "";
}

std::string TreeNodeItemModel::Description() const {
    const int value = Value();
    return value == 0 ? "" : Localized(TranslationID::TreeNode_DescFormat, "", value);
}

void TreeNodeItemModel::OnRecordChanged(Object&, PropertyName name) {
    // A new level and a new ecology level change the price and what may be bought, as fewer acorns do.
    if (name == "TreeNodePoint") {
        UpdateCanAfford();
    } else if (name == "EcologyLevel") {
        NotifyPropertyChanged("Unlocked");
        UpdateCanAfford();
        RefreshRedPoint();
    } else if (name == "Level") {
        // Price, value and description all follow from the level, so everything is announced.
        NotifyAllPropertiesChanged();
        UpdateCanAfford();
        RefreshRedPoint();
    }
}

void TreeNodeItemModel::UpdateCanAfford() {
    // Having exactly the price is enough: 5 points for a price of 5 gives true. The price is
    // looked up at the present level, so the same points may fall short after an upgrade. A
    // missing tree or ecology record counts as not affordable.
    const bool enough = treeMessage && treeMessage->TreeNodePoint() >= Price() && Unlocked();
    if (SetProperty(afford, enough, "Afford")) {
        RefreshRedPoint();
    }
}

void TreeNodeItemModel::RefreshRedPoint() const {
    RedPointViewModel::Show(RedPointType::UpgradeTreeNode, std::to_string(ItemID()), afford && Unlocked());
}

} // namespace ostrel
