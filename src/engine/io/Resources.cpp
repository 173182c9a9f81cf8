/*
 * Turns names without extension into texts, JSON and shared objects. A request passes from `Load`
 * through `Require` to the type's own loader or to `ReadAsset`, which reads the fields with an
 * `AssetReadContext`. References to loadable types come back from there into `Require`, so nested
 * resources are complete before the one that holds them. Texts given to `Provide` are looked up
 * before the asset folders.
 */
#include "engine/io/Resources.h"

#include "engine/core/reflection/Type.h"
#include "engine/io/JsonText.h"
#include "engine/scene/RoutineScheduler.h"

#include <cctype>

namespace ostrel {

namespace {

std::string FileName(std::string_view path, std::string_view extension = Resources::JsonSuffix) {
    return std::string(path) += extension;
}

bool NamesThemeValue(const Json& json) {
    // A lone "$" is no name: index 1 is then the terminating null, which is no letter. The cast is
    // there because `isalpha` is undefined for negative values other than `EOF`.
    return json.IsText() && json.AsText().starts_with('$') && std::isalpha(static_cast<uint8_t>(json.AsText()[1]));
}

} // namespace

Ref<Object> Resources::Load(std::string_view path, const Type& type) {
    Ref<Object> resource;
    Guarded(nullptr, [&] { resource = Require(path, type); });
    return resource;
}

bool Resources::IsLoaded(std::string_view path, const Type& type) const {
    return loaded.Contains(FileName(path, ":") += type.Name());
}

Ref<Object> Resources::Require(std::string_view path, const Type& type) {
    // The type is part of the key, as in "Menu/MainMenu:SceneObject", so one path can be kept as
    // several types.
    const std::string key = FileName(path, ":") += type.Name();
    if (const Ref<Object>* known = loaded.Find(key)) {
        return *known;
    }
    // When A refers to B and B back to A, the second request for A finds its key still here and
    // throws instead of recursing without end.
    if (!loading.Add(key)) {
        throw DataError(FileName(path) + " refers to itself");
    }
    Ref<Object> resource;
    try {
        resource = type.loader ? type.loader(path) : ReadAsset(path, type);
    } catch (...) {
        // Without this the next attempt after a failure would be taken for a circle. A failure is
        // not kept, so that attempt reads again.
        loading.Remove(key);
        throw;
    }
    loading.Remove(key);

    if (const Ref<Asset> asset = Cast<Asset>(resource); asset && asset->Name().empty()) {
        asset->SetName(std::string(path));
    }
    loaded.Set(key, resource);
    return resource;
}

Ref<Object> Resources::ReadAsset(std::string_view path, const Type& type) {
    // This stands outside the `try` because `ReadJson` already puts the file name into its errors.
    const Json json = ReadJson(path);
    try {
        const Ref<Object> asset = type.Create();
        AssetReadContext context;
        type.ReadFields(asset.Get(), json, context);
        return asset;
    } catch (const DataError& error) {
        throw error.In(FileName(path));
    }
}

Ref<ResourceRequest> Resources::LoadLater(std::string_view path, const Type& type) {
    const auto request = New<ResourceRequest>();
    // The path is copied because the caller's view may be gone by then; `type` is held by
    // reference and must outlive the call. The result is set before `done`, so whoever sees `done`
    // finds it.
    RoutineScheduler::Instance().CallAfter(0, [this, request, path = std::string(path), &type] {
        request->result = Load(path, type);
        request->done = true;
    });
    return request;
}

std::optional<Path> Resources::Locate(const std::string& fileName) const {
    // Normalising first leaves ".." only at the front of a relative path: "Menu/../../x.json"
    // becomes "../x.json" and is refused, while "Menu/../Theme.json" becomes "Theme.json". The
    // first folder that has the file wins.
    const Path relative = Path(fileName).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    for (const Path& folder : App().Options().assetFolders) {
        if (std::error_code ignored; is_regular_file(folder / relative, ignored)) {
            return folder / relative;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::string_view extension) const {
    const std::string fileName = FileName(path, extension);
    return provided.Contains(fileName) || Locate(fileName);
}

OptionalString Resources::ReadText(std::string_view path, std::string_view extension) const {
    const std::string fileName = FileName(path, extension);
    if (const std::string* text = provided.Find(fileName)) {
        return *text;
    }
    const std::optional<Path> file = Locate(fileName);
    return file ? ReadFile(*file) : std::nullopt;
}

OptionalString Resources::ReadPart(std::string_view path, std::string_view extension, size_t offset,
                                   size_t size) const {
    const std::string fileName = FileName(path, extension);
    if (const std::string* text = provided.Find(fileName)) {
        // `substr` throws for an offset beyond the end, hence the test. Reading 5 bytes from
        // offset 8 of a 10-byte text gives 2.
        return offset < text->size() ? text->substr(offset, size) : std::string();
    }
    const std::optional<Path> file = Locate(fileName);
    return file ? ReadFilePart(*file, offset, size) : std::nullopt;
}

std::optional<size_t> Resources::SizeOf(std::string_view path, std::string_view extension) const {
    const std::string fileName = FileName(path, extension);
    if (const std::string* text = provided.Find(fileName)) {
        return text->size();
    }
    std::error_code failed;
    const std::optional<Path> file = Locate(fileName);
    const uintmax_t size = file ? file_size(*file, failed) : 0;
    return file && !failed ? std::optional<size_t>(size) : std::nullopt;
}

// Leaves theme names unreplaced, so `ApplyTheme` can read the theme through here without calling
// itself again.
Json Resources::Parse(std::string_view path) const {
    try {
        const OptionalString text = ReadText(path);
        if (!text) {
            throw DataError("there is no such file");
        }
        return ParseJson(*text);
    } catch (const DataError& error) {
        throw error.In(FileName(path));
    }
}

Json Resources::ReadJson(std::string_view path) {
    Json json = Parse(path);
    try {
        ApplyTheme(json);
    } catch (const DataError& error) {
        throw error.In(FileName(path));
    }
    return json;
}

// Replaces below the root only, and does not search a value it has put in, so a "$name" inside the
// theme's values stays text. The theme is read at the first name met and then kept; a text
// provided for it later has no effect.
void Resources::ApplyTheme(Json& json) {
    for (Json& child : json.Children()) {
        if (!NamesThemeValue(child)) {
            ApplyTheme(child);
            continue;
        }
        if (!theme) {
            theme = Parse("Theme");
        }
        const Json* value = theme->Find(std::string_view(child.AsText()).substr(1));
        if (!value) {
            throw DataError("the theme has no " + child.AsText());
        }
        child.Become(*value);
    }
}

List<std::string> Resources::ListFiles(std::string_view folder, std::string_view extension) const {
    // A set, since the same path can occur in several asset folders and among the provided texts.
    OrderedSet<std::string> paths;
    for (const Path& root : App().Options().assetFolders) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() == extension) {
                paths.Add(entry.path().lexically_relative(root).replace_extension().generic_string());
            }
        }
    }
    for (const auto& [fileName, text] : provided) {
        // The added slash keeps the folder "Menu" from matching "MenuOld/Start.json".
        if (fileName.starts_with(FileName(folder, "/")) && fileName.ends_with(extension)) {
            paths.Add(fileName.substr(0, fileName.size() - extension.size()));
        }
    }
    List<std::string> sorted = paths.ToList();
    sorted.Sort();
    return sorted;
}

