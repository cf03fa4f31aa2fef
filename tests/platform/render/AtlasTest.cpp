#include <gmock/gmock.h>

#include "platform/assets/Sprite.h"
#include "platform/render/Atlas.h"

namespace velmor {
namespace {

struct Packing : testing::Test {
    /// Two textures that each take more than half a page, so that each gets a page of its own.
    Texture first{Bitmap(Atlas::PageSide - 100, Atlas::PageSide / 2 + 10)};
    Texture second{Bitmap(Atlas::PageSide - 100, Atlas::PageSide / 2 + 10)};
    Texture small{Bitmap(50, 50)};
    Atlas atlas;

    /// A frame that draws the small texture and the second one, the one on each page.
    std::vector<int> PagesOfFrame() {
        atlas.BeginFrame();
        return {atlas.Place(small).page, atlas.Place(second).page};
    }
};

TEST_F(Packing, ARepackGathersWhatIsDrawnTogetherButNotTooOften) {
    atlas.Place(first);
    EXPECT_THAT(PagesOfFrame(), testing::ElementsAre(0, 1));
    atlas.TakeUploads();

    atlas.Repack();
    EXPECT_THAT(PagesOfFrame(), testing::ElementsAre(0, 1));
    EXPECT_THAT(atlas.TakeUploads(), testing::IsEmpty()) << "too soon after the pages were first filled";

    for (int frame = 0; frame < 600; ++frame) PagesOfFrame();
    atlas.Repack();
    EXPECT_THAT(PagesOfFrame(), testing::ElementsAre(0, 0));
    EXPECT_EQ(atlas.TakeUploads().size(), 2u);
}

}  // namespace
}  // namespace velmor
