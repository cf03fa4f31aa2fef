/*
 * Steps the whole app through the map, eight windows and a six-card round, and after every frame
 * compares the draw plan that the scene keeps with a fresh walk of the tree. The fixture replaces
 * runFrame, so the comparison goes along with whatever moves time in the test. At the end the test
 * reads the differences found and the share of frames that needed no new walk.
 */
#include "app/defines/UITypeDefine.h"
#include "drive/Autoplayer.h"
#include "framework/ui/UIManager.h"
#include "support/AppTest.h"
#include "support/DrawPlanCheck.h"

namespace velmor {
namespace {

/// Every frame, the draw plan that the scene keeps is held against a full walk of the tree, as it would be drawn.
class DrawnAsWalked : public AppTest {
protected:
    DrawnAsWalked() {
        runFrame = [this](float seconds) {
            const int walks = DrawPlan::Current().Walks();
            Scene::Current().Step(seconds);
            // Five are enough to tell: a plan that has gone wrong may differ again in each later
            // frame.
            if (std::string difference = PlanDiffersFromAWalk(); !difference.empty() && differences.size() < 5)
                differences.push_back(fmt::format("frame {}: {}", Time().frame, difference));
            ++frames;
            // Adds 1 when neither the step nor the comparison has raised the number of walks.
            kept += DrawPlan::Current().Walks() == walks;
        };
    }

    std::vector<std::string> differences;
    int frames = 0;
    int kept = 0;
};

TEST_F(DrawnAsWalked, OverTheMapItsWindowsAndASixCardRound) {
    Start([](StartMain& start) { start.jumpGreenTourguide = true; });
    ASSERT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }));
    Wait(2);
    for (const GameAssetPtr& window :
         {UITypeDefine::GameSetUI, UITypeDefine::DailyBounsUI, UITypeDefine::GameVipUI, UITypeDefine::GameChargeUI,
          UITypeDefine::ProfileUI, UITypeDefine::QuestUI, UITypeDefine::RankUI, UITypeDefine::BetSelectUI}) {
        ASSERT_TRUE(UIManager::I().OpenUISync(window));
        Wait(1);
        UIManager::I().Close(window, true, true);
        Wait(0.5f);
    }
    const int framesOnTheMap = frames;
    Autoplayer(*this, 1, 6).Play(1);
    EXPECT_THAT(differences, testing::IsEmpty());
    EXPECT_GT(kept, frames * 3 / 4) << "the plan lasts through most frames";
    // Proves that the round was really played; one that broke off at once would leave little to
    // compare.
    EXPECT_GT(frames - framesOnTheMap, 600);
}

}  // namespace
}  // namespace velmor
