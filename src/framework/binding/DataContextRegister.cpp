/*
 * Finds the data context through its node on creation, keeps it, and hands it to the
 * `BindingManager` with the required source's name. Destruction withdraws that same context. When
 * none is found, an error is logged and nothing is added.
 */
#include "framework/binding/DataContextRegister.h"

#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/BindingManager.h"

namespace ostrel {

OSTREL_REFLECT(DataContextRegister) {
    OSTREL_FIELDS(requiredSource);
}

void DataContextRegister::OnCreate() {
    dataContext = Node().Find<IDataContext>();
    if (!dataContext) {
        return Log::ErrorAt(this, "No data context");
    }
    BindingManager::Instance().AddDataContext(dataContext, requiredSource);
}

void DataContextRegister::OnDestroy() {
    BindingManager::Instance().RemoveDataContext(dataContext);
}

} // namespace ostrel
