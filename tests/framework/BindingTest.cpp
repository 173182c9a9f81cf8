/*
 * Checks the path from a model's property to a view and back, the commands and converters along
 * it, and the events that observable collections raise. Purse serves as source and as target: its
 * setters raise PropertyChanged, bindings find its properties by their reflected names, and a
 * two-way binding writes back the same way. The collection tests record raised events in one list,
 * so that their order can be compared as text.
 */
#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/Binder.h"
#include "framework/binding/BindingManager.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/RelayCommand.h"
#include "framework/collections/ObservableDictionary.h"
#include "framework/collections/ObservableList.h"
#include "framework/converters/ValueConverterProvider.h"
#include "support/EngineTest.h"

namespace ostrel {
namespace {

// A setter that goes through SetProperty raises its name only when the value differs. Inner and
// the public coins field can be written without raising anything, which the tests use to change a
// model silently.
class Purse : public BindableObject {
    OSTREL_OBJECT(Purse, BindableObject)
public:
    int Coins() const { return coins; }
    void SetCoins(int value) { SetProperty(coins, value, "Coins"); }
    const std::string& Label() const { return label; }
    void SetLabel(std::string value) { SetProperty(label, std::move(value), "Label"); }
    Ref<SceneObject> View() const { return view; }
    // Raises no change, and the weak field keeps the purse from holding the scene object alive.
    void SetView(Ref<SceneObject> value) { view = value; }
    // Does not check the balance itself; CanSpend is registered beside it as the condition.
    void SpendCommand() { SetCoins(coins - 1); }
    bool CanSpend() const { return coins > 0; }

    Ref<Purse> Inner;
    Ref<ObservableList<int>> Receipts = New<ObservableList<int>>();
    int coins = 0;

private:
    std::string label;
    Weak<SceneObject> view;
};

OSTREL_REFLECT(Purse) {
    OSTREL_READ_ONLY(Inner, Receipts);
    OSTREL_READ_WRITE(Coins, Label, View);
    // The command is then read like a property, under the name given here.
    AddCommand(type, "SpendCommand", &Purse::SpendCommand, &Purse::CanSpend);
}

class CoinLabel : public Binder {
    OSTREL_OBJECT(CoinLabel, Binder)
public:
    void SetText(std::string value) { text = std::move(value); }

