/*
 * Lays out backdrops for windows of several shapes and checks their sizes, the pixels drawn and
 * what the pointer hits. Each fixture builds a scene from markup; a test then sets
 * `scene->screenSize` and calls Step before it measures, since the sizes follow in that frame. The
 * first half covers the whole window from within a clipped frame, by size or by scale. The second
 * half keeps the scene to its frame or canvas and fills the rest with edge bands.
 */
#include "platform/widgets/FillWindow.h"

#include "platform/input/PointerRouter.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Image.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

struct FillingTheWindow : SceneTest {
    FillingTheWindow() {
        Build(R"(<Node name="Frame" size="1334,750"><ClipRect/>
            <Node name="Backdrop" size="1700,1000"><Image color="blue" catchesPointer="true"/><FillWindow/></Node>
            <Node name="Veil" fill="-2000"><FillWindow/></Node>
            <Node name="Strip" pos="0,-200" size="4000,40"><Image color="lime"/></Node></Node>)");
    }
};

TEST_F(FillingTheWindow, ABackdropGrowsToCoverEachShapeAndShrinksBack) {
    // A 3000x1000 screen shows 2250x750 units. To cover that width, 1700x1000 grows by 2250 / 1700
    // to 2250x1323.5. On 1000x2000 the height of 2668 decides, and the last shape is covered by
    // the original size. The veil overhangs by 2000 on each side, 1334 + 4000 by 750 + 4000, which
    // is more than any of these windows.
    const struct {
        Vec2 screen, backdrop;
    } cases[] = {{{3000, 1000}, {2250, 1323.5f}}, {{1000, 2000}, {4535.6f, 2668}}, {{1334, 750}, {1700, 1000}}};
    for (const auto& [screen, backdrop] : cases) {
        scene->screenSize = screen;
        Step();
        EXPECT_LT((Find("Backdrop")->Size() - backdrop).Length(), 1) << screen.x << "x" << screen.y;
        EXPECT_EQ(Find("Veil")->Size(), (Vec2{5334, 4750})) << "a veil that covers already keeps its size";
    }
}

struct FillingTheWindowByScale : SceneTest {};

TEST_F(FillingTheWindowByScale, WhatItHoldsGrowsWithItAndBackAgain) {
    Build(R"(<Node name="Frame" size="1334,750"><ClipRect/>
        <Node name="Cover" size="1334,750"><FillWindow scales="true"/>
            <Node name="Cloud" pos="-360,0" size="1200,1100"><Image color="white"/></Node></Node></Node>)");
    // The larger of the two ratios decides, so that no side stays bare. A 750x1000 screen shows
    // 1334 units across and 1778.7 up, and 1778.7 / 750 is about 2.37. At 3000x750 the width
    // decides, with 3000 / 1334.
    const struct {
        Vec2 screen;
        float scale;
    } cases[] = {{{1334, 750}, 1}, {{750, 1000}, 1334.0f * 1000 / 750 / 750}, {{3000, 750}, 3000.0f / 1334}};
    for (const auto& [screen, scale] : cases) {
        scene->screenSize = screen;
        Step();
        EXPECT_NEAR(Find("Cover")->Scale().x, scale, 0.01f) << screen.x << "x" << screen.y;
        EXPECT_EQ(Find("Cover")->Scale().x, Find("Cover")->Scale().y);
        EXPECT_EQ(Find("Cloud")->Size(), (Vec2{1200, 1100})) << "what it holds keeps its own size";
    }
}

TEST_F(FillingTheWindow, OnlyTheBackdropIsDrawnAndHitPastTheFrame) {
    scene->screenSize = {3000, 1000};
    Step();
    const Bitmap screen = SoftwareRenderer::CaptureScreen();
    // At this height a unit is 4/3 of a pixel, and bitmap rows count downward, so the strip at y =
    // -200 lies below the middle row 500.
    const int stripRow = 500 + 200 * 4 / 3;
    EXPECT_EQ(screen.At(1500, stripRow), (Color32{0, 255, 0}));
    // The frame takes up 1334 * 4/3, about 1779 of the 3000 columns, so column 20 lies well
    // outside it. The strip is long enough to reach there and would show if it were not clipped.
    EXPECT_EQ(screen.At(20, stripRow), (Color32{0, 0, 255})) << "the strip stops at the frame";
    EXPECT_EQ(screen.At(2980, 20), (Color32{0, 0, 255}));
    EXPECT_THAT(PointerRouter::Raycast({20, 500}), testing::Contains(Find("Backdrop")));
}

/// A backdrop within a frame, its bands beside it. Its picture is red, and the calm copy below it in the texture green,
/// so that what draws from which shows.
struct FillingTheFrame : SceneTest {
    void Paint(const char* path) {
        Bitmap texture(8, 8 + CalmCopyGap + 2, Color32{0, 255, 0, 255});
        // The ninth red row lies just past the picture's eight, so sampling that reaches a little
        // over its lower edge still finds red.
        for (int y = 0; y < 8 + 1; ++y) {
            for (int x = 0; x < 8; ++x) texture.At(x, y) = {255, 0, 0, 255};
        }
        const SpritePtr sprite = Sprite::From(std::make_shared<Texture>(texture), {0, 2 + CalmCopyGap, 8, 8});
        // The sprite's rectangle counts rows from the bottom of the texture while `At` counts from
        // the top. The calm copy is the lowest two rows, four of the eight columns wide, given as
        // fractions of the texture.
        sprite->calmCopy = {0, 0, 4 / 8.0f, 2.0f / texture.height};
        Find(path)->Get<Image>()->SetSprite(sprite);
    }

