#pragma once

#include "framework/utility/JsonExtension.h"
#include "server/state/save/EncryptionService.h"

/// One file in the save format: JSON text enciphered with AES, then the HMAC-SHA1 of the enciphered bytes.
namespace ostrel::SaveHelper {

/// How a document is written in a save.
constexpr WriteOptions SaveOptions{.enumNames = true};

/// What loading a `T` gives: a handle for an object, an optional for a plain struct. Either may be empty.
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, std::optional<T>>;

/// The contents of the file that holds `json`.
std::string Seal(std::string_view json, const AesCipher& cipher);
/// Whether the contents end in the right code.
bool IsIntact(std::string_view contents, const AesCipher& cipher);

/// Hands the text of a file to `parse`. When the file is damaged or `parse` throws, the reason is logged.
void Read(const Path& path, const AesCipher& cipher, const std::function<void(std::string_view json)>& parse);

/// Throws `DataError` when an object read from a file is not the document that `fresh` is a new one of: it has none
/// of its members (another document's file, say), null for all of them, or null for a record that every such
/// document has.
void RequireSameDocument(const Json& file, const Json& fresh);

/// Throws `DataError` for a text that is no `T`, and for null.
template <class T>
Loaded<T> Parse(std::string_view json) {
    const Json tree = ParseJson(json);
    if (tree.IsObject()) {
        Loaded<T> fresh;
        if constexpr (std::is_base_of_v<Object, T>) {
            fresh = New<T>();
        } else {
            fresh.emplace();
        }
        RequireSameDocument(tree, ParseJson(JsonExtension::ToJson(*fresh)));
    }
    Loaded<T> value = JsonExtension::FromTree<Loaded<T>>(tree);
    if (!value) {
        throw DataError("the document is null");
    }
    return value;
}

/// None, with an error logged, for a file that is missing or damaged.
template <class T>
Loaded<T> Load(const Path& path, const AesCipher& cipher) {
    Loaded<T> value;
    Read(path, cipher, [&](std::string_view json) { value = Parse<T>(json); });
    return value;
}

template <class T>
Loaded<T> Load(const Path& path, const Ref<EncryptionService>& service) {
    return Load<T>(path, service->Codec());
}

/// Keeps no backup. A failure throws `IoError`, and leaves the file as it was.
template <class T>
void Save(const T& value, const Path& path, const Ref<EncryptionService>& service, WriteOptions options = SaveOptions) {
    WriteFileAtomically(path, Seal(JsonExtension::ToJson(value, options), service->Codec()));
}

} // namespace ostrel::SaveHelper
