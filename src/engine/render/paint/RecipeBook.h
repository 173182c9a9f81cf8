#pragma once

#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"
#include "engine/render/paint/SpriteRecipe.h"

namespace ostrel {

/// Every sprite recipe of the files under "Sprites/", by name. A file that is malformed, and a name that is taken
/// already, are logged when the book is first opened.
class RecipeBook : public Service<RecipeBook> {
public:
    RecipeBook();

    bool Has(std::string_view name) const { return entries.Contains(name); }
    List<std::string> Files() const { return namesByFile.Keys(); }

    /// These two throw `DataError`. A file may be named without its "Sprites/".
    const List<std::string>& NamesIn(std::string_view file) const;
    SpriteRecipe Read(std::string_view name) const;

private:
    struct Entry {
        std::string file;
        Json recipe;
    };

    void AddFile(const std::string& file);
    /// The recipe laid over all that it extends.
    Json Flatten(std::string_view name, int depth) const;
    /// Fills in the variables of a layer and of those in it, and puts other sprites in the place of their names.
    void Resolve(Json& layer, Json variables, int depth) const;
    Json Embed(std::string_view name, const Json* given, const Json& variables, int depth) const;

    Dictionary<std::string, Entry> entries;
    Dictionary<std::string, List<std::string>> namesByFile;
    Json theme{Json::Kind::Object};
};

} // namespace ostrel
