/*
 * Times a frame of a crowded scene in wall time: one step of the scene and one build of its draw
 * list, with nothing submitted for drawing. The scene is built and its list made once before the
 * clock starts, so the loop measures running frames and not the first one.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/anim/Tween.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"

namespace velmor {
namespace {

/// 50 moving panels of 30 nodes each: tiles in a grid, with numbers on them.
void BuildBusyScene() {
    for (int p = 0; p < 50; ++p) {
        const Ref<Node> panel = Node::Create("Panel");
        // Ten columns by five rows, centred on the origin: panel 0 lies at (-585, -280) and panel
        // 49 at (585, 280).
        panel->SetLocalPosition({p % 10 * 130.0f - 585, p / 10 * 140.0f - 280});
        panel->Add<GridLayout>()->cellSize = {24, 24};
        Tweens::Scale(panel, 1.1f, 0.5f)->SetLoops(Tween::Forever, LoopMode::Yoyo);
        for (int c = 0; c < 15; ++c) {
            const Ref<Node> cell = Node::Create("Cell", panel);
            cell->Add<Image>()->SetSprite(
                AssetLibrary::Resources().LoadSprite(c % 3 == 0 ? "Kit/tile-blue" : "Kit/coin"));
            // The first cell goes without a number, which makes 1 panel + 15 cells + 14 numbers =
            // 30 nodes.
            if (c > 0) Node::Create("Number", cell)->Add<Text>()->SetText(std::to_string((p + c) % 75));
        }
    }
}

void BusyScene(benchmark::State& state) {
    Scene scene;
    BuildBusyScene();
    DrawList list;
    list.Build();
    // Takes away the first build's uploads, so that the count below holds only those of the loop.
    list.atlas.TakeUploads();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene.Step(1.0f / 30);
        list.Build();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["scene_frame_ms"] = spent.count() / static_cast<double>(state.iterations());
    state.counters["scene_draw_calls"] = static_cast<double>(list.batches.size());
    // A total over all the timed frames, not per frame, whereas the draw calls above are those of
    // the last build.
    state.counters["scene_texts_redrawn"] = static_cast<double>(list.atlas.TakeUploads().size());
}
BENCHMARK(BusyScene);

}  // namespace
}  // namespace velmor
