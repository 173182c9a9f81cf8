#pragma once

#include "framework/binders/lists/CollectionBinding.h"
#include "framework/binders/lists/ViewPool.h"
#include "framework/binding/Binder.h"

namespace ostrel {

/// Fills a container with a copy of a template for each element of a collection.
class CollectionBinder : public Binder, public IViewFactory {
    OSTREL_OBJECT(CollectionBinder, Binder)
public:
    Ref<ICollectionView> CollectionView() const { return collectionBinding->CollectionView(); }

    Ref<SceneObject> CreateViewItem() override;
    void ReleaseViewItem(SceneObject& view) override { views.Release(view); }

private:
    void CreateBinding() override;

    std::string collectionPath;
    /// A property of the model that holds the collection view while bound. It may be left empty.
    std::string collectionViewPath;
    Weak<SceneObject> viewTemplate;
    /// Its own object, unless given.
    Weak<SceneObject> container;
    bool usePool = false;
    Weak<CollectionBinding> collectionBinding;
    ViewSupply views;
    int viewIndex = 0;
};

} // namespace ostrel
