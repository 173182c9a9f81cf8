#pragma once

#include "client/presentation/effects/UIItemFlyManager.h"

namespace ostrel {

class Image;
class Text;

/// One icon on its way across the interface. It lives for one flight.
class UIFlyItem : public Component {
    OSTREL_OBJECT(UIFlyItem, Component)
public:
    OSTREL_NESTED_ENUM(FlyStateType, None, Prepare, Flying, Delay);

    /// `action` is called after the manager has heard of the landing. Without `enablePrepare` the later icons of a
    /// flight are smaller.
    void StartFlyingFromUI2UI(Vector3 srcPosition, Vector3 targetPosition, Action action, bool enablePrepare);
    void SetIcon(Ref<Sprite> sprite, bool setNativeSize) const;

    FlyStateType FlyState() const { return flyState; }
    void SetFlyState(FlyStateType value);

    /// Until it sets off.
    float delayTime = 0;
    /// Its place in its flight.
    float indexOffset = 0;
    UIItemFlyManager::TargetType targetType = UIItemFlyManager::TargetType::Diamond;
    /// Optional.
    Weak<Text> text;

private:
    void Land();

    bool useBezier = false;
    float duration = 1;
    bool onlyDisable = false;
    Vector2 scaleOffset;
    Weak<Image> icon;

    FlyStateType flyState = FlyStateType::None;
    Action CompleteAction;
};

} // namespace ostrel
