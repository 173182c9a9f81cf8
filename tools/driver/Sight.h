#pragma once

#include "Script.h"
#include "engine/scene/SceneObject.h"

// What a player would see on the screen, and where. Points are pixels from the bottom left.

namespace ostrel::driver {

struct VisibleText {
    Weak<SceneObject> object;
    std::string text;
};

/// Where a point of the object's world is on the screen, as its layer's camera sees it.
Vector2 ToScreen(const SceneObject& object, Vector3 world);

/// Those that are on the screen, unclipped and not faded out. What is drawn over them is not considered.
List<VisibleText> VisibleTexts();

/// The active objects that listen to the pointer, wherever they are.
List<Ref<SceneObject>> Listeners();
/// A point at which a press would reach a listener; none when it is covered or off the screen.
std::optional<Vector2> ReachOf(const SceneObject& listener);

/// Its full path, without "(Clone)".
std::string PathOf(const SceneObject& object);
/// By name, or by a path that may leave out any objects above and between: "Shop/Close". "Row[3]" is the third that
/// matches. A name that no object has is tried as a visible text.
List<Ref<SceneObject>> FindObjects(std::string_view name, Inactive inactive = Inactive::Skip);

/// Takes "NAME", "X Y" or "cell X Y". Of several objects, the first that is not covered is meant.
Vector2 TakePoint(Words& words);

} // namespace ostrel::driver
