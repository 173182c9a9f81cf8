/*
 * Loads the sprite recipes of all files into one table, then builds a typed `SpriteRecipe` from an
 * entry on request. `Read` first has `Flatten` merge the entry with what it extends, then has
 * `Resolve` fill in variables and replace sprite names with the sprites' own layers, going back
 * through `Flatten` for each. The finished JSON is split into members of the sprite and a plain
 * layer, and both are read into the structure. The table is filled by the constructor alone;
 * reading works on copies.
 */
#include "engine/render/paint/RecipeBook.h"

#include "engine/core/Reflect.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"

#include <cctype>

namespace ostrel {

namespace {

constexpr std::string_view folder = "Sprites";
constexpr std::string_view defaultsName = "*";
// Bounds both chains of "extends" and layers within layers, so a recipe that leads back to itself
// ends in an error instead of endless recursion.
constexpr int deepestNesting = 32;

/// Spells out the short forms: an array is layers, and a text is SVG, an emoji, or the name of another sprite.
Json AsLayer(const Json& json) {
    if (json.IsObject()) {
        return json;
    }
    Json layer(Json::Kind::Object);
    if (json.IsArray()) {
        layer.Add(json, "layers");
    } else if (json.AsText().starts_with('<')) {
        layer.Add(json, "svg");
    } else {
        // A single byte outside ASCII makes the text an emoji, so a sprite whose name has such a
        // letter needs the long form.
        const bool ascii = std::ranges::all_of(json.AsText(), [](uint8_t byte) { return byte < 0x80; });
        layer.Add(json, ascii ? "sprite" : "emoji");
    }
    return layer;
}

// A missing member comes back as null, so callers treat it like one written as null.
Json Take(Json& object, std::string_view member) {
    const Json* found = object.Find(member);
    Json taken = found ? *found : Json();
    object.Remove(member);
    return taken;
}

Json& LayersOf(Json& layer) {
    Json* layers = layer.Find("layers");
    return layers ? *layers : layer.Add(Json(Json::Kind::Array), "layers");
}

/// Objects merge member by member, and null removes.
void LayOver(Json& base, const Json& changes) {
    // {"a": 1, "b": {"c": 2}} under {"a": null, "b": {"d": 3}} becomes {"b": {"c": 2, "d": 3}}.
    // Arrays are replaced whole.
    for (const Json& change : changes.AsObject()) {
        Json* present = base.Find(change.Name());
        if (change.IsNull()) {
            base.Remove(change.Name());
        } else if (present && present->IsObject() && change.IsObject()) {
            LayOver(*present, change);
        } else {
            base.Set(change.Name(), change);
        }
    }
}

/// Takes out what describes the sprite as a whole, which leaves a plain layer.
Json TakeSpriteMembers(Json& recipe) {
    Json members(Json::Kind::Object);
    for (const Field* field : StructType<SpriteRecipe>().Fields()) {
        members.Add(Take(recipe, field->name), field->name);
    }
    return members;
}

/// The length of the "$name" that the text starts with; 0 when it starts with none.
size_t VariableLength(std::string_view text) {
    // A letter must follow the sign, so "$5" is left as plain text.
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<uint8_t>(text[1]))) {
        return 0;
    }
    return std::find_if_not(text.begin() + 1, text.end(), [](uint8_t c) { return std::isalnum(c); }) - text.begin();
}

const Json& ValueOf(std::string_view variable, const Json& variables, const Json& theme) {
    // Variables hide theme values of the same name.
    for (const Json* scope : {&variables, &theme}) {
        if (const Json* value = scope->Find(variable.substr(1))) {
            return *value;
        }
    }
    throw DataError(Format("neither \"with\" nor the theme has {0}", variable));
}

std::string Spelled(const Json& value) {
    return value.IsText() ? value.AsText() : Format("{0}", value.AsReal());
}

/// A text that is one variable takes its value, of whatever kind; in a longer text the value is spelled out.
void FillIn(Json& json, const Json& variables, const Json& theme) {
    for (Json& child : json.Children()) {
        // Children come first, so a value put in below is not itself searched for variables.
        FillIn(child, variables, theme);
    }
    if (!json.IsText()) {
        return;
    }
    std::string text = json.AsText();
    if (!text.empty() && VariableLength(text) == text.size()) {
        return json.Become(ValueOf(text, variables, theme));
    }
    for (size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
        const size_t length = VariableLength(std::string_view(text).substr(at));
        const std::string value = length > 0 ? Spelled(ValueOf(text.substr(at, length), variables, theme)) : "$";
        text.replace(at, std::max<size_t>(length, 1), value);
        // Steps past what was put in, so that a "$" there, or a lone one kept as it is, is not
        // found again.
        at += value.size();
    }
    json.Become(Json::OfText(text));
}

/// Lets long SVG be an array of lines, and "text" a number.
void JoinIntoText(Json* json) {
    if (!json) {
        return;
    }
    std::string text = json->IsArray() ? "" : Spelled(*json);
    for (const Json& line : json->Children()) {
        text += line.AsText();
    }
    json->Become(Json::OfText(text));
}

void CheckDepth(int depth) {
    if (depth > deepestNesting) {
        throw DataError("it is made of itself");
    }
}

} // namespace

RecipeBook::RecipeBook() {
    Resources& resources = Resources::Instance();
    if (resources.Exists("Theme")) {
        Guarded(nullptr, [&] { theme = resources.ReadJson("Theme"); });
    }
    for (const std::string& file : resources.ListFiles(folder)) {
        // Caught file by file, so one bad file does not keep the others from loading.
        try {
            AddFile(file);
        } catch (const DataError& error) {
            Log::Error("{0}.json: {1}", file, error.what());
        }
    }
}

