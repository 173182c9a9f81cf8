/*
 * Defines the calls to a store's services, the listener for its answers, and a manager that joins
 * the two. Calls go through the manager to the current provider; answers come back to the
 * manager's listener methods, which raise events for whoever subscribes. The dummy provider sends
 * no answers, so its calls raise none of these events.
 */
#pragma once

#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// What a store offers around the game: rating, a forum, recording the screen, and its way of leaving.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    virtual bool IsReady() const = 0;
    virtual void RateGame() = 0;
    virtual void ShowForum() = 0;
    virtual void StartRecord() = 0;
    virtual void StopRecording() = 0;
    virtual void ExitGame() = 0;
};

// The calls of IServiceProvider return no result, so success, refusal or a confirmed exit is
// reported here instead.
class IServiceProviderListener {
public:
    virtual ~IServiceProviderListener() = default;

    virtual void OnStartRecord(bool success) = 0;
    virtual void OnStopRecord(bool success) = 0;
    virtual void OnGameExit(bool confirmed) = 0;
    virtual void OnShowGameExit() = 0;
};

/// For a game without a store: all that it can do is quit.
class DummyServiceProvider final : public Component,
                                   public SceneSingleton<DummyServiceProvider>,
                                   public IServiceProvider {
    OSTREL_OBJECT(DummyServiceProvider, Component)
public:
    static Ref<DummyServiceProvider> Instance() { return InstanceOrNew("DummyServiceProvider"); }

    bool IsReady() const override { return true; }
    void RateGame() override {}
    void ShowForum() override {}
    void StartRecord() override {}
    void StopRecording() override {}
    // Asks the application to quit directly, without going through OnGameExit.
    void ExitGame() override { App().RequestQuit(); }

private:
    bool enableDebug = false;
};

/// The game's way to its store's services, and to their answers.
class ServiceProviderManager final : public Component,
                                     public SceneSingleton<ServiceProviderManager>,
                                     public IServiceProviderListener {
    OSTREL_OBJECT(ServiceProviderManager, Component)
public:
    Ref<IServiceProvider> CurrentSP() const { return currentSP; }

    void RateGame();
    void ShowForum() { currentSP->ShowForum(); }
    void StartRecord() { currentSP->StartRecord(); }
    void StopRecording() { currentSP->StopRecording(); }
    void ExitGame() { currentSP->ExitGame(); }

    // The listener methods only pass their argument on to the matching event, so reactions belong
    // in subscribers.
    void OnStartRecord(bool success) override { StartRecordComplete(success); }
    void OnStopRecord(bool success) override { StopRecordComplete(success); }
    void OnGameExit(bool confirmed) override { OnGameExitComplete(confirmed); }
    void OnShowGameExit() override { OnShowGameExitComplete(); }

    Event<bool> StartRecordComplete;
    Event<bool> StopRecordComplete;
    Event<bool> OnGameExitComplete;
    Event<> OnShowGameExitComplete;

private:
    void OnCreate() override;
    // Withdraws the instance that OnCreate set, so that a disabled manager is no longer handed
    // out.
    void OnDisable() override { SetInstance(nullptr); }

    // Weak, so the manager does not keep the provider alive. OnCreate sets it, and the forwarding
    // calls above use it unchecked, so they must come after that.
    Weak<IServiceProvider> currentSP;
};

} // namespace ostrel
