#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/binding/Bindable.h"

namespace ostrel {

/// Base of a view model that lives on a scene object.
class BindableBehaviour : public Bindable<Component> {};

} // namespace ostrel
