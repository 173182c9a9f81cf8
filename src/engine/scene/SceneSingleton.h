#pragma once

#include "engine/scene/Scene.h"

namespace ostrel {

/// Gives a component class the accessor `Instance()`: the one in the scene, or null when there is none.
/// It is looked up by type and remembered until it is destroyed.
template <class T>
class SceneSingleton {
public:
    static Ref<T> Instance() {
        Weak<T>& cached = App().Get<Cache>().instance;
        if (!cached) {
            cached = Scene::Instance().Find<T>();
        }
        return cached;
    }

protected:
    /// For a class that names its instance itself; null makes the next `Instance` search again.
    static void SetInstance(T* instance) { App().Get<Cache>().instance = instance; }

    /// The instance; where there is none, a new one on an object of this name that is kept across scene loads.
    static Ref<T> InstanceOrNew(std::string objectName) {
        const Ref<T> found = SceneSingleton::Instance();
        return found ? found : NewKept(std::move(objectName));
    }

    /// The same without a search of the scene: only what `SetInstance` has named counts.
    static Ref<T> NamedInstanceOrNew(std::string objectName) {
        const Ref<T> named = App().Get<Cache>().instance;
        return named ? named : NewKept(std::move(objectName));
    }

private:
    static Ref<T> NewKept(std::string objectName) {
        const Ref<SceneObject> holder = SceneObject::Create(std::move(objectName));
        holder->KeepAcrossScenes();
        return holder->Add<T>();
    }

    struct Cache {
        Weak<T> instance;
    };
};

} // namespace ostrel
