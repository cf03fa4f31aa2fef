/*
 * Checks the picture cache by itself, then through an asset library whose source counts full
 * reads. Pictures differ in their red value, so one pixel tells which picture came back.
 */
#include <gmock/gmock.h>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/PictureCache.h"

namespace velmor {
namespace {

/// A 4 × 4 picture of one colour: 64 bytes.
Bitmap Square(std::uint8_t red) {
    return Bitmap(4, 4, {red, 0, 0, 255});
}

TEST(PictureCache, DropsWhatWentLongestUnusedAndNeverExceedsItsBudget) {
    // A budget of 192 bytes, and at most 128 for one picture. The 6 × 6 picture below takes 144
    // bytes, so it is refused although it would fit the budget.
    PictureCache cache(3 * 64, 2 * 64);
    cache.Keep("a", Square(1));
    cache.Keep("b", Square(2));
    cache.Keep("c", Square(3));
    ASSERT_TRUE(cache.Find("a"));  // now the most recently used
    // All 192 bytes are taken, so one picture must go; the Find above leaves b as the one longest
    // unused.
    cache.Keep("d", Square(4));

    EXPECT_FALSE(cache.Find("b"));
    for (const char* path : {"a", "c", "d"}) EXPECT_TRUE(cache.Find(path)) << path;
    EXPECT_EQ(cache.Find("d")->pixels.front().r, 4);
    EXPECT_EQ(cache.UsedBytes(), 3u * 64);

    cache.Keep("c", Square(9));  // kept again, not twice
    EXPECT_EQ(cache.Find("c")->pixels.front().r, 9);
    EXPECT_EQ(cache.UsedBytes(), 3u * 64);

    cache.Keep("large", Bitmap(6, 6));
    EXPECT_FALSE(cache.Find("large"));
    EXPECT_EQ(cache.UsedBytes(), 3u * 64);
}

/// Files in memory that count how often each is read in full.
class CountingSource : public AssetSource {
public:
    std::optional<Bytes> Read(const std::string& path, std::size_t limit) const override {
        const auto file = files.find(path);
        if (file == files.end()) return std::nullopt;
        // A read with a smaller limit fetches just the beginning and is not counted.
        if (limit == SIZE_MAX) ++reads[path];
        return Bytes(file->second.begin(), file->second.begin() + std::min(limit, file->second.size()));
    }
    std::vector<std::string> List(const std::string&) const override { return {}; }

    void AddPicture(const std::string& path, const Bitmap& picture) {
        files[path + ".sprite"] =
            ToBytes(std::to_string(picture.width) + " " + std::to_string(picture.height) + " 4 4 0 0 0 0");
        files[path + ".png"] = picture.EncodePng();
    }

    std::map<std::string, Bytes> files;
    mutable std::map<std::string, int> reads;

private:
    static Bytes ToBytes(const std::string& text) { return {text.begin(), text.end()}; }
};

TEST(PictureCache, ASpriteDrawnAgainIsNotDecodedAgainButANewSourceIsRead) {
    const auto first = std::make_shared<CountingSource>();
    first->AddPicture("Kit/dot", Square(10));
    AssetLibrary library(first);

    const SpritePtr sprite = library.LoadSprite("Kit/dot");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->Pixels().pixels.front().r, 10);
    // The second request must be served from what is kept, or the count below would be 2.
    EXPECT_EQ(sprite->texture->Pixels().pixels.front().r, 10);
    EXPECT_EQ(first->reads["Kit/dot.png"], 1);

    const auto second = std::make_shared<CountingSource>();
    second->AddPicture("Kit/dot", Square(20));
    // The path stays the same, so a picture kept for the old source must not answer for the new
    // one: red is 20, not 10.
    library.SetSource(second);
    EXPECT_EQ(library.LoadSprite("Kit/dot")->texture->Pixels().pixels.front().r, 20);
    // A texture of the old source still shows its own picture.
    EXPECT_EQ(sprite->texture->Pixels().pixels.front().r, 10);
}

}  // namespace
}  // namespace velmor