    std::string text;

private:
    // The flag puts the text back to empty when the source goes away, instead of leaving the last
    // number on show.
    void CreateBinding() override { Bind("Coins", "Text", ControlFlags::ResetTargetValue); }
};

OSTREL_REFLECT(CoinLabel) {
    OSTREL_WRITE_ONLY(Text);
}

class BindingTest : public EngineTest {
protected:
    Ref<Purse> model = New<Purse>();
    Ref<Purse> view = New<Purse>();
};

TEST_F(BindingTest, HandlersAreWalkedLive) {
    std::string calls;
    // Needs its type written out, since the lambda refers to its own variable and auto would not
    // allow that.
    PropertyChangedHandler leaver = [&](Object&, PropertyName) {
        calls += "leaver ";
        model->PropertyChanged.Remove(leaver);
        model->PropertyChanged.Add([&](Object&, PropertyName) { calls += "newcomer "; });
    };
    model->PropertyChanged.Add(leaver);
    model->PropertyChanged.Add([&](Object&, PropertyName) { calls += "next "; });

    model->SetCoins(1);
    model->SetCoins(1);
    // Removing the leaver during the walk moves the next handler into its place, so the walk steps
    // over it and reaches the newcomer. The second SetCoins(1) changes nothing and raises nothing.
    EXPECT_EQ(calls, "leaver newcomer ");
    model->SetCoins(2);
    EXPECT_EQ(calls, "leaver newcomer next newcomer ");
}

TEST_F(BindingTest, ATwoWayBindingConvertsBothWaysAndSettles) {
    model->Inner = New<Purse>();
    const auto binding = New<Binding>("Inner.Coins", view.Get(), "Label", BindingMode::TwoWay);
    binding->Bind(model);
    // Bind pushes the current value at once, converted from int to string.
    EXPECT_EQ(view->Label(), "0");
    // Goes back as the number 12. The echo to the view would be the same text, which raises
    // nothing, so the exchange ends there.
    view->SetLabel("12");
    EXPECT_EQ(model->Inner->Coins(), 12);

    // Written past the setter, so the view hears of it only through the call that announces all
    // properties.
    model->Inner->coins = 13;
    model->Inner->PublicNotifyAllPropertiesChanged();
    EXPECT_EQ(view->Label(), "13");

    // Unbinding now sets the source to the default of its type and leaves the target with its last
    // text.
    binding->SetFlags(ControlFlags::ResetSourceValue);
    binding->Unbind();
    EXPECT_EQ(model->Inner->Coins(), 0);
    EXPECT_EQ(view->Label(), "13");
}

TEST_F(BindingTest, AFaultyPathLeavesTheBindingInert) {
    // Each row holds source path, target path and part of the expected error. The first one fails
    // because Inner is null here, not because the path is wrong.
    const std::array<const char*, 3> cases[] = {
        {"Inner.Coins", "Coins", "bindingSource is null"},
        {"Receipts.Total", "Coins", "Invalid source path Receipts.Total"},
        {"Coins", "Total", "Invalid target path Total"},
        {"", "Coins", "sourcePath is null"},
    };
    for (const auto& [sourcePath, targetPath, error] : cases) {
        const auto binding = New<Binding>(sourcePath, view.Get(), targetPath);
        binding->Bind(model);
        EXPECT_FALSE(binding->IsBound());
        // These faults go to the log and do not throw, so a view with one bad path can still bind
        // its others.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    // These two do throw, the first already while the binding is constructed.
    EXPECT_THROW(New<Binding>("Inner.X", view.Get(), "Coins"), ArgumentError);
    EXPECT_THROW(New<Binding>("Inner.Outer.Coins", view.Get(), "Coins")->Bind(model), ArgumentError);
    // A null in the middle of a path gives no value when reading and false when writing, without
    // an exception.
    EXPECT_TRUE(BindingUtility::GetNestedPropertyValue(model.Get(), "Inner.Inner.Coins").IsNone());
    EXPECT_FALSE(BindingUtility::SetNestedPropertyValue(model.Get(), "Inner.Coins", 1));
}

TEST_F(BindingTest, AViewFollowsItsNamedSourceAsThatComesAndGoes) {
    // The getter in the child writes its own scene object into the View property of whatever
    // source arrives.
    Resources::Instance().Provide("View", R"({
        "DataContext": {}, "DataContextRegister": {"requiredSource": "Purse"},
        "children": [{"name": "Label", "CoinLabel": {}, "ComponentGetter": {"path": "View", "target": "."}}]})");
    const Ref<SceneObject> screen = Resources::Instance().Load<SceneObject>("View")->Instantiate();
    const Ref<CoinLabel> label = screen->FindInChildren<CoinLabel>();
    BindingManager& manager = BindingManager::Instance();
    // A frame passes before there is a source, so the view has to wait for one.
    RunFrames();

    manager.AddSource(model, "Purse");
    manager.AddSource(view, "Purse");
    // A name holds one source at a time. The second is refused with a warning and the label goes
    // on following the first.
    EXPECT_THAT(TakeWarnings(), ElementsAre("Source Purse is already added."));
    model->SetCoins(3);
    EXPECT_EQ(label->text, "3");
    EXPECT_TRUE(model->View() == &label->Node());

    manager.RemoveSource(model);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(model->View());

    manager.AddSource(model, "Purse");
    // The model still has 3 coins, so the value is pushed on arrival without a change being
    // raised.
    EXPECT_EQ(label->text, "3");
    screen->DestroyNow();
    model->SetCoins(4);
    // The strong reference keeps the label readable after its object is destroyed; it was reset
    // and did not receive the 4.
    EXPECT_EQ(label->text, "");
}

TEST_F(BindingTest, ACommandDoesNotKeepItsModel) {
    const auto command = BindingUtility::GetPropertyValue(model.Get(), "SpendCommand").As<Ref<ICommand>>();
    model->SetCoins(1);
    EXPECT_TRUE(command->CanExecute());
    command->Execute();
    EXPECT_FALSE(command->CanExecute());

    // Refills the purse, so that the refusal below can only come from the lost model and not from
    // a lack of coins.
    model->SetCoins(1);
    model = nullptr;
    RunFrames();
    EXPECT_FALSE(command->CanExecute());
    // Must do nothing, as the object it would call is gone.
    command->Execute();
}

struct Doubler : Object, IValueConverter {
    std::string Name() const override { return "Doubler"; }
    Value Convert(const Value& value, const DeclaredType&) override { return value.As<int>() * 2; }
    Value ConvertBack(const Value& value, const DeclaredType&) override { return value.As<int>() / 2; }
};

TEST_F(BindingTest, ConvertersAreFoundByName) {
    ValueConverterProvider& provider = ValueConverterProvider::Instance();
    provider.Register("Doubler", New<Doubler>());
    provider.Register("Doubler", New<Doubler>());
    provider.Unregister("DefaultConverter", provider.DefaultConverter());
    // Both refusals leave the provider as it was: the first Doubler stays, and the default
    // converter cannot be taken out.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already added"), HasSubstr("is auto registration")));

    model->SetCoins(4);
    New<Binding>("Coins", view.Get(), "Coins", provider.GetValueConverter("Doubler"))->Bind(model);
    EXPECT_EQ(view->Coins(), 8);
    // An unknown name falls back to the default converter, not to null.
    EXPECT_TRUE(provider.GetValueConverter("Tripler") == provider.DefaultConverter());
}

/// Writes down what a collection raises.
class CollectionTest : public EngineTest {
protected:
    void Watch(ObservableCollection& collection) {
        // Both kinds of event go into one list, because their order relative to each other is part
        // of what is checked.
        collection.PropertyChanged.Add([this](Object&, PropertyName name) { raised.Add(std::string(name.Text())); });
        collection.CollectionChanged.Add([this](Object&, const NotifyCollectionChangedEventArgs& args) {
            raised.Add(Format("{0}({1}|{2})", args.Action(), Join(args.NewValues<std::string>(), ","),
                              Join(args.OldValues<std::string>(), ",")));
        });
    }
    std::string Take() { return Join(std::exchange(raised, {}), " "); }

