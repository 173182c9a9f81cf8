#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class LoadImageItem;
class Sprite;

/// Loads the pictures that items name by a web address, one at a time, and keeps each in a file for the next time.
class LoadImageManager final : public Component, public SceneSingleton<LoadImageManager> {
    OSTREL_OBJECT(LoadImageManager, Component)
public:
    static Path ImageCachePath() { return App().DataFolder() / "ImageCache"; }
    static Path CacheFileOf(std::string_view url);

    void RegisterItem(LoadImageItem& item);
    /// A load that is under way for it is abandoned.
    void UnregisterItem(LoadImageItem& item);

    bool IsIdle() const { return pendingItems.IsEmpty(); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { AbandonLoad(); }

    void SetAsyncImage(LoadImageItem& item);
    Routine LoadLocalImage(std::string url);
    Routine DownloadImage(std::string url);
    /// Without a picture the placeholder stays.
    void LoadImageFinish(const std::string& url, std::optional<Bitmap> picture);
    void AbandonLoad();

    bool enableDebug = false;
    /// Shown until the picture is there.
    Ref<Sprite> holderSprite;

    List<Weak<LoadImageItem>> pendingItems;
    List<Weak<LoadImageItem>> finishItems;
    Weak<LoadImageItem> currentItem;
    RoutineHandle currentLoad;
};

} // namespace ostrel
