#pragma once

namespace ostrel {

class ParticleEffect;
class SceneObject;

/// Starts and stops particle effects together with their objects. Null, or an object without an effect, does nothing.
namespace ParticleHelper {

/// Activates its object, and plays it from nothing.
void PlayFx(ParticleEffect* fx);
void PlayFx(SceneObject* holder);
void StopFx(ParticleEffect* fx);
void StopFx(SceneObject* holder);

} // namespace ParticleHelper

} // namespace ostrel
