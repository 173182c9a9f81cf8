/*
 * Matches named sources with the data contexts that ask for them. Sources and contexts are each
 * kept in two tables, one by name and one by object, which change together. Whichever side arrives
 * second sets off the match: a new source goes to the contexts already listed, and a new context
 * asks for a source already published. Removal passes null to the contexts concerned.
 */
#include "framework/binding/BindingManager.h"

namespace ostrel {

namespace {

// An empty string is reported as null too.
void Require(bool given, std::string_view argument) {
    if (!given) {
        throw ArgumentError(Format("{0} is null", argument));
    }
}

} // namespace

template <class... Args>
void BindingManager::Trace(std::string_view pattern, const Args&... args) const {
    if (enableDebug) {
        Log::Info(pattern, args...);
    }
}

void BindingManager::AddSource(const Ref<Object>& source, const std::string& name) {
    Require(!name.empty(), "name");
    Require(source != nullptr, "source");
    Trace("AddSource, sourceName={0}, source={1}", name, source);
    if (sourceDictionary.Contains(name)) {
        return Log::Warning("Source {0} is already added.", name);
    }
    // Both tables are filled before any context is told, as `BindSource` finds the source by its
    // name.
    sourceNameDictionary.Add(source, name);
    sourceDictionary.Add(name, source);
    BindSource(name);
}

void BindingManager::RemoveSource(const Ref<Object>& source) {
    Require(source != nullptr, "source");
    Trace("RemoveSource, source={0}", source);
    if (sourceNameDictionary.Contains(source)) {
        // The name leaves the tables first, so a context registered while the others are being
        // cleared does not pick up the departing source.
        const std::string name = sourceNameDictionary.Take(source);
        sourceDictionary.Remove(name);
        UnbindSource(name);
    }
}

void BindingManager::RefreshSource(const Ref<Object>& source) {
    Require(source != nullptr, "source");
    if (sourceNameDictionary.Contains(source)) {
        Trace("RefreshSource, source={0}", source);
        const std::string name = sourceNameDictionary.At(source);
        // The contexts of this name all let go before the first of them takes the source again.
        UnbindSource(name);
        BindSource(name);
    }
}

void BindingManager::AddDataContext(const Ref<IDataContext>& dataContext, const std::string& sourceName) {
    Require(dataContext != nullptr, "dataContext");
    Require(!sourceName.empty(), "sourceName");
    Trace("AddDataContext: {0}, require source: {1}", dataContext, sourceName);
    // The key is the context, so it can wait for one name at a time; a second registration is
    // refused even under another name.
    if (!dataContextNameDictionary.TryAdd(dataContext, sourceName)) {
        return Log::Error("DataContext {0} is already registered.", dataContext);
    }
    dataContextDictionary[sourceName].Add(dataContext);
    if (const Ref<Object> source = GetSource(sourceName)) {
        dataContext->SetSource(source);
    }
}

void BindingManager::RemoveDataContext(const Ref<IDataContext>& dataContext) {
    if (!dataContext) {
        return;
    }
    Trace("RemoveDataContext: {0}", dataContext);
    if (!dataContextNameDictionary.Contains(dataContext)) {
        return Log::Error("DataContext {0} is unregistered.", dataContext);
    }
    const std::string name = dataContextNameDictionary.Take(dataContext);
    List<Ref<IDataContext>>& waiting = dataContextDictionary.At(name);
    waiting.Remove(dataContext);
    // An emptied list is dropped, so a name stays in `dataContextDictionary` only while a context
    // waits for it.
    if (waiting.IsEmpty()) {
        dataContextDictionary.Remove(name);
    }
    dataContext->SetSource(nullptr);
}

void BindingManager::BindSource(const std::string& name) {
    const Ref<Object> source = GetSource(name);
    if (!source || !dataContextDictionary.Contains(name)) {
        return;
    }
    Trace("BindSource: {0}", name);
    for (const Ref<IDataContext>& dataContext : dataContextDictionary.Get(name)) {
        dataContext->SetSource(source);
    }
}

void BindingManager::UnbindSource(const std::string& name) {
    if (!dataContextDictionary.Contains(name)) {
        return;
    }
    Trace("UnbindSource: {0}", name);
    for (const Ref<IDataContext>& dataContext : dataContextDictionary.Get(name)) {
        dataContext->SetSource(nullptr);
    }
}

void BindingManager::Clear() {
    // The contexts are told while the tables are still filled, since the keys are the list of whom
    // to tell.
    for (const Ref<IDataContext>& dataContext : dataContextNameDictionary.Keys()) {
        dataContext->SetSource(nullptr);
    }
    dataContextDictionary.Clear();
    dataContextNameDictionary.Clear();
    sourceDictionary.Clear();
    sourceNameDictionary.Clear();
}

void BindUtility::AddSource(const Ref<Object>& source, const std::string& name) {
    // Looking first avoids the warning in `AddSource`; an empty name still throws there.
    if (source && !BindingManager::Instance().GetSource(name)) {
        BindingManager::Instance().AddSource(source, name);
    }
}

void BindUtility::RemoveSource(const Ref<Object>& source) {
    if (source) {
        BindingManager::Instance().RemoveSource(source);
    }
}

} // namespace ostrel
