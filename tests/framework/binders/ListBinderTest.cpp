/*
 * Checks how collection binders turn a model's list into rows, both with a view for each element
 * and with views only for those in sight. Fill adds numbered elements, ShowBound or ShowVirtual
 * displays them, and Rows reads the visible numbers back as one string after a frame. Expected
 * rows and positions follow from the room of 400 by 300 around the screen's centre and from the
 * size of a row.
 */
#include "BinderTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace ostrel {

namespace {

class ListBinderTest : public BinderTest {
protected:
    ListBinderTest() {
        // The template has to be provided before a view names it. Its own DataContext lets each
        // row show the Number of its element.
        Resources::Instance().Provide("NumberRow", R"({"extends": "Kit/Row", "DataContext": {},
            "children": [{"name": "Card/Slot", "active": false}, {"name": "Card/Label", "TextBinder": {"path": "Number"}}]})");
    }

    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            model->Items->Add(New<SampleModel>(i));
        }
    }

    void ShowVirtual(std::string_view binder, std::string_view fields, std::string_view kit = "ScrollList") {
        // The nulls take the layout components off the content, as these binders place their rows
        // themselves. The fields go in as JSON members and must not be empty, because a comma
        // precedes them.
        ShowBound(Format(R"({{"extends": "Kit/{0}", "{1}": {{"path": "Items", "itemTemplate": "@NumberRow", {2}}},
            "children": [{{"name": "Viewport/Content", "ColumnLayout": null, "RowLayout": null, "FitToContent": null}},
                         {{"name": "Prev", "Button": {{}}}}, {{"name": "Next", "Button": {{}}}}]}})",
                         kit, binder, fields));
        // Gives a glide to the first focus time to finish.
        RunFor(0.5);
    }

    LayoutRect& Content() const { return Part<ScrollView>()->Content(); }

    /// What the active rows read after the next frame, from the top down and from left to right.
    std::string Rows() {
        RunFrames();
        List<Ref<Text>> labels = view->FindAllInChildren<Text>();
        // Higher rows have a larger y, so x - y grows both downwards and to the right, and one key
        // serves lists of either direction.
        labels.SortBy([](const Ref<Text>& label) { return label->Node().Position().x - label->Node().Position().y; });
        List<std::string> texts;
        for (const Ref<Text>& label : labels) {
            texts.Add(label->GetText());
        }
        return Join(texts, " ");
    }
};

int NumberOf(const Value& element) {
    return element.As<Ref<SampleModel>>()->Number();
}

TEST_F(ListBinderTest, ViewsFollowEveryChangeOfACollection) {
    Fill(3);
    ShowBound(R"({"ColumnLayout": {}, "CollectionBinder": {"collectionPath": "Items", "viewTemplate": "@NumberRow"}})");
    auto& items = *model->Items;
    items.Insert(0, New<SampleModel>(7));
    // The new view comes last although its element is first in the list. The replacement below
    // brings all views into list order, 7 0 8 2.
    EXPECT_EQ(Rows(), "0 1 2 7");
    items.Set(2, New<SampleModel>(8));
    EXPECT_EQ(Rows(), "7 0 8 2");

    // The list is now 0 8 2 7, but the view of 7 survives the removal of the first of its two
    // entries and keeps its place.
    items.Add(items.At(0));
    items.RemoveAt(0);
    EXPECT_EQ(Rows(), "7 0 8 2") << "It was in the list twice";
    items.RemoveAt(3);
    items.Sort([](const auto& a, const auto& b) { return a->Number() > b->Number(); });
    EXPECT_EQ(Rows(), "8 2 0");

    items.SetIsNotifying(false);
    items.Add(New<SampleModel>(9));
    items.SetIsNotifying(true);
    items.NotifyCollectionReset();
    EXPECT_EQ(Rows(), "8 2 0 9");

    // Items is swapped without a notification, so the next line sends one. What is added to the
    // former list must no longer appear.
    const auto former = std::exchange(model->Items, New<ObservableList<Ref<SampleModel>>>());
    model->PublicNotifyAllPropertiesChanged();
    former->Add(New<SampleModel>(5));
    Fill(1);
    EXPECT_EQ(Rows(), "0");
}

TEST_F(ListBinderTest, TheModelFiltersAndSortsThroughItsView) {
    Fill(5);
    ShowBound(R"({"ColumnLayout": {},
        "CollectionBinder": {"collectionPath": "Items", "collectionViewPath": "View", "viewTemplate": "@NumberRow"}})");
    model->View()->Filter = [](const Value& element) { return NumberOf(element) % 2 == 0; };
    // A positive result puts a after b, so larger numbers come first.
    model->View()->Sort = [](const Value& a, const Value& b) { return NumberOf(b) - NumberOf(a); };
    model->Items->Add(New<SampleModel>(6));
    EXPECT_EQ(Rows(), "6 4 2 0");
    EXPECT_EQ(model->View()->Count(), 4);

    context->SetSource(nullptr);
    EXPECT_FALSE(model->View());
    EXPECT_EQ(Rows(), "");
}

