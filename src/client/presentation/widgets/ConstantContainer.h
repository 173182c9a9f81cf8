#pragma once

#include "framework/binders/lists/ItemsBinding.h"
#include "framework/binding/Binder.h"

namespace ostrel {

/// A fixed set of item views that stand ready in a template, handed out in turn and then from the first again.
class ContainerPreprocess : public Component {
    OSTREL_OBJECT(ContainerPreprocess, Component)
public:
    Ref<SceneObject> GetViewItem();
    /// Takes the children of `content` that have a data context as its items.
    void SaveLevelNode();

private:
    Weak<SceneObject> content;
    List<Weak<SceneObject>> items;
    int nextItem = 0;
};

/// Shows a collection in the views of the `ContainerPreprocess` beside it, and never makes or destroys one.
class ConstantContainerControlBinder : public Binder, public IViewFactory {
    OSTREL_OBJECT(ConstantContainerControlBinder, Binder)
public:
    Ref<SceneObject> CreateViewItem() override;
    void ReleaseViewItem(SceneObject&) override {}

private:
    void CreateBinding() override;

    std::string sourcePath;
    Weak<SceneObject> container;
    Weak<ContainerPreprocess> preprocess;
};

} // namespace ostrel
