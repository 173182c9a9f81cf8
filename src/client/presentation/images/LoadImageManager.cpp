/*
 * Loads pictures for LoadImageItems one at a time, from stored files or else from the web.
 * OnLateUpdate takes the first waiting item, SetAsyncImage shows the placeholder and starts a
 * routine, and LoadImageFinish shows the result and moves the item to the finished ones.
 * currentItem marks the load under way, and its item stays in pendingItems until it is finished or
 * withdrawn.
 */
#include "client/presentation/images/LoadImageManager.h"

#include "client/presentation/images/LoadImageItem.h"
#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Sprite.h"

namespace ostrel {

namespace {

std::u16string Utf16Of(std::string_view text) {
    constexpr char32_t firstOfTwoUnits = 0x10000;
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < firstOfTwoUnits) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes 0xD83D and 0xDE00. The second unit needs no subtraction, as the low
            // ten bits of 0x10000 are 0.
            units += static_cast<char16_t>(0xD800 + ((character - firstOfTwoUnits) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

/// It names stored files, so it may never change.
int32_t StableHash(std::string_view text) {
    uint32_t lanes[] = {5381, 5381};
    const std::u16string units = Utf16Of(text);
    for (size_t i = 0; i < units.size(); ++i) {
        // Even and odd units go into separate lanes, in unsigned arithmetic that wraps. For "a"
        // the first lane becomes 5381 * 33 ^ 97 = 177604.
        lanes[i % 2] = lanes[i % 2] * 33 ^ units[i];
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

std::optional<Bitmap> Decoded(std::string_view contents) {
    try {
        return Bitmap::Decode(AsBytes(contents));
    } catch (const DataError& error) {
        Log::Warning("A picture does not decode: {0}", error.what());
        return std::nullopt;
    }
}

} // namespace

OSTREL_REFLECT(LoadImageManager) {
    OSTREL_FIELDS(enableDebug, holderSprite);
}

Path LoadImageManager::CacheFileOf(std::string_view url) {
    // The hash is signed, so a file name may begin with a minus.
    return ImageCachePath() / std::to_string(StableHash(url));
}

void LoadImageManager::OnCreate() {
    SetInstance(this);
    std::filesystem::create_directories(ImageCachePath());
}

void LoadImageManager::RegisterItem(LoadImageItem& item) {
    // An item already waiting keeps its place, and its address is read when its turn comes.
    if (!pendingItems.Contains(&item)) {
        finishItems.Remove(&item);
        pendingItems.Add(&item);
    }
}

void LoadImageManager::UnregisterItem(LoadImageItem& item) {
    pendingItems.Remove(&item);
    finishItems.Remove(&item);
    if (currentItem == &item) {
        AbandonLoad();
    }
}

void LoadImageManager::AbandonLoad() {
    currentLoad.Stop();
    currentItem = nullptr;
}

void LoadImageManager::OnLateUpdate() {
    if (currentItem) {
        return;
    }
    // An item that was destroyed while it was switched off has not signed off.
    pendingItems.RemoveWhere([](const Weak<LoadImageItem>& item) { return !item; });
    if (!pendingItems.IsEmpty()) {
        SetAsyncImage(*pendingItems.First());
    }
}

void LoadImageManager::SetAsyncImage(LoadImageItem& item) {
    item.Show(holderSprite);
    const std::string& url = item.ImageUrl();
    if (url.empty()) {
        if (enableDebug) {
            Log::Error("LoadImageItem imageUrl is empty.");
        }
        return UnregisterItem(item);
    }
    // LoadImageFinish takes its item from currentItem, so a load left running would finish against
    // the new one.
    AbandonLoad();
    currentItem = &item;
    std::error_code ignored;
    // A check that fails counts as not stored and leads to a download.
    const bool cached = std::filesystem::exists(CacheFileOf(url), ignored);
    currentLoad = StartRoutine(cached ? LoadLocalImage(url) : DownloadImage(url));
}

// The address is a copy, because the item's own may change while the routine waits.
Routine LoadImageManager::LoadLocalImage(std::string url) {
    co_await NextFrame();
    std::optional<Bitmap> picture;
    Guarded(this, [&] { picture = Decoded(ReadFile(CacheFileOf(url)).value_or("")); });
    if (picture) {
        LoadImageFinish(url, std::move(picture));
    } else {
        std::error_code ignored;
        // Clears the way for the download to store a new file under the same name.
        std::filesystem::remove(CacheFileOf(url), ignored);
        co_await DownloadImage(url);
    }
}

Routine LoadImageManager::DownloadImage(std::string url) {
    const Ref<HttpRequest> request = HttpRequest::Get(url);
    co_await request;
    std::optional<Bitmap> picture;
    if (request->Failed()) {
        Log::Warning("A picture could not be downloaded: {0}", request->Error());
    } else {
        picture = Decoded(request->Body());
    }
    // Stored before LoadImageFinish takes the picture over, and even if the item has moved on to
    // another address.
    if (picture) {
        Guarded(this, [&] { picture->SavePng(CacheFileOf(url)); });
    }
    LoadImageFinish(url, std::move(picture));
}

void LoadImageManager::LoadImageFinish(const std::string& url, std::optional<Bitmap> picture) {
    // Cleared first, so that OnLateUpdate can start the next load however this one ended.
    const Ref<LoadImageItem> item = std::exchange(currentItem, nullptr);
    // One whose address has changed meanwhile stays first in line.
    if (!item || item->ImageUrl() != url) {
        return;
    }
    // After a failure the placeholder stays, and the item is not tried again until it is
    // registered anew.
    if (picture) {
        item->Show(New<Sprite>(New<Texture>(std::move(*picture)), std::nullopt, Vector2()));
    }
    pendingItems.Remove(item);
    finishItems.Add(item);
}

} // namespace ostrel
