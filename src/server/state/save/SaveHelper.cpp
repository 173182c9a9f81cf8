/*
 * Seals JSON text into the bytes of a save file and opens such files again. Sealing enciphers
 * first and then appends the HMAC of the enciphered bytes, so reading can check the code before it
 * deciphers or parses anything. A failure while reading ends in the log, and the caller notices it
 * only because its callback did not run to the end.
 */
#include "server/state/save/SaveHelper.h"

namespace ostrel::SaveHelper {

namespace {

// Needs at least HmacSha1Size bytes, or the unsigned subtraction wraps round; both callers check
// the length first.
ByteView BodyOf(std::string_view contents) {
    return AsBytes(contents).first(contents.size() - HmacSha1Size);
}

} // namespace

std::string Seal(std::string_view json, const AesCipher& cipher) {
    const Bytes body = EncryptionService::EncryptString(json, cipher);
    return std::string(AsText(body)).append(AsText(EncryptionService::Hmac(body, cipher)));
}

bool IsIntact(std::string_view contents, const AesCipher& cipher) {
    return contents.size() >= HmacSha1Size &&
           contents.ends_with(AsText(EncryptionService::Hmac(BodyOf(contents), cipher)));
}

// If a new document is {a: 1, b: null}, a file with {b: null, c: 5} throws: c is unknown and
// skipped, and the null in b is allowed but counts for nothing.
void RequireSameDocument(const Json& file, const Json& fresh) {
    bool hasOwnValue = false;
    for (const Json& member : file.AsObject()) {
        const Json* expected = fresh.Find(member.Name());
        if (!expected) {
            continue;
        }
        if (member.IsNull() && !expected->IsNull()) {
            throw DataError(Format("The document has null for {0}", member.Name()));
        }
        hasOwnValue |= !member.IsNull();
    }
    // A null for each of its own members, even where a new document has null too, leaves it without what it holds.
    if (!hasOwnValue) {
        throw DataError("The file holds none of the document's members, or null for all of them");
    }
}

void Read(const Path& path, const AesCipher& cipher, const std::function<void(std::string_view json)>& parse) {
    try {
        // A missing file becomes empty text, so the length check below catches it too.
        const std::string contents = ReadFile(path).value_or("");
        if (contents.size() < HmacSha1Size) {
            throw DataError("The file is missing, or too short to be a save");
        }
        if (IsIntact(contents, cipher)) {
            parse(EncryptionService::DecryptString(BodyOf(contents), cipher));
        } else {
            Log::Error("File {0} verification failed", path.string());
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Log::Error("File {0} corrupted", path.string());
    }
}

} // namespace ostrel::SaveHelper
