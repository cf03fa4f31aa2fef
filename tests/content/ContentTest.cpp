// The shipped content against the code and the tables. A missing screen or sound is silent in the game, so it is caught
// here.

#include <fstream>
#include <regex>

#include "app/defines/SoundType.h"
#include "app/player/GameTaskMananger.h"
#include "app/services/PCF.h"
#include "bingo/engine/BingoPCD.h"
#include "bingo/engine/QVPCD.h"
#include "framework/GameConfig.h"
#include "platform/assets/TemplateCheck.h"
#include "platform/scene/MethodTable.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "shared/tables/GameLevelConfig.h"
#include "shared/tables/GameTaskConfig.h"
#include "shared/tables/TableDataMannager.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

// Ends each test by requiring that the asset library has noted nothing as missing. A test can
// therefore simply load things and ignore the results. The check is in the destructor so that it
// also runs when an ASSERT has left the body early, and it runs before the base class is taken
// down.
struct Content : GameTest {
    ~Content() override { EXPECT_THAT(AssetLibrary::Resources().Missing(), testing::IsEmpty()); }
};

TEST_F(Content, EveryTemplateLoadsAndHasWhatItsComponentsBindAndCall) {
    int checked = 0;
    for (const std::string& file : FolderSource({ShippedContentFolder()}).List("")) {
        if (!IsWholeTemplate(file)) continue;
        SCOPED_TRACE(file);
        Ref<Node> root;
        // LoadTemplate takes the path without its extension, so the four characters of ".xml" are
        // cut off. An exception is recorded as a failure and the loop goes on, so one broken
        // template does not hide the others.
        EXPECT_NO_THROW(root = AssetLibrary::Resources().LoadTemplate(file.substr(0, file.size() - 4)));
        if (!root) continue;
        ++checked;
        // Inactive nodes are searched too, so that views and buttons on parts that start hidden
        // are checked as well.
        for (const Ref<View>& view : root->GetAllBelow<View>(Inactive::Include)) {
            EXPECT_THAT(view->MissingChildren(*view->GetNode()), testing::IsEmpty()) << view->Type().name;
        }
        for (const Ref<Button>& button : root->GetAllBelow<Button>(Inactive::Include)) {
            // A button holds its method as a name that is looked up at run time, so the compiler
            // cannot notice one that no longer exists.
            for (const MethodCall& call : button->calls)
                EXPECT_TRUE(MethodTable::Find(*call.target, call.method)) << call.method;
        }
    }
    EXPECT_GT(checked, 10);
}

TEST_F(Content, EverySpriteThatTheCodeOrTheTablesNameExists) {
    // The results of these loads are dropped on purpose: a sprite that is not found is noted by
    // the library and fails the test in the fixture's destructor.
    for (const auto& room : Require(TableDataMannager::I().GetTableRowDatas<GameLevelConfig>())) {
        QVPCD::LoadLevelName(room->Level);
        QVPCD::LoadBackground(std::to_string(room->Level));
        QVPCD::LoadPuzzleBg(std::to_string(room->Level));
    }
    for (const auto& quest : Require(TableDataMannager::I().GetTableRowDatas<GameTaskConfig>())) {
        GameTaskMananger::LoadTaskTypeIcon(quest->taskType);
        QVPCD::LoadItemTypeSprite(quest->rewardType);
    }
    using enum ItemType;
    for (const ItemType item : {Coin, Diamond, Xp, Power, Puzzle, BounsPool, AddBall}) QVPCD::LoadItemTypeSprite(item);
    for (const ItemType power : BingoPCD::AllPowers()) QVPCD::LoadItemTypeSprite(power);
    for (int level = 0; level <= GameConfig::VipMaxLevel; ++level) {
        QVPCD::LoadVipIcon(level);
        QVPCD::LoadVipLevel(level);
    }
    // Head pictures are numbered from 1, whereas the VIP levels above start at 0 and include the
    // highest.
    for (int number = 1; number <= GameConfig::localHeadpicCount; ++number) PCF::LoadLocalHeadPic(number);
}

TEST_F(Content, EverySoundThatTheCodeNamesExists) {
    const auto exists = [](const std::string& path) {
        return std::filesystem::exists(ShippedContentFolder() / (QVPCD::SoundPath + path + ".wav"));
    };
    // A spoken sound needs a recording in both voices; one alone is not enough.
    const auto isSpoken = [&](const std::string& name) { return exists("Male/" + name) && exists("Female/" + name); };
    for (int ball = 1; ball <= 75; ++ball) EXPECT_TRUE(isSpoken(std::to_string(ball))) << ball;
    for (const char* name : {"321go1", "321go2", "321go3"}) EXPECT_TRUE(isSpoken(name)) << name;

    // The names are constants, which only their header lists.
    std::ifstream header(std::filesystem::canonical(TestFixturesFolder()) / "../../src/app/defines/SoundType.h");
    const std::string source(std::istreambuf_iterator<char>(header), {});
    // Matches a quoted text made only of letters, digits and underscores. An include path is
    // passed over because of its slash or dot.
    const std::regex quoted("\"(\\w+)\"");
    int checked = 0;
    for (std::sregex_iterator match(source.begin(), source.end(), quoted); match != std::sregex_iterator();
         ++match, ++checked) {
        // The background constant is not looked up under its own value; the file bg_1 is checked
        // in its place.
        const std::string name = match->str(1) == SoundType::background ? "bg_1" : match->str(1);
        EXPECT_TRUE(exists(name) || exists("Specil/" + name) || isSpoken(name)) << name;
    }
    // If the header could not be opened, its text would be empty and the loop would check nothing,
    // which this lower bound catches.
    EXPECT_GE(checked, 47);
}

}  // namespace
}  // namespace velmor
