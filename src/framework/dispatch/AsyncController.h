#pragma once

#include "engine/io/Resources.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Work that `AsyncController` sets going. Routines wait on the operation itself.
class BaseOperation : public Operation {
public:
    /// One frame's step; false when it needs no more.
    virtual bool Advance() = 0;
};

class ResourceLoadOperation final : public BaseOperation {
public:
    ResourceLoadOperation(std::string assetPath, const Type& assetType)
        : assetPath(std::move(assetPath)), assetType(assetType) {}

    bool Advance() override;
    bool IsDone() const override { return request && request->IsDone(); }
    std::string ToString() const override;

    /// Null until done, and when the load failed.
    template <class T>
    Ref<T> Result() const {
        return request ? request->Result<T>() : nullptr;
    }

private:
    std::string assetPath;
    const Type& assetType;
    Ref<ResourceRequest> request;
};

class WaitAllOperation final : public BaseOperation {
public:
    explicit WaitAllOperation(List<Ref<BaseOperation>> operationList) : operationList(std::move(operationList)) {}

    bool Advance() override { return false; }
    bool IsDone() const override;
    std::string ToString() const override;

private:
    List<Ref<BaseOperation>> operationList;
};

/// Steps operations every frame. It makes itself on first use and outlives scene loads.
class AsyncController : public Component, public SceneSingleton<AsyncController> {
    OSTREL_OBJECT(AsyncController, Component)
public:
    static Ref<AsyncController> Instance() { return InstanceOrNew("AsyncController"); }

    void Add(Ref<BaseOperation> operation) { inProgressOperations.Add(std::move(operation)); }
    void AddRange(const List<Ref<BaseOperation>>& operations) { inProgressOperations.AddRange(operations); }

private:
    void OnUpdate() override;

    List<Ref<BaseOperation>> inProgressOperations;
    bool enableDebug = false;
};

} // namespace ostrel
