/*
 * Feeds a bound collection from a fixed list of views instead of creating them. CreateBinding must
 * find the ContainerPreprocess on its own object before it binds, because CreateViewItem asks that
 * component for each view.
 */
#include "client/presentation/widgets/ConstantContainer.h"

#include "engine/core/Reflect.h"
#include "framework/binders/lists/CollectionBinding.h"
#include "framework/binding/IDataContext.h"

namespace ostrel {

OSTREL_REFLECT(ContainerPreprocess) {
    OSTREL_FIELDS(content, items);
}

Ref<SceneObject> ContainerPreprocess::GetViewItem() {
    if (items.IsEmpty()) {
        Log::ErrorAt(&Node(), "Items count is empty.");
        return nullptr;
    }
    // With three items the places run 0, 1, 2, 0, so a fourth request gets the first view again.
    return items[std::exchange(nextItem, (nextItem + 1) % items.Count())];
}

void ContainerPreprocess::SaveLevelNode() {
    items.Clear();
    // The new list may be shorter, and an old place could lie past its end.
    nextItem = 0;
    items.AddRange(content->Children().Where(
        [](const Ref<SceneObject>& child) { return child->Find<IDataContext>() != nullptr; }));
}

OSTREL_REFLECT(ConstantContainerControlBinder) {
    OSTREL_FIELDS(sourcePath, container);
}

void ConstantContainerControlBinder::CreateBinding() {
    preprocess = Node().Find<ContainerPreprocess>();
    if (!preprocess) {
        return Log::ErrorAt(&Node(), "preprocess is null");
    }
    Bind(New<CollectionBinding>(sourcePath, this));
}

Ref<SceneObject> ConstantContainerControlBinder::CreateViewItem() {
    const Ref<SceneObject> view = preprocess->GetViewItem();
    if (view && container) {
        view->SetParent(container.Get(), Keep::Local);
    }
    return view;
}

} // namespace ostrel
