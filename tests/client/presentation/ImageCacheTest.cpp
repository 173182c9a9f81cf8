/*
 * Checks how pictures are fetched from an address, kept on disk and shown, with a test server
 * whose answers are given by hand. Ask creates an item and sets its address, Serve answers the
 * next request, and AwaitRest waits until the manager is idle, after which ShownBy can read the
 * sprite. Answers have to be given in the order in which the requests go out.
 */
#include "client/presentation/images/LoadImageItem.h"
#include "client/presentation/images/LoadImageManager.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "support/OnlineTest.h"

namespace ostrel {

/// Names the picture to show.
class Gallery : public BindableObject {
    OSTREL_OBJECT(Gallery, BindableObject)
public:
    const std::string& Picture() const { return picture; }
    // The name announced here has to match the reflected property, because the binder finds it
    // through textSourcePath.
    void SetPicture(std::string value) { SetProperty(picture, std::move(value), "Picture"); }

private:
    std::string picture;
};

OSTREL_REFLECT(Gallery) {
    OSTREL_READ_WRITE(Picture);
}

namespace {

using testing::StartsWith;

class ImageCache : public OnlineTest {
protected:
    // KitWell is the placeholder that an item shows until its picture arrives, or for good if none
    // does.
    ImageCache() { Spawn(R"({"LoadImageManager": {"holderSprite": "KitWell"}})"); }

    Weak<LoadImageItem> Ask(const std::string& url) {
        const auto item = Show(R"({"Image": {}, "LoadImageItem": {"imageIcon": "."}})")->Find<LoadImageItem>();
        item->SetImageUrl(url);
        return item;
    }
    void AwaitRest() {
        Await([] { return LoadImageManager::Instance()->IsIdle(); });
    }

    /// Pictures are told apart by their widths.
    static std::string Png(int width) { return std::string(AsText(Bitmap(width, 2, {255, 0, 0, 255}).EncodePng())); }
    static const Sprite& ShownBy(const Weak<LoadImageItem>& item) { return *item->Node().Find<Image>()->Sprite(); }

    const std::string url = server.Url("/a.png");
};

TEST_F(ImageCache, AnAddressIsFetchedOnceUnlessItsFileIsDamaged) {
    // The file's name is a number derived from the address. If that derivation changed, pictures
    // already on disk would no longer be found.
    EXPECT_EQ(LoadImageManager::CacheFileOf("abc"), dataFolder / "ImageCache/1099313834");
    const auto first = Ask(url);
    const auto second = Ask(url);
    // One answer serves both items, and no further caller may be waiting at the server afterwards.
    Serve(200, Png(7));
    AwaitRest();
    EXPECT_EQ(ShownBy(first).Size().x, 7);
    EXPECT_EQ(ShownBy(second).Size().x, 7);
    EXPECT_FALSE(server.HasCaller());

    // Puts text under the name of the cached picture. The file must then be dropped for a new
    // fetch, which the width of 8 instead of 7 proves.
    WriteFileAtomically(LoadImageManager::CacheFileOf(url), "damaged");
    const auto third = Ask(url);
    Serve(200, Png(8));
    AwaitRest();
    EXPECT_EQ(ShownBy(third).Size().x, 8);
}

TEST_F(ImageCache, AFailureKeepsThePlaceholderAndCachesNothing) {
    WriteFileAtomically(dataFolder / "secret.png", Png(3));
    // The first item names a real picture on disk, yet a file address is refused without any
    // request. The other two share an address, and the failure of one doesn't settle the other:
    // each gets its own answer, a 404 with a valid picture and a 200 without one.
    const List<Weak<LoadImageItem>> items{Ask("file://" + (dataFolder / "secret.png").string()), Ask(url), Ask(url)};
    Serve(404, Png(4));
    Serve(200, "no picture");
    AwaitRest();
    for (const Weak<LoadImageItem>& item : items) {
        EXPECT_EQ(ShownBy(item).Name(), "KitWell");
    }
    EXPECT_EQ(TakeWarnings().Count(), 3);
    EXPECT_TRUE(std::filesystem::is_empty(LoadImageManager::ImageCachePath()));
}

TEST_F(ImageCache, AnItemEndsWithItsLastAddressAndOneThatIsHiddenOrEmptyHoldsNobodyUp) {
    const auto changing = Ask(url);
    // Lets the request for the first address go out before it is replaced. Its answer still has to
    // be served, but the later picture, 6 wide, is the one that stays.
    RunFrames();
    changing->SetImageUrl(server.Url("/b.png"));
    EXPECT_THAT(Serve(200, Png(5)), StartsWith("GET /a.png"));
    EXPECT_THAT(Serve(200, Png(6)), StartsWith("GET /b.png"));
    AwaitRest();
    EXPECT_EQ(ShownBy(changing).Size().x, 6);

    // This address is never answered, so the wait below ends only because hiding the item gives up
    // its place.
    const auto hidden = Ask(server.Url("/never.png"));
    LoadImageManager::Instance()->RegisterItem(*Ask(""));
    // No answer is served for this one: a.png is in the cache since the start of the test, with a
    // width of 5.
    const auto last = Ask(url);
    hidden->Node().SetActive(false);
    AwaitRest();
    EXPECT_EQ(ShownBy(hidden).Name(), "KitWell");
    EXPECT_EQ(ShownBy(last).Size().x, 5);
}

TEST_F(ImageCache, ABoundAddressIsShownAndANewOneReplacesIt) {
    const auto gallery = New<Gallery>();
    gallery->SetPicture(url);
    const Weak<SceneObject> panel = Show(R"({"DataContext": {}, "children": [{"name": "Picture", "Image": {},
        "LoadImageItem": {"imageIcon": "."}, "LoadImageItemBinder": {"textSourcePath": "Picture"}}]})");
    // The address was set before the model became the source, so the binder has to read the
    // present value and not just wait for a change.
    panel->Find<DataContext>()->SetSource(gallery);
    const Weak<LoadImageItem> item = panel->FindChild("Picture")->Find<LoadImageItem>();
    Serve(200, Png(5));
    AwaitRest();
    EXPECT_EQ(ShownBy(item).Size().x, 5);

    gallery->SetPicture(server.Url("/b.png"));
    Serve(200, Png(6));
    AwaitRest();
    EXPECT_EQ(ShownBy(item).Size().x, 6);
}

} // namespace
} // namespace ostrel
