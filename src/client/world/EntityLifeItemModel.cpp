/*
 * Picks the marker's picture afresh from the project settings at each read, by whether the marker
 * is full at that moment.
 */
#include "client/world/EntityLifeItemModel.h"

#include "client/tilemap/CustomProjectSettingConfig.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(EntityLifeItemModel) {}

std::string EntityLifeItemModel::Icon() const {
    const CustomProjectSettingConfig& settings = CustomProjectSetting::Config();
    return Full() ? settings.entityLifeFullIcon : settings.entityLifeEmptyIcon;
}

} // namespace ostrel
