/*
 * Keeps a stock of free copies for each registered template: `AddCopy` makes them, `GetFreeObject`
 * hands them out, and `SetFreeObject` finds the stock of a returned copy and puts it back. The
 * template's entry owns the stock and copies refer to it weakly, so after `ReleaseInstance` a
 * returning copy finds none and is destroyed. `OnUpdate` spreads the destruction of the released
 * free copies over the frames.
 */
#include "framework/utility/ObjectPool.h"

#include "engine/core/Reflect.h"

namespace ostrel {

/// What the pool holds for one template.
struct ObjectPool::Stock : Object {
    TemplateConfig config;
    Weak<SceneObject> parentNode;
    // Weak, since a waiting copy may be destroyed elsewhere; `GetFreeObject` clears such entries.
    List<Weak<SceneObject>> freeQueue;
};

void ObjectPool::TemplateConfig::Describe(TypeBuilder<TemplateConfig>& type) {
    using Self = TemplateConfig;
    // Described apart from the rest because `template` is a C++ keyword and cannot name the
    // member.
    type.Field("template", &Self::source);
    OSTREL_FIELDS(preloadNumber, willGrow, poolCapacity);
}

OSTREL_REFLECT(ObjectPool) {
    OSTREL_FIELDS(templateConfigList, freeNode);
}

void ObjectPool::OnCreate() {
    for (const TemplateConfig& config : templateConfigList) {
        Register(config);
    }
}

void ObjectPool::RegisterTemplate(SceneObject& source, int preloadNumber, bool willGrow, int capacity) {
    Register({&source, preloadNumber, willGrow, capacity});
}

void ObjectPool::Register(const TemplateConfig& config) {
    const auto stock = New<Stock>();
    stock->config = config;
    templateDictionary.Add(config.source, stock);
    // Must exist before the first `AddCopy`, as `PutBack` hangs each copy under it.
    stock->parentNode = SceneObject::Create(config.source->Name(), freeNode ? freeNode.Get() : &Node());
    // `PutBack` would destroy copies beyond the capacity, so a preload of 20 with a capacity of 5
    // makes only 5.
    for (int i = 0; i < std::min(config.preloadNumber, config.poolCapacity); ++i) {
        AddCopy(*stock);
    }
}

void ObjectPool::ReleaseInstance(SceneObject& source) {
    if (const Ref<Stock> stock = templateDictionary.Take(&source)) {
        releaseQueue.AddRange(stock->freeQueue);
    }
}

Ref<SceneObject> ObjectPool::GetFreeObject(SceneObject& source) {
    const Ref<Stock> stock = templateDictionary.Get(&source);
    // With a capacity of 0, `PutBack` would destroy the new copy at once and leave `TakeFirst`
    // below nothing to take.
    if (!stock || stock->config.poolCapacity <= 0) {
        return source.Instantiate();
    }
    stock->freeQueue.RemoveWhere([](const Weak<SceneObject>& copy) { return !copy; });
    if (stock->freeQueue.IsEmpty()) {
        if (!stock->config.willGrow) {
            return nullptr;
        }
        AddCopy(*stock);
    }
    const Ref<SceneObject> copy = stock->freeQueue.TakeFirst();
    copy->SetParent(nullptr);
    return copy;
}

void ObjectPool::SetFreeObject(SceneObject& copy) {
    if (const Weak<Stock> stock = instanceDictionary.Get(&copy)) {
        PutBack(*stock, copy);
    } else {
        copy.Destroy();
    }
}

void ObjectPool::AddCopy(Stock& stock) {
    // The keys are strong references, so entries of destroyed copies would pile up without this.
    instanceDictionary.RemoveWhere([](const Ref<SceneObject>& copy, const Weak<Stock>&) { return !copy->IsAlive(); });
    const Ref<SceneObject> copy = stock.config.source->Instantiate();
    instanceDictionary.Add(copy, &stock);
    PutBack(stock, *copy);
}

void ObjectPool::PutBack(Stock& stock, SceneObject& copy) {
    // A copy returned twice must not be queued twice, or two callers would be given the same
    // object.
    if (stock.freeQueue.Contains(&copy)) {
        return;
    }
    // Only free copies count: a growing pool may have more in use, and the surplus is destroyed as
    // it returns.
    if (stock.freeQueue.Count() >= stock.config.poolCapacity) {
        return copy.Destroy();
    }
    copy.SetActive(false);
    copy.SetParent(stock.parentNode.Get());
    copy.SetPosition({});
    stock.freeQueue.Add(&copy);
}

void ObjectPool::OnUpdate() {
    if (releaseQueue.IsEmpty()) {
        return;
    }
    // Null when the copy was destroyed while it waited; the entry still takes up its frame.
    if (const Weak<SceneObject> copy = releaseQueue.TakeFirst()) {
        copy->Destroy();
    }
}

} // namespace ostrel
