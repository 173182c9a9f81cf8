/*
 * Provides the model and the fixture that the binder tests share. ShowBound links the fixture's
 * three members: it gives the model to a new context and spawns the view under it, after which
 * Part reaches the view's components. Replacing the model has no effect on a view until ShowBound
 * runs again.
 */
#pragma once

#include "framework/binders/lists/FocusListBinders.h"
#include "framework/binders/lists/ICollectionView.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "framework/collections/ObservableList.h"
#include "support/InterfaceTest.h"

namespace ostrel {

/// A model with something for every binder. It is also the element of its own list.
class SampleModel : public BindableObject, public IDynamicSizeViewItem {
    OSTREL_OBJECT(SampleModel, BindableObject)
public:
    explicit SampleModel(int number = 0) : number(number) {}

    int Number() const { return number; }
    void SetNumber(int value) { SetProperty(number, value, "Number"); }
    const Value& Anything() const { return anything; }
    void SetAnything(Value value) { SetProperty(anything, std::move(value), "Anything"); }
    Ref<ICollectionView> View() const { return view; }
    // Sets the view without a notification; a collection binder calls it through its
    // collectionViewPath.
    void SetView(Ref<ICollectionView> value) { view = std::move(value); }
    void CountDownCommand() { SetNumber(number - 1); }
    bool CanCountDown() const { return number > 0; }
    int ItemSizeIndex() const override { return sizeIndex; }

    // Plain fields: after replacing one, a test has to notify by hand.
    Ref<ObservableList<Ref<SampleModel>>> Items = New<ObservableList<Ref<SampleModel>>>();
    int Limit = 50;
    int sizeIndex = 0;

private:
    int number;
    Value anything;
    Ref<ICollectionView> view;
};

class BinderTest : public InterfaceTest {
protected:
    /// Puts a view under a data context that holds `model`.
    void ShowBound(std::string json) {
        // Expected positions in the tests rest on this size of 400 by 300.
        const Weak<SceneObject> panel = Show(R"({"DataContext": {}, "LayoutRect": {"size": [400, 300]}})");
        context = panel->Find<DataContext>();
        // Comes before the spawn, so that the bindings find their values at once.
        context->SetSource(model);
        view = Spawn(std::move(json), panel.Get());
    }

    template <class T>
    Ref<T> Part(std::string_view path = ".") const {
        return view->FindChild(path)->Find<T>();
    }

    Ref<SampleModel> model = New<SampleModel>();
    Weak<DataContext> context;
    Weak<SceneObject> view;
};

} // namespace ostrel
