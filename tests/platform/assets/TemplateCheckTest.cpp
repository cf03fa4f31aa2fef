#include <fstream>

#include "platform/assets/TemplateCheck.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "shared/io/ScratchFolder.h"
#include "support/SceneTest.h"

namespace velmor {

// Outside the unnamed namespace, so that templates can name it.
class CheckedPanel : public View {
public:
    Child<Node> Title{this, "Content/Title"};
    Child<Button> Close{this, "Content/Close"};
    OptionalChild<Node> Badge{this, "Badge"};

    void DescribeMethods(MethodTable& methods) override { methods.Add("Hide", this, &CheckedPanel::Hide); }
    void Hide() {}
};

namespace {

/// Templates in a folder of their own, the only source of the scene's resources.
struct TemplateCheck : SceneTest {
    TemplateCheck() {
        ComponentType::Register<CheckedPanel>();
        AssetLibrary::Resources().SetSource(std::make_shared<FolderSource>(std::vector<std::filesystem::path>{root}));
    }

    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    const ScratchFolder folder{"template-check"};
    const std::filesystem::path root = folder.Path();
};

constexpr char WholePanel[] = R"(<Node name="Content"><Node name="Title"/><Node name="Close"><Button/></Node></Node>)";

TEST_F(TemplateCheck, NamesTheFileLineAndPathOfWhatAViewOrAButtonLacks) {
    Write("UI/Template/Good.xml", std::string("<Node>\n  <CheckedPanel/>\n  ") + WholePanel + "\n</Node>");
    // The panel goes on line 3, and the view after it.
    const std::tuple<const char*, int, const char*> mistakes[] = {
        {R"(<Node name="Content"><Node name="Titel"/><Node name="Close"><Button/></Node></Node>)", 4,
         R"(CheckedPanel binds Content/Title (Node), which is not there)"},
        {R"(<Node name="Content"><Node name="Title"/><Node name="Close"/></Node>)", 4,
         R"(CheckedPanel binds Content/Close (Button), which is not there)"},
        {R"(<Node name="Content"><Node name="Title"/><Node name="Close"><Button>
         <calls><Call target="/" method="Hide"/><Call target="/" method="Hied"/></calls></Button></Node></Node>)",
         4, R"(nothing on Bad2 has a method "Hied")"},
    };
    std::vector<std::string> expected;
    for (int i = 0; const auto& [panel, line, fault] : mistakes) {
        // The view is written after its children, and beside a node that has none: the walk keeps each in its place.
        const std::string name = "Bad" + std::to_string(i++);
        Write("UI/Template/" + name + ".xml",
              std::string("<Node name=\"") + name + "\">\n<Node/>\n" + panel + "\n<CheckedPanel/>\n</Node>");
        expected.push_back(fmt::format("UI/Template/{}.xml:{}: {}", name, line, fault));
    }
    // A root without a name of its own is called after its file, as the game calls it.
    Write("UI/Template/Unnamed.xml",
          R"(<Node><CheckedPanel/><Node name="Content"><Node name="Title"/><Node name="Close">
        <Button><calls><Call target="/" method="Hied"/></calls></Button></Node></Node></Node>)");
    expected.push_back(R"(UI/Template/Unnamed.xml:2: nothing on Unnamed has a method "Hied")");
    Write("UI/Template/Broken.xml", "<Node>\n<CheckdPanel/>\n</Node>");
    expected.push_back(R"(UI/Template/Broken.xml:2: there is no component "CheckdPanel")");
    // Only a piece of templates, given what it lacks by those that include it.
    Write("UI/Parts/Piece.xml", "<Node><CheckedPanel/></Node>");

    EXPECT_THAT(CheckTemplates(), testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(Scene::Current().Shelf().ChildCount(), 0);
}

TEST_F(TemplateCheck, AChildThatFindsNothingNamesItsPathWhenFollowed) {
    Write("Panel.xml", R"(<Node><CheckedPanel/><Node name="Content"><Node name="Titel"/></Node></Node>)");
    const Ref<CheckedPanel> panel = AssetLibrary::Resources().Instantiate("Panel")->Get<CheckedPanel>();
    EXPECT_THAT([&] { panel->Title->Name(); },
                testing::ThrowsMessage<MissingObjectError>(testing::HasSubstr(R"(Node at "Content/Title")")));
    EXPECT_THAT([&] { *panel->Close; },
                testing::ThrowsMessage<MissingObjectError>(testing::HasSubstr(R"(Button at "Content/Close")")));
}

}  // namespace
}  // namespace velmor
