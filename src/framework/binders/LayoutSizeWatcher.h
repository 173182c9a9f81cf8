#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

class LayoutGroup;

/// Has the nearest layout group above arrange itself again when this rectangle changes size, however far up that is.
class LayoutSizeWatcher : public Component {
    OSTREL_OBJECT(LayoutSizeWatcher, Component)
private:
    void OnSizeChanged() override;
    void MarkLayout();
    Routine MarkLayoutNextFrame();

    Weak<LayoutGroup> layout;
    bool initialized = false;
};

} // namespace ostrel
