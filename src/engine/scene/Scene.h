#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

/// A scene that is loading in the background. It takes at least three frames, and then waits
/// at a progress of 0.9 for as long as its activation is not allowed. A load that fails never gets that far.
class SceneLoad final : public Operation {
public:
    static constexpr float ReadyProgress = 0.9f;

    explicit SceneLoad(std::string name) : name(std::move(name)) {}

    bool IsDone() const override { return done; }
    bool HasFailed() const { return failed; }
    float Progress() const;
    void AllowActivation(bool value) { activationAllowed = value; }

private:
    friend class Scene;

    static constexpr int framesToLoad = 3;

    std::string name;
    Ref<SceneObject> contents;
    int frames = 0;
    bool activationAllowed = true;
    bool done = false;
    bool failed = false;
};

/// The objects that exist now, and the calls that they are owed. Scenes are the files under "Scenes/".
/// When one is missing or malformed, one error is logged and the present scene stays.
class Scene : public Service<Scene> {
public:
    Scene();

    /// Empty before the first load.
    const std::string& Name() const { return name; }
    /// The hidden parent of the top objects.
    SceneObject& Root() const { return *root; }
    /// Counts the objects that have changed parent, so that what is worked out from an object's ancestors can tell
    /// when to look again.
    uint64_t Relinks() const { return relinks; }

    /// The first component of a class or interface on an active object, or null. This walks the whole scene.
    template <class T>
    Ref<T> Find() const {
        return root->FindInChildren<T>();
    }
    template <class T>
    List<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        return root->FindAllInChildren<T>(inactive);
    }

    /// Replaces every object that is not kept, at the end of the frame.
    void Load(std::string_view sceneName);
    /// The same at once; for use between frames. False when it failed.
    bool LoadNow(std::string_view sceneName);
    Ref<SceneLoad> LoadInBackground(std::string_view sceneName);

    /// Raised with the name, once the new scene's components have been created.
    Event<const std::string&> Loaded;

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    /// Wakes its updates at that scaled time, unless they are woken before.
    void WakeLater(Component& component, double time);
    void WakeTheDue();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunList(List<Ref<Component>>& list, Component::Listing Component::*listing, void (Component::*call)());
    /// True when a scene that loaded in the background has just taken the place of the one before.
    bool EndFrame();

    template <class Notice>
    void NotifyAll(Notice notice);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// True when it has activated the scene.
    bool AdvanceLoad();
    void Activate(const std::string& sceneName, SceneObject& contents);
    void DestroyDoomed();
    void DestroyEverything();

    std::string name;
    Ref<SceneObject> root;
    uint64_t relinks = 0;
    OptionalString requestedScene;
    Ref<SceneLoad> backgroundLoad;

    List<Ref<Component>> toStart;
    List<Ref<Component>> updating;
    List<Ref<Component>> lateUpdating;
    struct Sleeper {
        double wakeAt;
        Weak<Component> component;
        uint32_t sleep;
        /// For a heap with the earliest on top.
        bool operator<(const Sleeper& other) const { return wakeAt > other.wakeAt; }
    };
    std::vector<Sleeper> sleepers;
    List<Ref<SceneObject>> changedParents;
    List<Ref<SceneObject>> doomedObjects;
    List<Ref<Component>> doomedComponents;
};

} // namespace ostrel
