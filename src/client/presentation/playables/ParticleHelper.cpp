/*
 * Switches an effect's object on before playing and off after stopping, with the holder overloads
 * finding the effect and passing it on.
 */
#include "client/presentation/playables/ParticleHelper.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

void ParticleHelper::PlayFx(ParticleEffect* fx) {
    if (fx) {
        fx->Node().SetActive(true);
        // Drops particles left from an earlier run, so that a replay does not mix with them.
        fx->Clear();
        fx->Play();
    }
}

void ParticleHelper::PlayFx(SceneObject* holder) {
    if (holder) {
        PlayFx(holder->Find<ParticleEffect>().Get());
    }
}

void ParticleHelper::StopFx(ParticleEffect* fx) {
    if (fx) {
        fx->Stop();
        fx->Clear();
        fx->Node().SetActive(false);
    }
}

void ParticleHelper::StopFx(SceneObject* holder) {
    if (holder) {
        StopFx(holder->Find<ParticleEffect>().Get());
    }
}

} // namespace ostrel