// Objects already in `loaded` stay as they are; only later reads see the new text.
void Resources::Provide(std::string_view path, std::string text, std::string_view extension) {
    provided.Set(FileName(path, extension), std::move(text));
}

// The returned path is a view into `reference` and is valid no longer than its text.
// "Menu/Button:SceneObject" gives "Menu/Button" and the type of that name.
AssetReadContext::Parts AssetReadContext::Cut(std::string_view reference) {
    const size_t colon = reference.find(':');
    if (colon == reference.npos) {
        return {reference, nullptr};
    }
    const Type* type = Type::Find(reference.substr(colon + 1));
    if (!type) {
        throw DataError(Format("\"{0}\" names no class", reference));
    }
    return {reference.substr(0, colon), type};
}

Ref<Object> AssetReadContext::Resolve(std::string_view reference, const WantedObject& wanted) {
    const auto [path, named] = Cut(reference.substr(reference.starts_with('@') ? 1 : 0));
    // A class named in the reference goes before the field's type. A type that has no loader and
    // is no `Asset` leaves the resource null, which ends in the same error as an object that the
    // field rejects.
    const Type* type = named ? named : wanted.type;
    const bool loadable = type && (type->loader || type->IsA(Asset::StaticType()));
    const Ref<Object> resource = loadable ? Resources::Instance().Require(path, *type) : nullptr;
    if (!resource || !wanted.accepts(resource.Get())) {
        throw DataError(Format("\"{0}\" is no resource that this field can hold", reference));
    }
    return resource;
}

} // namespace ostrel
