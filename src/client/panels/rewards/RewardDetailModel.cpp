#include "client/panels/rewards/RewardDetailModel.h"

#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(RewardDetailModel) {
    OSTREL_READ_ONLY(IconName, ItemName, Amount, AmountDesc);
}

std::string RewardDetailModel::ItemName() const {
    return nestData ? Localized(nestData->Name) : "";
}

} // namespace ostrel
