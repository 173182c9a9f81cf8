/*
 * Steps the added operations once per frame and drops each when it needs no more steps. Dropped
 * does not mean done: a load is dropped once its request is started, and its `IsDone` then follows
 * that request.
 */
#include "framework/dispatch/AsyncController.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(AsyncController) {
    OSTREL_FIELDS(enableDebug);
}

bool ResourceLoadOperation::Advance() {
    request = Resources::Instance().LoadLater(assetPath, assetType);
    return false;
}

std::string ResourceLoadOperation::ToString() const {
    return Format("(ResourceLoadOperation {0})", assetPath);
}

bool WaitAllOperation::IsDone() const {
    // An empty list counts as done at once.
    return operationList.All([](const Ref<BaseOperation>& operation) { return operation->IsDone(); });
}

std::string WaitAllOperation::ToString() const {
    return Format("(WaitAllOperation operationCount={0})", operationList.Count());
}

void AsyncController::OnUpdate() {
    for (int i = 0; i < inProgressOperations.Count();) {
        if (inProgressOperations[i]->Advance()) {
            ++i;
            continue;
        }
        // `i` stays put, since taking the operation out brings the next one to this index.
        const Ref<BaseOperation> finished = inProgressOperations.TakeAt(i);
        if (enableDebug) {
            Log::Info("{0} is done", finished);
        }
    }
}

} // namespace ostrel