    List<std::string> raised;
};

TEST_F(CollectionTest, AListReportsEveryChangeAndThenItsCount) {
    const auto list = New<ObservableList<int>>();
    Watch(*list);
    list->Clear();
    list->AddRange({3, 1});
    list->Set(0, 2);
    // Clear raises its events on an empty list too, and AddRange raises one event for the whole
    // range.
    EXPECT_EQ(Take(), "Reset(|) Count Add(3,1|) Count Replace(2|3) Count");
    list->Sort();
    EXPECT_FALSE(list->Remove(9));
    EXPECT_THROW(list->RemoveAt(2), ArgumentError);
    list->SetIsNotifying(false);
    list->Add(5);
    // Removing the absent 9 returns false and still raises Remove and Count, while the bad index
    // raises nothing. With notifying off, Add keeps quiet about the collection but still raises
    // Count.
    EXPECT_EQ(Take(), "Move(1,2|) Count Remove(|9) Count Count");
}

TEST_F(CollectionTest, ADictionaryReportsOnlyRealChanges) {
    const auto table = New<ObservableDictionary<std::string, int>>();
    Watch(*table);
    table->Clear();
    table->Set("a", 1);
    const Value entry = table->ElementAt(0);
    table->Set("a", 1);
    EXPECT_THROW(table->AddRange({{"b", 2}, {"a", 3}}), ArgumentError);
    // Shows that the range was refused as a whole: b came before the duplicate key and was still
    // not added.
    EXPECT_FALSE(table->Remove("b"));
    // Unlike the list, the dictionary raises its properties before the collection event. Clearing
    // it empty, setting an equal value and the refused range raise nothing.
    EXPECT_EQ(Take(), "Count Item[] Keys Values Add(1|)");
    EXPECT_EQ(table->ElementAt(0), entry);

    table->Set("a", 2);
    // Only the key decides. The 99 is ignored, and the event reports the stored value 2.
    table->RemoveEntry({"a", 99});
    EXPECT_EQ(Take(), "Count Item[] Keys Values Replace(2|1) Count Item[] Keys Values Remove(|2)");
}

} // namespace
} // namespace ostrel
