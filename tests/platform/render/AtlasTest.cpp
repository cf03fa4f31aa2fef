#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>

#include "platform/assets/Sprite.h"
#include "platform/render/Atlas.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

/// Pages that the uploads go to, in order.
std::vector<int> PagesOf(const std::vector<Atlas::Upload>& uploads) {
    std::vector<int> pages;
    for (const Atlas::Upload& upload : uploads) pages.push_back(upload.page);
    return pages;
}

struct Packing : testing::Test {
    /// Sixteen of these fill a shared page.
    static Texture Filler() { return Texture(Bitmap(1000, 1000)); }

    std::vector<Texture> fillers = [] {
        std::vector<Texture> made;
        for (int i = 0; i < 16; ++i) made.push_back(Filler());
        return made;
    }();
    Texture second = Filler();
    Texture small{Bitmap(50, 50)};
    Atlas atlas;

    /// A frame that draws the small texture and the second one, which at first lie on different pages.
    std::vector<int> PagesOfFrame() {
        atlas.BeginFrame();
        return {atlas.Place(small).page, atlas.Place(second).page};
    }
};

TEST_F(Packing, ARepackGathersWhatIsDrawnTogetherButNotTooOften) {
    for (const Texture& filler : fillers) EXPECT_EQ(atlas.Place(filler).page, 0);
    EXPECT_THAT(PagesOfFrame(), testing::ElementsAre(0, 1));
    atlas.TakeUploads();

    atlas.Repack();
    EXPECT_THAT(PagesOfFrame(), testing::ElementsAre(0, 1));
    EXPECT_THAT(atlas.TakeUploads(), testing::IsEmpty()) << "too soon after the pages were first filled";

    // What the frame draws takes far less than a page, so half a second later one repack gathers it.
    for (int frame = 0; frame < 30; ++frame) PagesOfFrame();
    atlas.Repack();
    EXPECT_THAT(PagesOfFrame(), testing::ElementsAre(0, 0));
    EXPECT_EQ(atlas.TakeUploads().size(), 2u);
}

TEST_F(Packing, ARefilledTextureIsPutUpAgainInItsOwnPlace) {
    Texture large{Bitmap(1500, 1500)};
    for (Texture* texture : {&small, &large}) {
        atlas.Place(fillers[0]);
        const Atlas::Slot placed = atlas.Place(*texture);
        EXPECT_FALSE(placed.opaque);
        const Atlas::Upload first = atlas.TakeUploads().back();
        texture->Refill(Bitmap(texture->Width(), texture->Height(), Color32{0, 0, 255}));
        atlas.BeginFrame();
        const Atlas::Slot& refilled = atlas.Place(*texture);
        EXPECT_TRUE(refilled.opaque);
        EXPECT_EQ(refilled.uvOrigin, placed.uvOrigin);
        const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
        ASSERT_EQ(uploads.size(), 1u);
        EXPECT_EQ(std::tuple(uploads[0].page, uploads[0].x, uploads[0].y), std::tuple(first.page, first.x, first.y));
        EXPECT_EQ(uploads[0].pixels.At(1, 1), (Color32{0, 0, 255}));
        atlas.Place(*texture);
        EXPECT_THAT(atlas.TakeUploads(), testing::IsEmpty()) << "its pixels have not changed again";
    }
    EXPECT_THROW(small.Refill(Bitmap(60, 50)), std::invalid_argument);
}

TEST_F(Packing, EachAtlasKnowsOnlyWhatItPlacedItself) {
    atlas.Place(fillers[0]);
    Atlas other;
    for (Atlas* each : {&atlas, &other, &atlas, &other}) each->Place(small);
    // Each puts it up once, in a place of its own: beside the filler in one, in the corner in the other.
    EXPECT_EQ(atlas.TakeUploads().size(), 2u);
    EXPECT_EQ(other.TakeUploads().size(), 1u);
    EXPECT_FALSE(atlas.Place(small).uvOrigin == other.Place(small).uvOrigin);
    // An atlas made afresh in the place of another puts it up again.
    atlas = Atlas();
    atlas.Place(small);
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);
}

TEST_F(Packing, PagesOfTheirOwnAreNoReasonToRepack) {
    const Texture backdrop(Bitmap(1500, 1500));
    for (int frame = 0; frame < 700; ++frame) {
        atlas.BeginFrame();
        atlas.Place(small);
        atlas.Place(backdrop);
        atlas.Place(second);
        atlas.Repack();
    }
    atlas.TakeUploads();
    for (int frame = 0; frame < 700; ++frame) {
        atlas.BeginFrame();
        atlas.Place(small);
        atlas.Place(backdrop);
        atlas.Place(second);
        atlas.Repack();
    }
    EXPECT_THAT(atlas.TakeUploads(), testing::IsEmpty());
}

