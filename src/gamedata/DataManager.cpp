/*
 * Turns a file or a given text into an object of a requested type: the text is parsed into a Json
 * tree, and the type's reflection fills a new object from it. Load keeps the result in a
 * dictionary under its path, while LoadData goes round that dictionary and so builds anew. PreLoad
 * writes to the same dictionary, so it affects a later Load but not LoadData.
 */
#include "gamedata/DataManager.h"

#include "engine/core/reflection/Type.h"
#include "engine/io/Bson.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"

namespace ostrel {

namespace {

Json Parse(std::string_view content, DataManager::FileFormat format) {
    switch (format) {
    case DataManager::FileFormat::Json:
        return ParseJson(content);
    case DataManager::FileFormat::Bson:
        return ParseBson(Bytes(content.begin(), content.end()));
    default:
        throw InvalidOperationError("Unsupported FileFormat");
    }
}

} // namespace

Ref<Object> DataManager::Load(std::string_view path, const Type& type) {
    if (!dataDictionary.Contains(path)) {
        // If reading throws, nothing is added and the next call tries again. The null of a missing
        // file is added, so later calls give null without looking again.
        dataDictionary.Add(path, LoadFromResources(path, type));
    }
    const Ref<Object>& data = dataDictionary.At(path);
    // The object must be of the very type asked for; asking by a base type is refused too.
    if (data && &data->GetType() != &type) {
        Log::Error("Type not match, loaded={0}, expected={1}", data->GetType().Name(), type.Name());
        return nullptr;
    }
    return data;
}

void DataManager::PreLoad(std::string_view path, const Type& type, std::string_view content) {
    // Parsed before the dictionary is touched, so malformed content leaves an earlier entry in
    // place.
    Ref<Object> data = Deserialize(path, content, type);
    if (dataDictionary.Contains(path)) {
        Log::Warning("Replace data {0}", path);
    }
    dataDictionary.Set(path, std::move(data));
}

std::string DataManager::ResourceName(std::string_view path) {
    return Format("{0}/{1}", BaseDirectory, path);
}

Ref<Object> DataManager::LoadFromResources(std::string_view path, const Type& type) const {
    const std::string name = ResourceName(path);
    const std::string_view extension = fileFormat == FileFormat::Bson ? ".bson" : Resources::JsonSuffix;
    const OptionalString content = Resources::Instance().ReadText(name, extension);
    if (!content) {
        Log::Error("File {0} is not found.", name);
        return nullptr;
    }
    return Deserialize(path, *content, type);
}

Ref<Object> DataManager::Deserialize(std::string_view path, std::string_view content, const Type& type) const {
    try {
        const Ref<Object> data = type.Create();
        ReadContext context(options);
        type.ReadFields(data.Get(), Parse(content, fileFormat), context);
        return data;
    } catch (const DataError& error) {
        // The name of the file is known here and not to the parser, so it is added on the way out.
        throw error.In(ResourceName(path));
    }
}

} // namespace ostrel
