/*
 * Makes the mascot the source of its view's bindings once it is instantiated, and withdraws it on
 * release.
 */
#include "client/world/items/MascotTileMapItemModel.h"

#include "engine/core/Reflect.h"
#include "framework/binding/IDataContext.h"

namespace ostrel {

OSTREL_REFLECT(MascotTileMapItemModel) {
    OSTREL_READ_ONLY(HappyTrigger, GeXing2Trigger, GeXing3Trigger, WorkStartTrigger, WorkEndTrigger);
}

void MascotTileMapItemModel::OnInstantiate() {
    Base::OnInstantiate();
    if (dataContext) {
        dataContext->SetSource(this);
    }
}

void MascotTileMapItemModel::Release() {
    Base::Release();
    // Without this the context would go on pointing at a released model.
    if (dataContext) {
        dataContext->SetSource(nullptr);
    }
}

} // namespace ostrel
