#pragma once

#include "engine/scene/SceneObject.h"

namespace ostrel {

/// Keeps inactive copies of templates and hands them out again. A template that is not registered,
/// or has a capacity of 0, is copied and destroyed each time.
class ObjectPool : public Component {
    OSTREL_OBJECT(ObjectPool, Component)
public:
    struct TemplateConfig {
        Weak<SceneObject> source;
        int preloadNumber = 20;
        /// Whether to make a copy when none is free.
        bool willGrow = true;
        /// The most free copies that are kept.
        int poolCapacity = 0;

        using IsDescribedStruct = void;
        static void Describe(TypeBuilder<TemplateConfig>& type);
    };

    void RegisterTemplate(SceneObject& source, int preloadNumber, bool willGrow, int capacity);
    bool CheckTemplateInPool(SceneObject& source) const { return templateDictionary.Contains(&source); }
    /// Unregisters it. Its free copies are destroyed one a frame, and those in use when they come back.
    void ReleaseInstance(SceneObject& source);

    /// A pooled copy comes inactive, at the top of the scene. Null when none is free and the pool may not grow.
    Ref<SceneObject> GetFreeObject(SceneObject& source);
    void SetFreeObject(SceneObject& copy);

private:
    struct Stock;

    void OnCreate() override;
    void OnUpdate() override;
    void Register(const TemplateConfig& config);
    void AddCopy(Stock& stock);
    static void PutBack(Stock& stock, SceneObject& copy);

    List<TemplateConfig> templateConfigList;
    Weak<SceneObject> freeNode;

    Dictionary<Ref<SceneObject>, Ref<Stock>> templateDictionary;
    Dictionary<Ref<SceneObject>, Weak<Stock>> instanceDictionary;
    List<Weak<SceneObject>> releaseQueue;
};

} // namespace ostrel
