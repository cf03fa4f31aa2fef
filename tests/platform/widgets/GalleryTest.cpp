#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

class GalleryView : public View {
public:
    Child<Button> Close{this, "Content/Close", &GalleryView::OnCloseClick};
    Child<Button> Locked{this, "Content/Locked", &GalleryView::OnCloseClick};

private:
    void OnCloseClick() { GetNode()->Destroy(); }
};

using Gallery = SceneTest;

TEST_F(Gallery, AnswersRealTapsAndMayCloseItselfFromItsOwnHandler) {
    const Ref<Node> gallery = AssetLibrary::Resources().Instantiate("Gallery");
    EXPECT_THAT(gallery->Add<GalleryView>()->MissingChildren(*gallery), testing::IsEmpty());

    Tap("Yes");
    EXPECT_EQ(TextOf("Prize"), "BINGO");
    Show("gallery");

    Tap("Locked");
    EXPECT_TRUE(gallery);
    Tap("Close");
    EXPECT_FALSE(gallery);
}

}  // namespace
}  // namespace velmor
