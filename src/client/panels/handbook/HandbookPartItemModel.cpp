/*
 * Reads a part's row by its ID and passes on each change of state: to the bindings, to the badge,
 * and last to the entry, which may swap its description for its parts.
 */
#include "client/panels/handbook/HandbookPartItemModel.h"

#include "client/panels/handbook/HandbookItemModel.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

OSTREL_REFLECT(HandbookPartItemModel) {
    OSTREL_READ_ONLY(NestData, ItemID, IconName, Name, HintType, IsBox, Category);
    OSTREL_READ_WRITE(IsFinal, NextHintType, TutorialClaim);
}

HandbookPartItemModel::HandbookPartItemModel(std::string_view itemID)
    : nestData(GameDataSet::Instance().GetHandbookPartData(itemID)) {}

std::string HandbookPartItemModel::Name() const {
    return nestData ? Localized(nestData->Name) : "";
}

void HandbookPartItemModel::OnStateChanged() {
    NotifyPropertiesChanged({"State", "Gray", "Lock", "Name"});
    RefreshRedPointState();
    // The entry sets itself as owner only after attaching the record, and is held weakly, so there
    // may be none.
    if (const Ref<HandbookItemModel> owner = Owner) {
        owner->CheckShowHandbookParts();
    }
}

} // namespace ostrel
