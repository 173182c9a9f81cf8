#pragma once

#include "engine/scene/SceneObject.h"

// Builds trees of scene objects, outside the scene, from the JSON form that docs/architecture.md describes.
// Both functions throw `DataError` naming the file and the node.

namespace ostrel {

/// The top object is named after the file. Most code goes through `Resources`, which keeps what it has read.
Ref<SceneObject> ReadTemplateFile(std::string_view path);

/// A nameless holder whose children are the scene's top objects.
Ref<SceneObject> ReadSceneFile(std::string_view path);

} // namespace ostrel
