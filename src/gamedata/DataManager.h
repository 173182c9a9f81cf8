#pragma once

#include "engine/core/Application.h"
#include "engine/core/Dictionary.h"
#include "engine/core/reflection/ReadContext.h"

namespace ostrel {

/// Reads the files under "Data", each once, by paths such as "Common/TileMapItems".
/// A missing file is logged and gives null; a malformed one throws `DataError`, naming the file and the place.
class DataManager : public Service<DataManager> {
public:
    enum class FileFormat { Json, Bson, Binary };

    static constexpr std::string_view BaseDirectory = "Data";

    explicit DataManager(FileFormat fileFormat = FileFormat::Json) : fileFormat(fileFormat) {}

    /// Makes an unknown member an error in what is read from now on, so that a misspelt one is found.
    void SetStrict(bool strict) { options.strict = strict; }

    /// The same object each time; null, with an error, when it was loaded as another type.
    Ref<Object> Load(std::string_view path, const Type& type);
    template <class T>
    Ref<T> Load(std::string_view path) {
        return Cast<T>(Load(path, T::StaticType()));
    }

    /// A new object each time.
    Ref<Object> LoadData(std::string_view path, const Type& type) const { return LoadFromResources(path, type); }
    template <class T>
    Ref<T> LoadData(std::string_view path) const {
        return Cast<T>(LoadData(path, T::StaticType()));
    }

    /// Puts `content` in the place of the file.
    void PreLoad(std::string_view path, const Type& type, std::string_view content);

    static std::string ResourceName(std::string_view path);

private:
    Ref<Object> LoadFromResources(std::string_view path, const Type& type) const;
    Ref<Object> Deserialize(std::string_view path, std::string_view content, const Type& type) const;

    FileFormat fileFormat;
    ReadOptions options;
    /// A missing file is remembered as null.
    Dictionary<std::string, Ref<Object>> dataDictionary;
};

} // namespace ostrel