TEST_F(ListBinderTest, APoolKeepsWhatItHasRoomForAlsoFromAPanelThatCloses) {
    const std::string panel = R"({"ColumnLayout": {},
        "CollectionBinder": {"collectionPath": "Items", "viewTemplate": "@NumberRow", "usePool": true}})";
    const auto pool = Spawn(R"({"ViewPoolManager": {"pools": ["."]},
        "ViewPool": {"itemTemplate": "@NumberRow", "preloadCount": 1, "poolCapacity": 2}})");
    const Weak<SceneObject> preloaded = pool->Children().First();
    Fill(3);
    ShowBound(panel);
    // The pool's one preloaded view is used before a new one is made. Of the three views given
    // back later, two fit the capacity and stay.
    EXPECT_EQ(view->Children().First(), preloaded);
    model->Items->Clear();
    RunFrames();
    EXPECT_EQ(pool->Children().Count(), 2);
    EXPECT_EQ(view->Children().Count(), 0);

    Fill(3);
    // The rows must go back to the pool before their parent takes them down with it; the next
    // panel then shows the same three elements.
    view->Destroy();
    RunFrames();
    ShowBound(panel);
    EXPECT_EQ(Rows(), "0 1 2");
}

TEST_F(ListBinderTest, ALongListHasViewsOnlyForWhatIsInSight) {
    Fill(100);
    ShowVirtual("ListDynamicBinder", R"("itemSize": 50)");
    // Six rows of 50 fill the height of 300, and the one that begins exactly at the edge is kept
    // as well.
    EXPECT_EQ(Rows(), "0 1 2 3 4 5 6");
    Content().SetAnchoredPosition({0, 125});
    EXPECT_EQ(Rows(), "2 3 4 5 6 7 8");
    // Row 5 spans 250 to 300. Scrolled by 125, its middle is at 150, the centre of the room.
    EXPECT_THAT(ScreenPointOf(Content().Node().FindChild("NumberRow 5")), IsAbout(640, 360));
    model->Items->RemoveAt(3);
    EXPECT_EQ(Rows(), "2 4 5 6 7 8 9");
    EXPECT_EQ(Content().Node().Children().Count(), 7);

    const auto items = std::exchange(model->Items, nullptr);
    model->PublicNotifyAllPropertiesChanged();
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(Content().Size().y, 0);
    RunFor(2);
    model->Items = items;
    model->PublicNotifyAllPropertiesChanged();
    // With the list gone the content shrank to nothing, so the rows start from the top again and
    // not from the earlier scroll position.
    EXPECT_EQ(Rows(), "0 1 2 4 5 6 7");
}

TEST_F(ListBinderTest, ACarouselGlidesToItsFocusAndSnapsAfterADrag) {
    Fill(10);
    model->SetNumber(9);
    ShowVirtual("CustomDynamicBinder", R"("focusPath": "Number", "prevArrow": "Prev", "nextArrow": "Next",
                                          "prevBtn": "Prev", "nextBtn": "Next")");
    EXPECT_EQ(Rows(), "7 8 9");
    EXPECT_TRUE(view->FindChild("Prev")->Active());
    EXPECT_FALSE(view->FindChild("Next")->Active());

    // Rows are 100 high, and a drag rests at the nearest one: 149 goes back to 100, 151 on to 200.
    // The focus is then 2, so Next moves it to 3.
    for (const auto& [droppedAt, restsAt] : {std::pair(149, 100), {151, 200}}) {
        Content().SetAnchoredPosition(Vector2(0, droppedAt));
        Part<ScrollView>()->DragEnded(*New<PointerEvent>());
        RunFor(0.5);
        EXPECT_THAT(Content().AnchoredPosition(), IsAbout(0, restsAt));
    }
    Part<Button>("Next")->Click();
    RunFor(0.5);
    EXPECT_EQ(Rows(), "3 4 5 6");

    context->SetSource(nullptr);
    Part<Button>("Next")->Click();
    Part<ScrollView>()->DragEnded(*New<PointerEvent>());
    // Without a source, neither the button nor a drag may move the focus.
    EXPECT_EQ(Part<CustomDynamicBinder>()->FocusIndex(), 3);
}

TEST_F(ListBinderTest, ASidewaysCarouselCountsFromTheLeft) {
    Fill(10);
    model->SetNumber(2);
    ShowVirtual("CustomDynamicBinder", R"("focusPath": "Number", "viewType": "Horizontal")", "ScrollStrip");
    EXPECT_EQ(Rows(), "2 3 4 5 6");
    // The room's left edge is at 640 - 200, and half a row of 100 brings the middle of row 2 to
    // 640 - 150.
    EXPECT_THAT(ScreenPointOf(Content().Node().FindChild("NumberRow 2")), IsAbout(640 - 150, 360));
}

TEST_F(ListBinderTest, RowsChooseTheirSizes) {
    Fill(20);
    ShowVirtual("MultiItemSizeDynamicBinder", R"("focusPath": "Number", "itemSize": [80, 200])");
    EXPECT_EQ(Rows(), "0 1 2 3");
    model->Items->At(1)->sizeIndex = 1;
    model->Items->At(1)->OnItemSizeChanged();
    // Row 1 now spans 80 to 280 and row 2 ends at 360, beyond the 300 in sight, so row 3 drops
    // out.
    EXPECT_EQ(Rows(), "0 1 2");

    model->SetNumber(10);
    RunFor(0.5);
    // Ten rows lie before row 10, nine of 80 and one of 200, so it starts at 920. Less half the
    // room, that puts its start in the middle.
    EXPECT_THAT(Content().AnchoredPosition(), IsAbout(0, 9 * 80 + 200 - 150));
}

} // namespace

} // namespace ostrel
