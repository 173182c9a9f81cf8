#pragma once

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/reflection/ReadContext.h"
#include "engine/io/Asset.h"
#include "engine/io/Files.h"
#include "engine/scene/Operation.h"

namespace ostrel {

/// A load that is done by a later frame. A routine can `co_await` it.
class ResourceRequest : public Operation {
public:
    bool IsDone() const override { return done; }
    /// Null until done, and when the load failed.
    template <class T>
    Ref<T> Result() const {
        return Cast<T>(result);
    }

private:
    friend class Resources;

    Ref<Object> result;
    bool done = false;
};

/// The read-only files under the asset folders, named by path without extension: "Menu/MainMenu".
/// A template is loaded as a `SceneObject`.
class Resources : public Service<Resources> {
public:
    static constexpr std::string_view JsonSuffix = ".json";

    /// Loads once and keeps. When the resource is missing or malformed it logs one error and gives null.
    template <class T>
    Ref<T> Load(std::string_view path) {
        return Cast<T>(Load(path, T::StaticType()));
    }
    Ref<Object> Load(std::string_view path, const Type& type);
    /// Like `Load`, but throws `DataError`.
    Ref<Object> Require(std::string_view path, const Type& type);
    Ref<ResourceRequest> LoadLater(std::string_view path, const Type& type);
    /// Whether `Load` would find it kept.
    bool IsLoaded(std::string_view path, const Type& type) const;

    bool Exists(std::string_view path, std::string_view extension = JsonSuffix) const;
    /// None when there is no such file. A path cannot lead out of the asset folders.
    OptionalString ReadText(std::string_view path, std::string_view extension = JsonSuffix) const;
    /// As many as `size` bytes of the file from `offset` on, fewer where it ends before.
    OptionalString ReadPart(std::string_view path, std::string_view extension, size_t offset, size_t size) const;
    /// In bytes; none when there is no such file.
    std::optional<size_t> SizeOf(std::string_view path, std::string_view extension) const;
    /// The parsed file, with every text of the form "$name" replaced by that member of the file "Theme".
    /// Throws `DataError` naming the file.
    Json ReadJson(std::string_view path);
    /// The paths of the files in a folder and below it, sorted.
    List<std::string> ListFiles(std::string_view folder, std::string_view extension = JsonSuffix) const;

    /// Puts a text in the place of a file for the rest of the run.
    void Provide(std::string_view path, std::string text, std::string_view extension = JsonSuffix);

private:
    std::optional<Path> Locate(const std::string& fileName) const;
    Json Parse(std::string_view path) const;
    void ApplyTheme(Json& json);
    Ref<Object> ReadAsset(std::string_view path, const Type& type);

    Dictionary<std::string, std::string> provided;
    Dictionary<std::string, Ref<Object>> loaded;
    OrderedSet<std::string> loading;
    std::optional<Json> theme;
};

/// Reads strictly, and resolves references to resources: an asset's path, "@Path" for a template,
/// and "@Path:Class" where the field's own type does not tell what to load.
class AssetReadContext : public ReadContext {
public:
    AssetReadContext() : ReadContext({.strict = true, .typeNames = true}) {}

    Ref<Object> Resolve(std::string_view reference, const WantedObject& wanted) override;

protected:
    /// A reference cut at its colon.
    struct Parts {
        std::string_view path;
        /// Null when no class is named.
        const Type* type;
    };

    static Parts Cut(std::string_view reference);
};

} // namespace ostrel
