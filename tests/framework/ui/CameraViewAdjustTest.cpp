#include "framework/ui/CameraViewAdjust.h"

#include "framework/ui/UIManager.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using CameraViewAdjustTest = FrameworkTest;

TEST_F(CameraViewAdjustTest, TheCanvasAndItsScalersStretchWithinBounds) {
    CameraViewAdjust::I()->RateMaxOffset = 0.3f;
    const Ref<Node> backdrop = Build(R"(<Node scale="2"><UIViewScaler/></Node>)");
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

TEST_F(CameraViewAdjustTest, APerspectiveCameraGetsBars) {
    const Ref<Camera> camera = UIManager::UICamera();
    camera->orthographic = false;
    scene->screenSize = {2340, 1080};
    Step();
    EXPECT_LT((camera->viewport.Min() - Vec2{0.0895f, 0}).Length(), 1e-4);
    EXPECT_LT((camera->viewport.Size() - Vec2{0.8209f, 1}).Length(), 1e-4);
}

}  // namespace
}  // namespace velmor
