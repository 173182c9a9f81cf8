#pragma once

#include "engine/ui/Widget.h"

namespace ostrel {

/// What knows how much room it would like: a text, a row, a grid.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;

    /// The height may depend on the present width.
    virtual float PreferredLength(Axis axis) = 0;
};

/// Sizes its own rectangle or places its children. It works only when marked, in the layout phase, deepest first;
/// what it changes marks the others, until all is at rest.
class LayoutController : public Widget {
    OSTREL_OBJECT(LayoutController, Widget)
public:
    static void MarkAllOn(const SceneObject& node);
    /// Does at once what the layout phase would, for code that must read a size that it has just affected.
    static void RebuildMarked();
    static bool IsRebuilding();

    void MarkForRebuild();

protected:
    void OnEnable() override {
        Widget::OnEnable();
        MarkForRebuild();
    }
    void OnChildrenChanged() override { MarkForRebuild(); }

    virtual void Rebuild() = 0;

private:
    bool marked = false;
};

} // namespace ostrel
