/*
 * Keeps a scroll view filled with pooled instances of the canvas nodes whose sections touch the
 * viewport. Scrolling only raises a flag through Rebuild, and OnLateUpdate then does at most one
 * Refresh in a frame, which adds and removes the difference between the wanted sections and the
 * shown ones. Adding a section puts one reference on the widget of each node shown from it, so a
 * node in several sections needs just one widget. Until SetUp has found scrollRect, OnEnable and
 * OnLateUpdate do nothing.
 */
#include "client/presentation/widgets/CanvasPrinter.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

namespace ostrel {

OSTREL_REFLECT(CanvasPrinter) {
    OSTREL_FIELDS(data, enableDebug, centerFocus, ignoreCull, enableClear);
}

Routine CanvasPrinter::SetUp() {
    co_await NextFrame();
    scrollRect = Node().Find<ScrollView>();
    scrollRect->Content().SetSizeDelta({data->width, data->height});
    startContentPosition = scrollRect->Content().AnchoredPosition();
    scrollRect->Changed.Add(this, &CanvasPrinter::Rebuild);
    Rebuild();
}

void CanvasPrinter::OnEnable() {
    if (!scrollRect) {
        return;
    }
    Rebuild();
    scrollRect->Content().SetAnchoredPosition(startContentPosition);
    if (enableClear) {
        sectionList.Clear();
    }
}

void CanvasPrinter::OnLateUpdate() {
    if (scrollRect && std::exchange(dirtyFlag, false)) {
        Refresh();
    }
}

List<int> CanvasPrinter::SectionsInView() const {
    const Vector2 size(data->width, data->height);
    if (ignoreCull) {
        // The list's own length is the next number, so three sections give 0, 1, 2.
        List<int> all;
        while (all.Count() < data->sectionList.Count()) {
            all.Add(all.Count());
        }
        return all;
    }
    const Vector2 position = scrollRect->Content().AnchoredPosition();
    // With `centerFocus`, moving the content moves the corner the other way from the canvas's
    // middle: a 2000 by 1000 canvas at (300, 100) gives (700, 400).
    const Vector2 corner = centerFocus ? size / 2 - position : Vector2(position.x, -position.y);
    return data->SectionsIn(Rect::FromSize(corner, scrollRect->Viewport().Size()));
}

void CanvasPrinter::Refresh() {
    const List<int> newSectionList = SectionsInView();
    if (newSectionList == sectionList) {
        return;
    }
    // New sections come before old ones go. A widget shared by both then counts 1, 2, 1 and never
    // touches 0, which would send it through the pool for nothing.
    for (const int section : newSectionList) {
        if (!sectionList.Contains(section)) {
            AddSection(section);
        }
    }
    for (const int section : sectionList) {
        if (!newSectionList.Contains(section)) {
            RemoveSection(section);
        }
    }
    SortWidgets();
    sectionList = newSectionList;
}

void CanvasPrinter::AddSection(int section) {
    Trace("Add section: {0}", section);
    for (const int place : data->sectionList[section].nodeIndexList) {
        if (widgetDictionary.Contains(place)) {
            Trace("Widget is already created. {0}", data->nodeList[place].ToString());
        } else if (!Filter || Filter(data->nodeList[place])) {
            CreateWidget(place);
        } else {
            // A node that was filtered out has no widget whose references could be counted.
            continue;
        }
        ++widgetDictionary.At(place).referencedCount;
    }
}

void CanvasPrinter::RemoveSection(int section) {
    Trace("Remove section: {0}", section);
    for (const int place : data->sectionList[section].nodeIndexList) {
        // Nodes that the filter kept out are not found here and are passed over.
        if (Widget* widget = widgetDictionary.Find(place); widget && --widget->referencedCount == 0) {
            DestroyWidget(place);
        }
    }
}

void CanvasPrinter::CreateWidget(int place) {
    const CanvasData::Node& node = data->nodeList[place];
    List<Weak<SceneObject>>& idle = viewPool[node.source];
    // A pooled instance was only deactivated, not moved to another parent, so it needs no parent
    // here.
    const Ref<SceneObject> instance =
        idle.IsEmpty() ? node.source->Instantiate(&scrollRect->Content().Node()) : Ref<SceneObject>(idle.TakeFirst());
    instance->SetActive(true);
    LayoutRect& rect = LayoutRect::Of(*instance);
    rect.SetAnchoredPosition(node.anchoredPosition);
    rect.SetSizeDelta(node.sizeDelta);
    Trace("CreateWidget {0}", node.ToString());
    // The count starts at 0, and AddSection raises it to 1 as soon as this returns.
    widgetDictionary.Add(place, {instance});
    ObjectCreated({node, *instance});
}

void CanvasPrinter::DestroyWidget(int place) {
    const CanvasData::Node& node = data->nodeList[place];
    Trace("DestroyWidget {0}", node.ToString());
    const Ref<SceneObject> instance = widgetDictionary.Take(place).instance;
    instance->SetActive(false);
    viewPool[node.source].Add(instance);
    ObjectDestroyed({node, *instance});
}

void CanvasPrinter::SortWidgets() {
    List<int> places = widgetDictionary.Keys();
    places.SortBy([this](int place) { return data->nodeList[place].index; });
    for (const int place : places) {
        // Moving each to the end in rising order leaves the highest index last: 5, 2, 9 end up as
        // 2, 5, 9.
        widgetDictionary.At(place).instance->MoveToLastSibling();
    }
}

void CanvasPrinter::OnDestroy() {
    List<Weak<SceneObject>> instances;
    for (const auto& [place, widget] : std::exchange(widgetDictionary, {})) {
        instances.Add(widget.instance);
    }
    for (const auto& [source, idle] : std::exchange(viewPool, {})) {
        instances.AddRange(idle);
    }
    // The list holds shown and idle instances alike. Those that are already gone test as null and
    // are skipped.
    for (const Weak<SceneObject>& instance : instances) {
        if (instance) {
            instance->Destroy();
        }
    }
}

void CanvasPrinter::Trace(std::string_view pattern, const Value& subject) const {
    if (enableDebug) {
        Log::Info(pattern, subject);
    }
}

} // namespace ostrel
