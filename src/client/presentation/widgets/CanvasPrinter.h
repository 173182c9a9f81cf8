#pragma once

#include "client/presentation/widgets/CanvasData.h"
#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace ostrel {

class ScrollView;

/// Shows a `CanvasData` in the scroll view on its object, with pooled objects for only the sections in view.
class CanvasPrinter : public Component {
    OSTREL_OBJECT(CanvasPrinter, Component)
public:
    struct ObjectEventArgs {
        const CanvasData::Node& node;
        SceneObject& instance;
    };

    /// Asks for a refresh late in the frame.
    void Rebuild() { dirtyFlag = true; }

    Event<const ObjectEventArgs&> ObjectCreated;
    Event<const ObjectEventArgs&> ObjectDestroyed;
    /// When given, only the nodes that pass it are shown.
    Callback<bool(const CanvasData::Node&)> Filter;

private:
    struct Widget {
        Weak<SceneObject> instance;
        /// How many of the shown sections hold its node.
        int referencedCount = 0;
    };

    void OnStart() override { StartRoutine(SetUp()); }
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Routine SetUp();
    List<int> SectionsInView() const;
    void Refresh();
    void AddSection(int section);
    void RemoveSection(int section);
    void CreateWidget(int place);
    void DestroyWidget(int place);
    void SortWidgets();
    void Trace(std::string_view pattern, const Value& subject) const;

    Ref<CanvasData> data;
    bool enableDebug = false;
    /// The content's position is measured from the middle of the canvas.
    bool centerFocus = false;
    bool ignoreCull = false;
    /// Forgets which sections are shown whenever it is enabled again.
    bool enableClear = false;

    /// Null until it is set up.
    Weak<ScrollView> scrollRect;
    Vector2 startContentPosition;
    bool dirtyFlag = false;
    List<int> sectionList;
    /// By the node's place in the data's list.
    Dictionary<int, Widget> widgetDictionary;
    Dictionary<Ref<SceneObject>, List<Weak<SceneObject>>> viewPool;
};

} // namespace ostrel
