/*
 * Decides whether an effect can run, and disables the component when the device or a shader falls
 * short.
 */
#include "client/presentation/rendering/PostEffectsBase.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"

namespace ostrel {

OSTREL_REFLECT(PostEffectsBase) {}

bool PostEffectsBase::CheckResources() {
    Log::Warning("CheckResources () for {0} should be overwritten.", ToString());
    return isSupported;
}

bool PostEffectsBase::CheckSupport(bool needDepth, bool needHdr) {
    const EffectSupport& device = EffectSupport::Instance();
    // Starts from true, so that each check judges the device anew and forgets an earlier failure.
    isSupported = true;
    supportHDRTextures = device.halfFloatTargets;
    supportDX11 = device.computeShaders;
    if (!device.imageEffects || (needDepth && !device.depthTargets) || (needHdr && !supportHDRTextures)) {
        NotSupported();
    }
    return isSupported;
}

Ref<Material> PostEffectsBase::MaterialFor(const std::string& shader, const Ref<Material>& existing) {
    if (shader.empty()) {
        // An empty name disables the effect but leaves `isSupported` alone, so callers must test
        // the returned material as well.
        SetEnabled(false);
        return nullptr;
    }
    // Reuse lets an effect call this every frame without making a new material.
    if (existing && existing->shader == shader) {
        return existing;
    }
    if (!Resources::Instance().Exists("Shaders/" + shader, ".frag")) {
        NotSupported();
        return nullptr;
    }
    return New<Material>(shader);
}

void PostEffectsBase::ReportAutoDisable() const {
    Log::Warning("The image effect {0} has been disabled as it's not supported on the current platform.", ToString());
}

void PostEffectsBase::NotSupported() {
    SetEnabled(false);
    isSupported = false;
}

} // namespace ostrel