void RecipeBook::AddFile(const std::string& file) {
    Json recipes = ParseJson(Resources::Instance().ReadText(file).value_or(""));
    // Taken out before the loop, so the defaults do not become a sprite themselves.
    const Json defaults = Take(recipes, defaultsName);
    List<std::string>& names = namesByFile[file];
    for (const Json& given : recipes.AsObject()) {
        // One that extends another has that one's defaults.
        Json recipe = AsLayer(given);
        if (!defaults.IsNull() && !recipe.Find("extends")) {
            // The assignment copies the defaults, and the recipe is laid over that copy. A null in
            // the recipe therefore drops a default.
            LayOver(recipe = defaults, AsLayer(given));
        }
        // The first file to define a name keeps it, and only that file lists it.
        if (entries.TryAdd(given.Name(), {file, std::move(recipe)})) {
            names.Add(given.Name());
        } else {
            Log::Error("{0}.json: {1} is in {2}.json already", file, given.Name(), entries.At(given.Name()).file);
        }
    }
}

const List<std::string>& RecipeBook::NamesIn(std::string_view file) const {
    for (const std::string& path : {std::string(file), Format("{0}/{1}", folder, file)}) {
        if (const List<std::string>* names = namesByFile.Find(path)) {
            return *names;
        }
    }
    throw DataError(Format("there is no sprite file \"{0}\"", file));
}

SpriteRecipe RecipeBook::Read(std::string_view name) const {
    try {
        Json json = Flatten(name, 0);
        Resolve(json, Json(Json::Kind::Object), 0);

        SpriteRecipe recipe;
        ReadContext context({.strict = true});
        // Must come before the next read, since it also removes these members from `json`.
        ReadData(recipe, TakeSpriteMembers(json), context);
        ReadData(recipe.picture, json, context);
        if (std::min({recipe.Size().x, recipe.Size().y, recipe.pixelsPerUnit, recipe.resolution}) <= 0) {
            throw DataError("size, pixelsPerUnit and resolution must be above 0");
        }
        return recipe;
    } catch (const DataError& error) {
        // An unknown name has no entry to take a file from, so its error goes out as it is.
        throw Has(name) ? error.Within(name).In(entries.At(name).file + ".json") : error;
    }
}

Json RecipeBook::Flatten(std::string_view name, int depth) const {
    CheckDepth(depth);
    const Entry* entry = entries.Find(name);
    if (!entry) {
        throw DataError(Format("there is no sprite \"{0}\"", name));
    }
    Json own = entry->recipe;
    const Json base = Take(own, "extends");
    const Json added = Take(own, "add");

    Json recipe = base.IsNull() ? Json(Json::Kind::Object) : Flatten(base.AsText(), depth + 1);
    LayOver(recipe, own);
    if (!added.IsNull()) {
        // Own "layers" replace the inherited ones, while "add" goes after them: [A, B] with an
        // "add" of [C] gives [A, B, C].
        LayersOf(recipe).Children().AddRange(added.AsArray());
    }
    return recipe;
}

// `variables` is a copy, so what a layer's "with" sets reaches the layers inside it but not its
// siblings.
void RecipeBook::Resolve(Json& layer, Json variables, int depth) const {
    CheckDepth(depth);
    Json given = Take(layer, "with");
    if (!given.IsNull()) {
        // Filled in from the outer variables before being laid over them, so {"x": "$x"} passes on
        // the outer value.
        FillIn(given, variables, theme);
        LayOver(variables, given);
    }

    // Set aside before the filling in, because inner layers may use variables that only their own
    // "with" defines.
    Json inner = Take(layer, "layers");
    FillIn(layer, variables, theme);
    JoinIntoText(layer.Find("svg"));
    JoinIntoText(layer.Find("text"));

    if (const Json sprite = Take(layer, "sprite"); !sprite.IsNull()) {
        Json embedded = Embed(sprite.AsText(), given.IsNull() ? nullptr : &given, variables, depth);
        // The sprite at the top of a recipe lends it its size.
        if (depth == 0 && !layer.Find("size")) {
            layer.Add(*embedded.Find("size"), "size");
        }
        // Asked after the size may have been lent, so at the top this is always true.
        embedded.Add(Json::OfBool(layer.Find("size") != nullptr), "stretch");
        // Goes in ahead of the inner layers, which are added below.
        LayersOf(layer).Add(std::move(embedded));
    }
    if (inner.IsNull()) {
        return;
    }
    for (Json child : inner.AsArray()) {
        if (child.IsText()) {
            // Done before `AsLayer`, as the value decides the kind of layer: "$icon" may stand for
            // an emoji, SVG or an object.
            FillIn(child, variables, theme);
        }
        child = AsLayer(child);
        Resolve(child, variables, depth + 1);
        LayersOf(layer).Add(std::move(child));
    }
}

Json RecipeBook::Embed(std::string_view name, const Json* given, const Json& variables, int depth) const {
    // The count for "extends" starts afresh, but `Resolve` below carries the depth on, which stops
    // a sprite that embeds itself.
    Json recipe = Flatten(name, 0);
    if (given) {
        Json overrides(Json::Kind::Object);
        overrides.Add(*given, "with");
        // Merged into the sprite's own "with", which `Resolve` lays over the variables. Where the
        // sprite has "red" and the caller gives "blue", blue wins.
        LayOver(recipe, overrides);
    }
    Resolve(recipe, variables, depth + 1);
    TakeSpriteMembers(recipe);
    if (!recipe.Find("size")) {
        // `Resolve` counts on a size being there when it lends it to the top layer.
        recipe.Add(Json::OfReal(SpriteRecipe::DefaultSize.x), "size");
    }
    return recipe;
}

} // namespace ostrel