TEST_F(Packing, LargePicturesKeepPagesOfTheirOwnUntilOthersNeedTheRoom) {
    // Room for two large pictures of their own, but not for three.
    Atlas atlas(5'000'000);
    const Texture backdrop(Bitmap(1500, 1500));
    const Texture other(Bitmap(1500, 1500));
    const Texture third(Bitmap(1500, 1500));
    const Texture tall(Bitmap(500, Atlas::PageSide / 2 + 1));  // a shelf of its height would waste a shared page

    atlas.BeginFrame();
    const Atlas::Slot own = atlas.Place(backdrop);
    atlas.Place(small);
    std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].pageWidth, 1502);
    EXPECT_EQ(uploads[0].pageHeight, 1502);
    EXPECT_NE(uploads[1].page, own.page);

    // Shared pages that start afresh leave it where it is.
    // Two shared pages, so that a repack has something to gather.
    for (const Texture& filler : fillers) atlas.Place(filler);
    atlas.Place(second);
    atlas.TakeUploads();
    for (int frame = 0; frame < 600; ++frame) atlas.BeginFrame();
    atlas.Repack();
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Place(backdrop).page, own.page);
    atlas.Place(small);
    EXPECT_EQ(atlas.TakeUploads().size(), 1u) << "only the shared picture goes up again";

    // A third one takes the page of the one drawn least lately; one too long for a shared page gets its own.
    atlas.BeginFrame();
    atlas.Place(other);
    atlas.BeginFrame();
    atlas.Place(other);
    EXPECT_EQ(atlas.Place(third).page, own.page);
    const int tallPage = atlas.Place(tall).page;
    EXPECT_NE(tallPage, atlas.Place(small).page);
    uploads = atlas.TakeUploads();
    const auto onTallPage = std::ranges::find(uploads, tallPage, &Atlas::Upload::page);
    ASSERT_NE(onTallPage, uploads.end());
    EXPECT_EQ(onTallPage->pageHeight, Atlas::PageSide / 2 + 3) << "a page of its own, as large as it is";
    atlas.BeginFrame();
    atlas.Place(backdrop);
    EXPECT_THAT(PagesOf(atlas.TakeUploads()), testing::SizeIs(1)) << "it has to go up again";
}

TEST(MakingPictures, LargeOnesThatMayBeMadeAnywhereAreMadeSideBySide) {
    // Each waits a while for the other to have begun: made one after the other, the first would wait in vain.
    std::latch begun(2);
    const auto waitsForTheOther = [&](std::uint8_t red) {
        return [&begun, red] {
            begun.count_down();
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!begun.try_wait() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            return Bitmap(300, 300, begun.try_wait() ? Color32{red, 0, 0} : Color32{0, 0, 0, 0});
        };
    };
    const Texture first(300, 300, waitsForTheOther(100), true);
    const Texture second(300, 300, waitsForTheOther(200), true);
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id madeOn;
    const Texture small(300, 300, [&] {
        madeOn = std::this_thread::get_id();
        return Bitmap(300, 300);
    });

    Atlas atlas;
    atlas.BeginFrame();
    for (const Texture* texture : {&first, &second, &small}) atlas.Place(*texture);
    EXPECT_FALSE(atlas.Find(first)->opaque) << "not known before the picture is made";
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 3u);
    // With their rims, where the places were planned.
    EXPECT_EQ(uploads[0].pixels.width, 302);
    EXPECT_EQ(uploads[0].pixels.At(0, 0), (Color32{100, 0, 0}));
    EXPECT_EQ(uploads[1].pixels.At(301, 301), (Color32{200, 0, 0}));
    EXPECT_TRUE(atlas.Find(first)->opaque);
    EXPECT_EQ(madeOn, caller) << "a texture that does not say it may be made anywhere is made where it is placed";
}

TEST(MakingPictures, OneThatCannotBeMadeGoesUpBlank) {
    const auto fails = []() -> Bitmap { throw std::runtime_error("unreadable"); };
    const Texture aside(300, 300, fails, true);
    const Texture here(10, 10, fails);
    Atlas atlas;
    atlas.BeginFrame();
    atlas.Place(aside);
    atlas.Place(here);
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].pixels.pixels.size(), 302u * 302);
    EXPECT_EQ(uploads[1].pixels.pixels.size(), 12u * 12);
    EXPECT_FALSE(atlas.Find(aside)->opaque);
    EXPECT_EQ(Faults::Take().size(), 2u);
}

}  // namespace
}  // namespace velmor
