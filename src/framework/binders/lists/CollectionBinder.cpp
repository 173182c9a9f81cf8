/*
 * Checks the template, prepares the supply of views and binds the collection, which then asks this
 * binder for a view whenever it needs one.
 */
#include "framework/binders/lists/CollectionBinder.h"

#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(CollectionBinder) {
    OSTREL_FIELDS(collectionPath, collectionViewPath, viewTemplate, container, usePool);
    OSTREL_READ_ONLY(CollectionView);
}

void CollectionBinder::CreateBinding() {
    if (!viewTemplate || !viewTemplate->Find<IDataContext>()) {
        return Log::ErrorAt(&Node(), "ViewTemplate need IDataContext component");
    }
    views = ViewSupply(*viewTemplate, usePool);
    collectionBinding = Bind(New<CollectionBinding>(collectionPath, this));
    if (!collectionViewPath.empty()) {
        // Must exist before the binding below, which reads it through the CollectionView property.
        collectionBinding->CreateCollectionView();
        Bind(New<Binding>(collectionViewPath, this, "CollectionView", BindingMode::OneWayToSource))
            ->SetFlags(ControlFlags::ResetSourceValue);
    }
}

Ref<SceneObject> CollectionBinder::CreateViewItem() {
    const Ref<SceneObject> view = views.Take(container ? *container : Node());
    // The number counts the views handed out, not their places, and does not go back when one is
    // released.
    view->SetName(Format("{0} {1}", viewTemplate->Name(), viewIndex++));
    return view;
}

} // namespace ostrel
