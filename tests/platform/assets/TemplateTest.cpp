/*
 * Expands small templates held in memory and checks the nodes they become, or the error they
 * raise. The tests write to the fixture's file map and then build a root or instantiate by name,
 * so a file is put there before the template that includes it is built.
 */
#include "platform/widgets/Text.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

using Template = SceneTest;

TEST_F(Template, IncludesTakeParametersOverridesAndEdits) {
    assets->files["Badge.xml"] = R"(<Node size="10"><Params word="none"/>
        <Node name="Text"><Text use="heading" text="${word}"/></Node></Node>)";
    const Ref<Node> root = Build(R"(<Node><Repeat count="2" from="3">
        <Include src="Badge" name="B${i}" word="${(i+1)*10/4}" size="30">
          <Edit path="Text" pos="0,${-i}"><Text fontSize="9"/></Edit>
          <Node name="Extra" if="false"/>
        </Include></Repeat></Node>)");

    // i runs through 3 and 4, so the words are 4 * 10 / 4 = 10 and 5 * 10 / 4 = 12.5; the division
    // keeps its fraction.
    EXPECT_EQ(TextOf("B3"), "10");
    EXPECT_EQ(TextOf("B4"), "12.5");
    EXPECT_EQ(root->Find("B4")->Size().x, 30);
    // Text alone: Extra is left out by its false condition.
    EXPECT_EQ(root->Find("B4")->ChildCount(), 1);
    EXPECT_EQ(root->Find("B4/Text")->LocalPosition().y, -4);
    EXPECT_EQ(root->GetBelow<Text>()->FontSize(), 9);
}

TEST_F(Template, EveryFileSeesTheSharedVariablesAndACountTakesRowsInTurn) {
    assets->files[TemplateExpander::VariablesFile] = R"(<Params rows.Rooms="5"/>)";
    assets->files["Dot.xml"] = R"(<Node name="Dot${rows.Rooms}"/>)";
    // The rows are taken in turn and start over: with two colours, i = 4 gets red again.
    const Ref<Node> root = Build(R"(<Node><Include src="Dot"/>
        <Repeat count="${rows.Rooms}"><With colour="red"/><With colour="blue"/><Node name="${colour}${i}"/></Repeat>
        </Node>)");

    EXPECT_TRUE(root->Find("Dot5"));
    std::vector<std::string> names;
    for (const Ref<Node>& child : root->Children()) names.push_back(child->Name());
    EXPECT_THAT(names, testing::ElementsAre("Dot5", "red0", "blue1", "red2", "blue3", "red4"));
}

TEST_F(Template, EveryMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Imgae/>", "no component"},
        {R"(<Image sprit="x"/>)", "no field"},
        {R"(<Image sprite="Kit/nothing"/>)", "no sprite"},
        {R"(<Image color="mauve"/>)", "a colour"},
        {R"(<Text align="Middle"/>)", "is no TextAlign"},
        {R"(<Text use="fancy"/>)", "no style"},
        {R"(<Node size="1,2,3"/>)", "2 numbers"},
        {R"(<Node width="3"/>)", "no attribute"},
        {R"(<Node name="${who}"/>)", "cannot work out"},
        {R"(<ScrollView content="Nowhere"/>)", "no node"},
        {R"(<Slider fill="."/>)", "has no Image"},
        {R"(<Include src="Absent"/>)", "no file"},
        {R"(<Include src="Kit/Button" lable="x"/>)", "no attribute"},
        {R"(<Repeat count="2000000000"/>)", "too large"},
        {R"(<ClipPlayer><clip name="a"><track alpha="0: 0; 1: 1"/></clip></ClipPlayer>)", "no component with alpha"},
        {R"(<Node name=oops/>)", "attribute"},
    };
    for (int i = 0; const auto& [xml, problem] : mistakes) {
        const std::string name = "Bad" + std::to_string(i++);
        assets->files[name + ".xml"] = std::string("<Node>\n\n") + xml + "\n</Node>";
        EXPECT_THAT([&] { AssetLibrary::Resources().Instantiate(name); },
                    testing::ThrowsMessage<TemplateError>(
                        testing::AllOf(testing::StartsWith(name + ".xml:3: "), testing::HasSubstr(problem))));
    }
    EXPECT_EQ(Scene::Current().Shelf().ChildCount(), 0);

    // A template that includes itself has to end in an error and not in endless expansion.
    assets->files["Loop.xml"] = R"(<Include src="Loop"/>)";
    EXPECT_THROW(AssetLibrary::Resources().Instantiate("Loop"), TemplateError);
}

TEST_F(Template, MissingAssetsAreAbsentAndNoPathLeavesTheContent) {
    AssetLibrary& library = AssetLibrary::Resources();
    EXPECT_FALSE(library.Instantiate("Nothing"));
    // A path that climbs out counts as missing, though it ends in the same Kit/coin that loads
    // below. With Nothing it makes the two missing entries.
    EXPECT_FALSE(library.LoadSprite("../bingo-velmor/Kit/coin"));
    EXPECT_EQ(library.LoadSprite("Kit/coin")->size, (Vec2{96, 96}));
    EXPECT_EQ(library.Missing().size(), 2u);
}

}  // namespace
}  // namespace velmor
