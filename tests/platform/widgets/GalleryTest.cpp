/*
 * Taps, drags and turns the wheel on an instantiated "Gallery" asset and checks how its buttons,
 * list, slider, toggle and layouts answer. The fixture makes the gallery and runs one frame before
 * each test, and GalleryView is added where a test needs the Close handler.
 */
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

class GalleryView : public View {
public:
    Child<Button> Close{this, "Content/Close", &GalleryView::OnCloseClick};
    // Shares the handler that destroys the gallery, so a tap that got through would be noticed.
    Child<Button> Locked{this, "Content/Locked", &GalleryView::OnCloseClick};

private:
    void OnCloseClick() { GetNode()->Destroy(); }
};

struct Gallery : SceneTest {
    // Members are initialised before this body runs, so the gallery already exists when the frame
    // is stepped.
    Gallery() { Step(); }
    Ref<Node> gallery = AssetLibrary::Resources().Instantiate("Gallery");
};

TEST_F(Gallery, AnswersRealTapsAndMayCloseItselfFromItsOwnHandler) {
    EXPECT_THAT(gallery->Add<GalleryView>()->MissingChildren(*gallery), testing::IsEmpty());

    Tap("Yes");
    EXPECT_EQ(TextOf("Prize"), "BINGO");
    Show("gallery");

    Tap("Locked");
    EXPECT_TRUE(gallery);
    Tap("Close");
    EXPECT_FALSE(gallery);
}

TEST_F(Gallery, EachFrameFindsWhatIsUnderThePointerAfresh) {
    gallery->Add<GalleryView>();
    const Ref<Node> close = Find("Close");
    // The point is taken while the button is active and then reused, so both taps land on the same
    // spot.
    const Vec2 point = CenterOf(*close);
    close->SetActive(false);
    Tap(point);
    EXPECT_TRUE(gallery);

    close->SetActive(true);
    Tap(point);
    EXPECT_FALSE(gallery);
}

TEST_F(Gallery, ADragScrollsTheListWithoutClickingAndSpringsBack) {
    const Ref<ScrollView> list = Find("List")->Get<ScrollView>();
    int clicks = 0;
    Find("Row1")->Get<Button>()->onClick.Add([&] { ++clicks; });
    EXPECT_EQ(list->VerticalPosition(), 1);
    EXPECT_THROW(Tap("Row5"), std::runtime_error);  // clipped away

    const Vec2 row = CenterOf(*Find("Row1"));
    // Position 1 is the top of the list and 0 the bottom. The drag pulls it past the bottom, below
    // 0, and it springs back within the wait.
    Drag(row, row + Vec2{0, 500});
    EXPECT_LT(list->VerticalPosition(), -0.05f);
    Wait(2);
    EXPECT_NEAR(list->VerticalPosition(), 0, 1e-3);
    EXPECT_GT(list->content->AnchoredPosition().y, 0);
    Tap("Row5");

    TurnWheel(row, 20);
    EXPECT_NEAR(list->VerticalPosition(), 1, 1e-3);
    EXPECT_EQ(clicks, 0);
    Drag(row, row + Vec2{4, 4});  // a shaky hand
    EXPECT_EQ(clicks, 1);
}

TEST_F(Gallery, SliderAndToggleReportRealChangesOnly) {
    const Ref<Slider> slider = Find("Slider")->Get<Slider>();
    std::vector<float> values;
    slider->onValueChanged.Add([&](float value) { values.push_back(value); });
    const Vec2 middle = CenterOf(*Find("Slider"));
    Tap(middle);
    Drag(middle, middle + Vec2{900, 0}, 2);
    slider->SetRange(0, 0);
    // The drag runs past the end and is held at 10, and shrinking the range to nothing forces the
    // value to 0. Each change is reported once.
    EXPECT_THAT(values, testing::ElementsAre(5, 10, 0));

    Tap("Toggle");
    EXPECT_TRUE(TryFind("Toggle/Check"));
    Input::Current().uiEnabled = false;
    Tap("Toggle");
    EXPECT_TRUE(Find("Toggle")->Get<Toggle>()->IsOn());
}

TEST_F(Gallery, LayoutsReflow) {
    EXPECT_EQ(Find("Cell5")->LocalPosition(), (Vec2{56, 0}));
    Find("Star1")->SetActive(false);
    Find("Star0")->SetAsLastSibling();
    // The places are worked out anew in the next frame, and the inactive star takes up none.
    Step();
    EXPECT_EQ(Find("Star2")->LocalPosition().x, -26);
    EXPECT_EQ(Find("Star0")->LocalPosition().x, 36);
}

TEST_F(Gallery, TheFirstFingerIsThePointer) {
    for (const bool down : {true, false}) {
        Input::Current().Post(Input::FingerChanged{7, CenterOf(*Find("Yes")), down});
        Input::Current().Post(Input::FingerChanged{8, CenterOf(*Find("Toggle")), down});
        Step();
        // The frame in which the fingers lift still lists both touches.
        EXPECT_EQ(Input::Current().Touches().size(), 2u);
    }
    EXPECT_TRUE(TryFind("Prize"));
    EXPECT_FALSE(TryFind("Toggle/Check"));
}

}  // namespace
}  // namespace velmor
