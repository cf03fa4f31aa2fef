#include "platform/widgets/FillWindow.h"

#include "platform/input/PointerRouter.h"
#include "platform/render/SoftwareRenderer.h"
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
    const int stripRow = 500 + 200 * 4 / 3;
    EXPECT_EQ(screen.At(1500, stripRow), (Color32{0, 255, 0}));
    EXPECT_EQ(screen.At(20, stripRow), (Color32{0, 0, 255})) << "the strip stops at the frame";
    EXPECT_EQ(screen.At(2980, 20), (Color32{0, 0, 255}));
    EXPECT_THAT(PointerRouter::Raycast({20, 500}), testing::Contains(Find("Backdrop")));
}

struct FillingTheFrame : SceneTest {};

TEST_F(FillingTheFrame, ASceneKeepsToTheFrameWithinACopyThatFillsTheWindow) {
    Build(R"(<Node name="Frame" size="2000,1000"><ClipRect/>
        <Node name="Backdrop" size="1700,1000"><Image color="blue" catchesPointer="true"/><FillWindow/>
            <Node name="Scene" size="1700,1000"><Image color="red"/><FillFrame/></Node></Node></Node>)");
    const struct {
        Vec2 screen, scene;
    } cases[] = {{{3000, 1000}, {2000, 1176.5f}}, {{1000, 2000}, {1700, 1000}}, {{1334, 750}, {1700, 1000}}};
    for (const auto& [screen, size] : cases) {
        scene->screenSize = screen;
        Step();
        EXPECT_LT((Find("Scene")->Size() - size).Length(), 1) << screen.x << "x" << screen.y;
    }
    scene->screenSize = {1000, 2000};
    Step();
    const Bitmap shot = SoftwareRenderer::CaptureScreen();
    EXPECT_EQ(shot.At(500, 1000), (Color32{255, 0, 0}));
    EXPECT_EQ(shot.At(500, 20), (Color32{0, 0, 255})) << "beyond the frame, the copy";
    EXPECT_THAT(PointerRouter::Raycast({500, 20}), testing::ElementsAre(Find("Backdrop")));
}

}  // namespace
}  // namespace velmor
