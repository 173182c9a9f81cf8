#pragma once

#include "engine/render/Graphics.h"

namespace ostrel {

/// What the graphics device can do for full-screen effects. These are the abilities of ours.
struct EffectSupport : Service<EffectSupport> {
    bool imageEffects = true;
    bool halfFloatTargets = false;
    bool depthTargets = false;
    bool computeShaders = false;
};

/// Base of a full-screen effect that switches itself off where it cannot work.
class PostEffectsBase : public CameraEffect {
    OSTREL_OBJECT(PostEffectsBase, CameraEffect)
public:
    /// Makes what the effect needs; false when it cannot work.
    virtual bool CheckResources();

protected:
    void OnEnable() override { isSupported = true; }
    void OnStart() override { CheckResources(); }

    bool CheckSupport(bool needDepth = false, bool needHdr = false);
    /// `existing` if that has this shader already. Null, with the effect switched off, for a shader that is missing.
    Ref<Material> MaterialFor(const std::string& shader, const Ref<Material>& existing);
    void ReportAutoDisable() const;

    bool supportHDRTextures = true;
    bool supportDX11 = false;
    bool isSupported = true;

private:
    void NotSupported();
};

} // namespace ostrel
