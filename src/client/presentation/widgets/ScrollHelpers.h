#pragma once

#include "engine/ui/ScrollView.h"

namespace ostrel {

/// A scroll view inside another, which takes only the drags that go its own way.
class VHScrollRect : public ScrollView {
    OSTREL_OBJECT(VHScrollRect, ScrollView)
public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    bool GoesOwnWay(Vector2 movement) const;

    /// Hands the other drags to `parentScroll`: the one given, or else the nearest above.
    bool throwParentScroll = false;
    Weak<ScrollView> parentScroll;
    bool isSelf = false;
};

/// Puts scroll views back to one position each time that it is enabled.
class ScrollRectAutoReset : public Component {
    OSTREL_OBJECT(ScrollRectAutoReset, Component)
private:
    void OnEnable() override;

    /// 1 is the top, or the right end.
    float resetValue = 0;
    List<Weak<ScrollView>> scrollRects;
};

} // namespace ostrel