    /// The colour shown at a point of the world.
    Color32 Shown(const Bitmap& shot, Vec2 world) const {
        // World y goes up and bitmap rows go down, so the row is measured from the window's top
        // edge. The point must lie inside the window, or the pixel would be outside the bitmap.
        const Rect window = Camera::MainVisibleWorld();
        const Vec2 screen = scene->screenSize;
        return shot.At(static_cast<int>((world.x - window.x) / window.width * screen.x),
                       static_cast<int>((window.YMax() - world.y) / window.height * screen.y));
    }
};

TEST_F(FillingTheFrame, ASceneKeepsToTheFrameAndItsBandsFillTheWindowBeyondFromItsCalmCopy) {
    Build(R"(<Node name="Frame" size="2000,1000"><ClipRect/>
        <Node name="Backdrop" size="1700,1000"><Image catchesPointer="true"/><FillFrame/>
            <Repeat><With side="Top"/><With side="Bottom"/><With side="Left"/><With side="Right"/>
                <Node name="${side}Band" size="0"><FrameEdgeBand of=".." side="${side}" catchesPointer="true"/></Node>
            </Repeat></Node></Node>)");
    Paint("Backdrop");
    // The first window shows the frame's full width of 2000, so the picture grows by 2000 / 1700
    // to a height of 1176.5. In the other two, 1700x1000 already covers the visible part of the
    // frame.
    const struct {
        Vec2 screen, scene;
    } cases[] = {{{3000, 1000}, {2000, 1176.5f}}, {{1334, 750}, {1700, 1000}}, {{1000, 2000}, {1700, 1000}}};
    for (const auto& [screen, size] : cases) {
        scene->screenSize = screen;
        Step();
        EXPECT_LT((Find("Backdrop")->Size() - size).Length(), 1) << screen.x << "x" << screen.y;
    }
    // The last shape leaves bands above and below the frame, each out to the window's edge.
    const Rect window = Camera::MainVisibleWorld(), frame = Find("Frame")->WorldBounds().Intersection(window);
    const Rect top = Find("TopBand")->WorldBounds();
    EXPECT_NEAR(top.y, frame.YMax(), 0.5);
    EXPECT_NEAR(top.YMax(), window.YMax(), 0.5);
    EXPECT_NEAR(top.width, 1700, 0.5) << "as wide as the picture that it goes on from";
    EXPECT_EQ(Find("LeftBand")->Size(), Vec2{}) << "no band where the frame meets the window's edge";
    const Bitmap shot = SoftwareRenderer::CaptureScreen();
    EXPECT_EQ(Shown(shot, frame.Center()), (Color32{255, 0, 0}));
    // Samples each band 4 units inside both of its ends, which shows that it reaches from the
    // frame to the window's edge.
    for (const float y : {frame.YMax() + 4, window.YMax() - 4, frame.y - 4, window.y + 4}) {
        EXPECT_EQ(Shown(shot, {0, y}), (Color32{0, 255, 0})) << y;
    }
    EXPECT_THAT(PointerRouter::Raycast({500, 20}), testing::ElementsAre(Find("BottomBand")));
    EXPECT_THAT(PointerRouter::Raycast({500, 1000}), testing::ElementsAre(Find("Backdrop")));
}

TEST_F(FillingTheFrame, WithinALargerFrameASceneCanKeepToTheCanvasAndSoftenIntoItsBands) {
    Build(R"(<Node name="Canvas" size="1334,750"><Canvas/>
        <Node name="Frame" size="3000,3000"><ClipRect/>
            <Node name="Backdrop" size="1000,500"><Image/><FillFrame keepsToCanvas="true"/>
                <Node name="LeftBand" size="0"><FrameEdgeBand of=".." side="Left" blend="100"/></Node></Node></Node></Node>)");
    Paint("Backdrop");
    scene->screenSize = {3000, 1000};
    Step();
    // Covering 1334x750 with 1000x500 takes the larger ratio, 750 / 500 = 1.5.
    EXPECT_LT((Find("Backdrop")->Size() - Vec2{1500, 750}).Length(), 1) << "it covers the canvas, not the frame";
    const Rect canvas = Find("Canvas")->WorldBounds(), window = Camera::MainVisibleWorld();
    const Bitmap shot = SoftwareRenderer::CaptureScreen();
    const float y = canvas.Center().y;
    EXPECT_EQ(Shown(shot, {canvas.x + 150, y}), (Color32{255, 0, 0}));
    // Halfway through the blend of 100 units, picture and band weigh about the same, so red and
    // green both come near 128.
    const Color32 blended = Shown(shot, {canvas.x + 50, y});
    EXPECT_NEAR(blended.r, 128, 30);
    EXPECT_NEAR(blended.g, 128, 30);
    for (const float x : {canvas.x - 4, window.x + 4}) EXPECT_EQ(Shown(shot, {x, y}), (Color32{0, 255, 0})) << x;
    // The picture, 1500 wide, would overhang the canvas by 83 on each side. There is no band on
    // the right, so black shows that it is cut off there.
    EXPECT_EQ(Shown(shot, {canvas.XMax() + 4, y}), (Color32{0, 0, 0})) << "the scene keeps to the canvas";
}

}  // namespace
}  // namespace velmor
