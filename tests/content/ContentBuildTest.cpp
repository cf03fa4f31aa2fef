/*
 * Runs the content compiler and the template check as child processes and judges them by exit
 * code, by the files they write and by the mark that a failure leaves in the output. A test writes
 * source files, builds, and reads the result; for the tests of shipped content, a copy of it
 * stands in the output folder instead. The check reads only the output, so it has to come after a
 * build or after that copy. CheckContentBuild turns the mark into an exception that carries the
 * messages.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TemplateExpander.h"
#include "shared/io/ScratchFolder.h"
#include "shared/tables/TableCompiler.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// A small content source, built by the content compiler into a folder beside it.
class ContentBuild : public testing::Test {
protected:
    // Rooms has three rows and the strip's width is an expression over that number, 100 * 3 = 300,
    // so the size of the built sprite shows whether the art saw the table.
    ContentBuild() {
        Write("tables/Config.xml", R"(<tables><table name="Rooms"><field name="Level" type="int"/></table></tables>)");
        Write("tables/Rooms.table", "Level\n1\n2\n3\n");
        Write("art/SharedDefs.xml", "<defs/>");
        Write("art/Strip.svg", R"(<svg width="${100*rows.Rooms}" height="10"/>)");
    }

    // The parent folders come first because an ofstream does not create them and would drop the
    // text without an error. Writing the same file again replaces its text, which is how the tests
    // change a source between two builds.
    void Write(const std::string& file, const std::string& text) const {
        fs::create_directories((Source() / file).parent_path());
        std::ofstream(Source() / file) << text;
    }

    fs::path Source() const { return fs::path(_folder.Path()) / "source"; }
    fs::path Output() const { return fs::path(_folder.Path()) / "output"; }

    // A file that cannot be opened reads as an empty text, so output that was not written shows as
    // a failed match rather than as an exception.
    std::string Read(const std::string& file) const {
        std::ifstream in(Output() / file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    /// The shipped content, built, as the output, with its level table replaced by one in the form of content/tables.
    void UseShippedContentWithLevels(const std::string& table) const {
        // Copied on the first call only: a second call in the same test swaps the table and keeps
        // whatever the test has added to the output in the meantime.
        if (!fs::exists(Output())) fs::copy(ShippedContentFolder(), Output(), fs::copy_options::recursive);
        const fs::path tables = Output() / "GameData/ExcleTable";
        std::ifstream in(tables / "Config.bytes");
        ExcelTablesConfig schema;
        // The schema is the one in the copied content, so the text is compiled against the columns
        // and types that the shipped tables have.
        schema.ReadConfig({std::istreambuf_iterator<char>(in), {}}, "");
        const Bytes workbook = CompileTable(schema, "GameLevelConfig.table", table);
        std::ofstream(tables / "GameLevelConfig.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(workbook.data()), static_cast<std::streamsize>(workbook.size()));
    }

    /// Its exit code; what it says goes to the log.
    int Build() const { return Run("bingo-content", {Source(), Output()}); }
    /// The build's step after the compiler, which checks the templates against the game.
    int CheckTemplates() const { return Run("bingo-content-check", {Output()}); }

private:
    // Gives -1 when the program cannot be started or is ended by a signal. The tests expect 0 or
    // 1, so a crash is not mistaken for a refused build. No shell is involved, so a path with
    // spaces stays one argument.
    static int Run(const std::string& name, std::vector<std::string> words) {
        // The programs are looked for beside the running test program, which makes the working
        // directory irrelevant.
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / name;
        words.insert(words.begin(), program);
        std::vector<char*> arguments;
        // These pointers lead into the strings' own buffers, so the vector of words must not
        // change from here until the spawn; that is why the program's name is inserted before. The
        // null pointer added after the loop marks the end of the list for the child.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return -1;
        int status = 0;
        // Waiting makes sure that the child has finished its files before a test reads them, and
        // it collects the exit status.
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ScratchFolder _folder{"content-build"};
};

TEST_F(ContentBuild, TheArtAndTemplatesSeeHowLongEachTableIs) {
    ASSERT_EQ(Build(), 0);
    EXPECT_THAT(Read(TemplateExpander::VariablesFile), testing::HasSubstr(R"(rows.Rooms="3")"));
    // The drawing is 300 by 10, and at resolution 2 its texture is 600 by 20; the description
    // gives the texture's size first.
    EXPECT_THAT(Read("Strip.sprite"), testing::StartsWith("600 20 300 10"));

    // Only the table changes here. A rebuild that looked at nothing but the strip's own file would
    // leave the width at 300 instead of 400.
    Write("tables/Rooms.table", "Level\n1\n2\n3\n4\n");
    ASSERT_EQ(Build(), 0);
    EXPECT_THAT(Read("Strip.sprite"), testing::StartsWith("800 20 400 10"));
}

/// A backdrop's picture carries, in its own texture and below the picture, a calm copy of it: small and soft, so that
/// a band drawn from a line of it has the picture's colours there and none of its shapes. The game finds both.
TEST_F(ContentBuild, ABackdropsPictureCarriesItsCalmCopyBelowIt) {
    // Red above green, and a thin white post across the red that the copy must soften away.
    Write("art/Scene.svg", R"(<svg width="640" height="320" bands="true">
        <rect width="640" height="160" fill="red"/><rect y="160" width="640" height="160" fill="#00ff00"/>
        <rect x="300" width="8" height="160" fill="white"/></svg>)");
    ASSERT_EQ(Build(), 0);
    AssetLibrary library(std::make_shared<FolderSource>(std::vector{Output()}));
    const SpritePtr sprite = library.LoadSprite("Scene");
    ASSERT_TRUE(sprite);
    // The sprite keeps the size of the drawing, while its texture has twice as many pixels each
    // way, 1280 by 640 for the picture alone.
    EXPECT_EQ(sprite->size, (Vec2{640, 320}));
    const Bitmap texture = sprite->texture->Pixels();
    // The copy is a sixteenth of the drawing each way, 40 by 20 pixels. The texture grows by those
    // 20 rows and the gap that separates them from the picture.
    const int copyWidth = 640 / 16, copyHeight = 320 / 16, below = copyHeight + CalmCopyGap;
    ASSERT_EQ(texture.width, 1280);
    ASSERT_EQ(texture.height, 640 + below);
    const float height = static_cast<float>(texture.height);
    // These rectangles measure from the bottom of the texture, whereas At counts rows from the
    // top. The copy, which lies in the last rows, therefore starts at 0, and the picture starts
    // above it at below / height.
    EXPECT_EQ(sprite->uv, (Rect{0, below / height, 1, 640 / height}));
    EXPECT_EQ(sprite->calmCopy, (Rect{0, 0, copyWidth / 1280.0f, copyHeight / height}));
    EXPECT_EQ(texture.At(0, 0), (Color32{255, 0, 0, 255})) << "the picture stays at the top, as it was drawn";
    EXPECT_EQ(texture.At(1279, 639), (Color32{0, 255, 0, 255}));

    // The copy's rows, from its top: red, turning to green about the middle, the post all but gone.
    const auto copy = [&](int x, int y) { return texture.At(x, 640 + CalmCopyGap + y); };
    // The post covers x 300 to 308, which falls into columns 18 and 19 of the copy. Merely
    // averaging the 16 drawing units of column 18 would leave a quarter of white, a green of about
    // 64, so the limit of 24 asks for a wider blur.
    for (int x = 0; x < copyWidth; ++x) {
        EXPECT_GT(copy(x, 0).r, 240) << x;
        EXPECT_LT(copy(x, 0).g, 24) << x << ": the post shows";
        EXPECT_GT(copy(x, copyHeight - 1).g, 240) << x;
        // The colours meet at y 160, between rows 9 and 10 of the copy. A hard edge would give a
        // full 255 in both of these checks, so both rows have to be mixed.
        EXPECT_NEAR(copy(x, copyHeight / 2 - 1).r, 128, 40) << x << ": no soft turn";
        EXPECT_NEAR(copy(x, copyHeight / 2).g, 128, 40) << x << ": no soft turn";
    }
    EXPECT_EQ(texture.At(copyWidth, 640 + below - 1), copy(copyWidth - 1, copyHeight - 1))
        << "its last column goes on beside it, so that nothing else is sampled into it";
}

/// Without its calm copy a backdrop's bands would draw the picture's own edge, stretched into streaks: the check
/// refuses such a picture, whether a template names it or a room's row does.
TEST_F(ContentBuild, ABackdropsPictureWithoutItsCalmCopyIsRefused) {
    fs::copy(ShippedContentFolder(), Output(), fs::copy_options::recursive);
    // The untouched content has to pass first, so that the refusal below can come only from the
    // two sprites changed in between.
    ASSERT_EQ(CheckTemplates(), 0);
    // The art of these two as it was before it said bands="true": its description ends before the copy's size.
    for (const std::string sprite : {"Lobby/beyond", "BingoVelmor/Sprite/Background/5"}) {
        // The old description is read completely before the stream below opens the same file,
        // since opening it for writing empties it.
        const std::vector<std::string> words = StringHelper::Split(Read(sprite + ".sprite"), ' ');
        // With exactly ten words, keeping the first eight drops the copy's size and nothing else.
        ASSERT_EQ(words.size(), 10u) << sprite;
        std::ofstream plain(Output() / (sprite + ".sprite"));
        for (std::size_t i = 0; i < 8; ++i) plain << words[i] << (i < 7 ? " " : "\n");
    }
    EXPECT_EQ(CheckTemplates(), 1);
    const std::vector<std::string> said = StringHelper::Split(Read(FailedBuildMark), '\n');
    using testing::HasSubstr;
    EXPECT_THAT(said, testing::Contains(AllOf(HasSubstr("the bands beside the frame draw from the picture \"beyond\""),
                                              HasSubstr("which has no calm copy: give its art bands=\"true\""))));
    EXPECT_THAT(said,
                testing::Contains(AllOf(HasSubstr("the row of Level 5"),
                                        HasSubstr("its scenery BingoVelmor/Sprite/Background/5 has no calm copy"))));
    // The mark holds one message to a line. Empty pieces are left out of the count because the
    // newline after the last message yields one when the text is split.
    EXPECT_EQ(std::ranges::count_if(said, [](const std::string& line) { return !line.empty(); }), 2)
        << "once for each picture, not for each of its bands";
}

TEST_F(ContentBuild, AFailedBuildLeavesAMarkThatStopsItsOutputBeingUsed) {
    ASSERT_EQ(Build(), 0);
    EXPECT_NO_THROW(CheckContentBuild(Output()));

    // The heading counts as row 1, so the word that is no int stands in row 3.
    Write("tables/Rooms.table", "Level\n1\nfour\n");
    EXPECT_EQ(Build(), 1);
    EXPECT_THAT([&] { CheckContentBuild(Output()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Rooms.table: row 3, column Level")));

    // The table is made valid again before the art is broken, which leaves the strip as the only
    // fault that the next build can report.
    Write("tables/Rooms.table", "Level\n1\n");
    Write("art/Strip.svg", R"(<svg width="5000" height="10"/>)");
    EXPECT_EQ(Build(), 1);
    EXPECT_THAT(
        [&] { CheckContentBuild(Output()); },
        testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
            testing::HasSubstr("Strip.svg:1: "), testing::HasSubstr("5000 × 10 at resolution 2 make 10000 × 20"),
            testing::HasSubstr(R"("resolution")"))));

    Write("art/Strip.svg", R"(<svg width="50" height="10"/>)");
    // A good build has to take away the mark of the failed ones before it, or the output would go
    // on being refused after the source was put right.
    EXPECT_EQ(Build(), 0);
    EXPECT_NO_THROW(CheckContentBuild(Output()));
}

TEST_F(ContentBuild, ATemplateThatLacksWhatTheGameBindsMarksTheOutputAfterTheCompiler) {
    // The compiler does not know the game's views; the check after it does.
    Write("templates/UI/Template/Quit.xml",
          "<Node>\n  <QuitUICtrl/>\n  <Node name=\"Content\"><ClipPlayer/></Node>\n</Node>");
    // The compiler accepts this template; only the check that follows refuses it. That is why the
    // mark is looked at after both steps.
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(CheckTemplates(), 1);
    EXPECT_THAT(
        [&] { CheckContentBuild(Output()); },
        testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
            testing::HasSubstr("UI/Template/Quit.xml:2: QuitUICtrl binds Content/No (Button), which is not there"),
            testing::HasSubstr("Content/Question (Text)"), testing::Not(testing::HasSubstr("(ClipPlayer)")))));

    // A template without a view binds nothing and so passes. Building and checking again must also
    // clear the mark that the refused check left.
    Write("templates/UI/Template/Quit.xml", "<Node/>");
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(CheckTemplates(), 0);
    EXPECT_NO_THROW(CheckContentBuild(Output()));
}

TEST_F(ContentBuild, EachRoomOfTheLevelTableNeedsItsRulesAndACardWithTheViewForItsKind) {
    const std::string columns =
        "Level | Name | SpecialName | LevelType | UnlockLevel | Puzzle1Count | Puzzle2Count | Puzzle3Count | "
        "Puzzle1Reward | XpToolValue | MarkNumberXp | GMPP | SpecialUI | PanelPath\n";
    // Varies just the four columns that the check is tested on, and gives every row the same
    // values elsewhere, with SpecialUI empty. The values have to stay in the order of the heading
    // above.
    const auto row = [](int level, const std::string& name, const std::string& type, const std::string& card) {
        return fmt::format("{} | Room | {} | {} | 1 | 4 | 6 | 9 | 10 | 20 | 1 | BingoKivraGameMain | | {}\n", level,
                           name, type, card);
    };
    // One good room for each of the three values of LevelType. That this table passes shows that
    // the faults below come from their rows and not from the form of the table.
    UseShippedContentWithLevels(columns + row(1, "ClassicBingo", "ClassicBingo", "ClassicBingo") +
                                row(2, "MagicWorld", "SpecialBingo", "MagicWorld") +
                                row(3, "BingoJackpot", "ClassicSpecial", "BingoJackpot"));
    ASSERT_EQ(CheckTemplates(), 0);
    EXPECT_NO_THROW(CheckContentBuild(Output()));

    // Cards that are not there or have no view, views for another kind of room, names that no rules answer to, and a
    // name that another room has.
    std::ofstream(Output() / "BingoVelmor/Template/GamePanel/Bare.xml") << "<Node/>";
    // Row 1 is good and each of the others has one fault of its own, so the result also shows that
    // a bad row does not keep the later ones from being checked.
    UseShippedContentWithLevels(
        columns + row(1, "ClassicBingo", "ClassicBingo", "ClassicBingo") +
        row(2, "NoRoomOfThisName", "ClassicBingo", "ClassicBingo") +
        row(3, "MagicWorld", "SpecialBingo", "MagicWorlds") + row(4, "MapleLeaf", "SpecialBingo", "ClassicBingo") +
        row(5, "Mermaid", "ClassicSpecial", "MagicWorld") + row(6, "KillDragon", "ClassicSpecial", "Bare") +
        row(7, "BingoJackpot", "SpecialBingo", "MagicWorld") + row(8, "WallStreet", "Classic", "ClassicBingo") +
        row(9, "BingoSlots", "ClassicBingo", "") + row(10, "ClassicBingo", "ClassicBingo", "ClassicBingo"));
    EXPECT_EQ(CheckTemplates(), 1);
    std::ifstream in(Output() / FailedBuildMark);
    const std::string said{std::istreambuf_iterator<char>(in), {}};
    // Builds the part that the messages have in common, so that each expectation below spells out
    // only its own fault.
    const auto fault = [](int level, const std::string& name, const std::string& what) {
        return fmt::format("content/tables/GameLevelConfig.table: the row of Level {} ({}): {}", level, name, what);
    };
    const std::string card = "its card BingoVelmor/Template/GamePanel/";
    // The whole mark is compared, so a further message, a second one for the same row or another
    // order fails as well. The empty last element comes from the newline that ends the last
    // message.
    EXPECT_THAT(StringHelper::Split(said, '\n'),
                testing::ElementsAre(
                    fault(2, "NoRoomOfThisName",
                          "its SpecialName \"NoRoomOfThisName\" has no plan (HasBingo and NoBingo) in the room "
                          "table, src/bingo/engine/rooms/RoomSteps.cpp, so its cards win or lose by "
                          "chance; a plain classic room lists ClassicBingo's"),
                    fault(3, "MagicWorld",
                          "its PanelPath \"MagicWorlds\" names no card template: there is no "
                          "content/templates/BingoVelmor/Template/GamePanel/MagicWorlds.xml"),
                    fault(4, "MapleLeaf",
                          card + "ClassicBingo.xml carries BingoKivraClassicPanelCtrl, which does not play a "
                                 "SpecialBingo room; a themed room's view is built on ThemedRoomView"),
                    fault(5, "Mermaid",
                          card + "MagicWorld.xml carries MagicWorldPanelCtrl, which plays only SpecialBingo rooms"),
                    fault(6, "KillDragon", card + "Bare.xml has no card view on its root"),
                    fault(7, "BingoJackpot",
                          "its SpecialName \"BingoJackpot\" has no CheckBingo in the room table, "
                          "src/bingo/engine/rooms/RoomSteps.cpp, so no card of this SpecialBingo room can be won"),
                    fault(8, "WallStreet",
                          "its LevelType \"Classic\" is none of ClassicBingo, ClassicSpecial and SpecialBingo"),
                    fault(9, "BingoSlots", "its PanelPath is empty, so it names no card template"),
                    fault(10, "ClassicBingo",
                          "its SpecialName \"ClassicBingo\" is that of Level 1 too: a room's is its own, since "
                          "it names the room's cases in the tests"),
                    ""));
}

}  // namespace
}  // namespace velmor
