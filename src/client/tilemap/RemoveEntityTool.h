#pragma once

#include "engine/input/PointerHandlers.h"
#include "framework/binding/BindableBehaviour.h"

namespace ostrel {

/// The spade of the interface: carried onto an item and let go, it asks whether to remove that; a tap says so.
/// A binding moves its object to `ScreenPos`, and it rests on its parent's pivot.
class RemoveEntityTool final : public BindableBehaviour, public IPressHandler {
    OSTREL_OBJECT(RemoveEntityTool, BindableBehaviour)
public:
    static constexpr const char* BindName = "RemoveEntityTool";

    /// The pointer while it is held, and otherwise where it is.
    Vector2 ScreenPos() const;

    void OnPointerDown(PointerEvent&) override { onDrag = true; }
    void OnPointerUp(PointerEvent& event) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool onDrag = false;
};

} // namespace ostrel
