#pragma once

#include "framework/utility/JsonExtension.h"

/// Failures throw `IoError`, and malformed contents `DataError`.
namespace ostrel::FileUtility {

/// Creates the folders that a file at this path needs.
void PrepareOutputPath(const Path& path);

/// Adds the files that the list lacks: those of the folder itself, then those of each folder in it.
void GetFileListFromDirectory(const Path& targetDirectory, List<Path>& fileList);

/// Indented, with enumerations by name.
template <class T>
void SaveToJson(const T& value, const Path& path) {
    PrepareOutputPath(path);
    WriteFileAtomically(path, JsonExtension::ToJson(value, {.enumNames = true, .indented = true}));
}

template <class T>
T LoadFromJson(const Path& path) {
    const OptionalString text = ReadFile(path);
    if (!text) {
        throw IoError("There is no file " + path.string());
    }
    return JsonExtension::FromJson<T>(*text);
}

} // namespace ostrel::FileUtility
