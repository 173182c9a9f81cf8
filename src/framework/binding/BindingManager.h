#pragma once

#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"
#include "framework/binding/IDataContext.h"

namespace ostrel {

/// Brings sources that are published under a name together with the data contexts that wait for that name,
/// in whichever order the two appear.
class BindingManager : public Service<BindingManager> {
public:
    void AddSource(const Ref<Object>& source, const std::string& name);
    /// Its contexts are unbound, and wait for the name again.
    void RemoveSource(const Ref<Object>& source);
    /// Makes every binding to it read its value again.
    void RefreshSource(const Ref<Object>& source);
    Ref<Object> GetSource(std::string_view name) const { return sourceDictionary.Get(name); }
    List<std::string> SourceNames() const { return sourceDictionary.Keys(); }

    void AddDataContext(const Ref<IDataContext>& dataContext, const std::string& sourceName);
    void RemoveDataContext(const Ref<IDataContext>& dataContext);

    void Clear();

    bool enableDebug = false;

private:
    template <class... Args>
    void Trace(std::string_view pattern, const Args&... args) const;
    void BindSource(const std::string& name);
    void UnbindSource(const std::string& name);

    Dictionary<std::string, List<Ref<IDataContext>>> dataContextDictionary;
    Dictionary<Ref<IDataContext>, std::string> dataContextNameDictionary;
    Dictionary<std::string, Ref<Object>> sourceDictionary;
    Dictionary<Ref<Object>, std::string> sourceNameDictionary;
};

/// For view models on scene objects: a null source, or a name that is taken, is passed over quietly.
namespace BindUtility {

void AddSource(const Ref<Object>& source, const std::string& name);
void RemoveSource(const Ref<Object>& source);

} // namespace BindUtility

} // namespace ostrel
