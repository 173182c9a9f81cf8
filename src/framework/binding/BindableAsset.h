#pragma once

#include "engine/io/Asset.h"
#include "framework/binding/Bindable.h"

namespace ostrel {

/// Base of a model that is loaded as a resource.
class BindableAsset : public Bindable<Asset> {};

} // namespace ostrel
