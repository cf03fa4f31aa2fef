/*
 * Sets screen sizes and checks how the canvas, the camera and the bands beside the canvas answer.
 * The reference size is 1334 by 750, an aspect of 1.7787, and RateMaxOffset bounds how far the
 * canvas may follow the screen away from it. A frame has to pass after each change of size before
 * anything is measured.
 */
#include "framework/ui/CameraViewAdjust.h"

#include "framework/ui/UIManager.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/FillWindow.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using CameraViewAdjustTest = FrameworkTest;

TEST_F(CameraViewAdjustTest, TheCanvasAndItsScalersStretchWithinBounds) {
    CameraViewAdjust::I()->RateMaxOffset = 0.3f;
    // The node has a scale of its own, 2, which the scaler must multiply by the rate and not
    // replace.
    const Ref<Node> backdrop = Build(R"(<Node scale="2"><UIViewScaler/></Node>)");
    // With an offset of 0.3 the aspect 2.1667 is held at 2.0787, and 2.0787 / 1.7787 gives the
    // rate 1.168666. For 1024x768 it is held at 1.4787, which gives 1.202885 in height, while the
    // camera's zoom follows the true aspect: 1.7787 / 1.3333 = 1.334. The height of 0 must leave
    // the values of the row before it, so these two rows belong together.
    const struct {
        Vec2 screen, rate;
        float zoom;
    } cases[] = {{{2340, 1080}, {1.168666f, 1}, 1},
                 {{1024, 768}, {1, 1.202885f}, 1.334f},
                 {{1024, 0}, {1, 1.202885f}, 1.334f},
                 {{1334, 750}, {1, 1}, 1}};
    for (const auto& [screen, rate, zoom] : cases) {
        scene->screenSize = screen;
        Step(2);
        EXPECT_LT((backdrop->Scale() - rate * 2).Length(), 1e-4) << screen.x;
        EXPECT_LT((UIManager::UIRoot()->Size() - ReferenceSize * rate).Length(), 0.01) << screen.x;
        EXPECT_NEAR(UIManager::UICamera()->orthographicSize, 375 * zoom, 0.01) << screen.x;
    }
}

TEST_F(CameraViewAdjustTest, TheFrameFitsTheWindowWithEqualBandsOnOneAxis) {
    // The stage lets the canvas stretch to aspects from 1.3287 to 2.2287; beyond them the canvas is fitted.
    const struct {
        Vec2 screen, frame;
    } cases[] = {{{1334, 750}, {1334, 750}},     {{700, 700}, {1334, 1004}},    {{750, 1000}, {1334, 1004}},
                 {{1500, 3000}, {1334, 1004}},   {{1334, 500}, {1671.5f, 750}}, {{3000, 1000}, {1671.5f, 750}},
                 {{3440, 1440}, {1671.5f, 750}}, {{2000, 1000}, {1500, 750}}};
    for (const auto& [screen, frame] : cases) {
        scene->screenSize = screen;
        Step();
        const Rect shown = CameraViewAdjust::I()->VisibleFrame();
        const Rect window = Camera::MainVisibleWorld();
        EXPECT_LT((shown.Size() - frame).Length(), 1) << screen.x << "x" << screen.y;
        EXPECT_LT((shown.Center() - window.Center()).Length(), 0.01) << screen.x << "x" << screen.y;
        EXPECT_LT((UIManager::UIRoot()->WorldBounds().Size() - shown.Size()).Length(), 0.01) << "all of it in view";
        const Vec2 bands = window.Size() - shown.Size();
        // The smaller band is zero: the frame touches the window on at least one axis.
        EXPECT_NEAR(std::min(bands.x, bands.y), 0, 0.01) << screen.x << "x" << screen.y;
    }
}

TEST_F(CameraViewAdjustTest, TheBandsAreShadedDeepestAlongTheFramesEdge) {
    // A white backdrop under the stage: the frame shows it as it is, and the bands dim it, most where they meet it.
    Build(R"(<Node size="1334,750"><Image color="white"/><FillWindow/></Node>)", UIManager::UIRoot());
    const struct {
        Vec2 screen;
        Vec2 outward;  // from the frame's edge into the band, in world units
    } cases[] = {{{700, 1400}, {0, 1}}, {{700, 1400}, {0, -1}}, {{3000, 1000}, {-1, 0}}, {{3000, 1000}, {1, 0}}};
    for (const auto& [screen, outward] : cases) {
        scene->screenSize = screen;
        Step();
        const Bitmap shot = SoftwareRenderer::CaptureScreen();
        const Rect frame = CameraViewAdjust::I()->VisibleFrame();
        // The product is taken axis by axis, so this is the middle of the side that `outward`
        // points to.
        const Vec2 edge = frame.Center() + outward * frame.Size() / 2;
        const auto brightness = [&](float beyond) {
            const Vec2 pixel = Camera::MainWorldToScreen().Point(edge + outward * beyond);
            return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r;
        };
        const std::string where = fmt::format("{}x{} towards {},{}", screen.x, screen.y, outward.x, outward.y);
        // A point 20 units inside the frame keeps the full white of the backdrop.
        EXPECT_EQ(brightness(-20), 255) << where;
        EXPECT_LT(brightness(12), brightness(150) - 20) << where;
        EXPECT_LT(brightness(150), brightness(400)) << where;
        EXPECT_LT(brightness(400), 200) << where;
    }
}

TEST_F(CameraViewAdjustTest, APerspectiveCameraGetsBars) {
    const Ref<Camera> camera = UIManager::UICamera();
    camera->orthographic = false;
    scene->screenSize = {2340, 1080};
    Step();
    // A perspective camera is narrowed instead: 1.7787 / 2.1667 = 0.8209 of the width, with half
    // of the remaining 0.1791 on either side.
    EXPECT_LT((camera->viewport.Min() - Vec2{0.0895f, 0}).Length(), 1e-4);
    EXPECT_LT((camera->viewport.Size() - Vec2{0.8209f, 1}).Length(), 1e-4);
}

}  // namespace
}  // namespace velmor
