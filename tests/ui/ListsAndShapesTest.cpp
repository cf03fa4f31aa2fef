/*
 * Exercises scrolling lists, the touch grid, shaped images, views rendered into a texture and
 * binding markers. The list tests share a helper whose views are named after the index they show,
 * so finding a node by name tells whether that item has a view at present. Gestures are sent as
 * drags or as single finger events, and results are read from positions, callbacks and mesh data.
 * Most checks need a Step or Wait first, because layout and rendering follow on a later frame.
 */
#include "platform/render/SoftwareRenderer.h"
#include "support/GameTest.h"
#include "ui/components/UITypeSign.h"
#include "ui/grid/DragFixCountGrid.h"
#include "ui/images/D3UIImage.h"
#include "ui/images/MeshImages.h"
#include "ui/images/SetUIEffectTexture.h"
#include "ui/scroll/ExecuteParentScroll.h"
#include "ui/scroll/FixPosScrollRectCtrl.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// The centre of a screen of 1334 by 750, in the coordinates that input is posted in.
constexpr Vec2 Middle{667, 375};

class ListsAndShapesTest : public GameTest {
protected:
    /// 600 long, with items of 100 that are named after their index.
    Ref<LoopDynamicScrollRect> MakeList(const std::string& direction) {
        const auto list =
            Build("<Node size='600,600'><HitArea/><LoopDynamicScrollRect direction='" + direction + "'/></Node>")
                ->Get<LoopDynamicScrollRect>();
        list->Init(
            50, [](Ref<Node> view, int index) { view->SetName(std::to_string(index)); }, Node::Create("Item"));
        Step();
        return list;
    }
};

TEST_F(ListsAndShapesTest, AJumpEndsExactlyOnItsIndexWithEveryViewFilled) {
    const auto list = MakeList("Hori");
    // Covers long and short jumps, both directions, an index below zero and jumps that take no
    // time. The list has no first or last index to stop at.
    for (const auto& [index, time] : {std::pair{100, 1.0f}, {102, 0.25f}, {-20, 0.0f}, {40, 0.0f}, {38, 0.5f}}) {
        list->JumpToDataIndex(index, time);
        Wait(time + 0.2f);
        // The list spans -300 to 300, so the item jumped to is centred at -250 and the sixth at
        // 250.
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(Find(std::to_string(index + k))->LocalPosition().x, -250 + 100 * k, 0.1);
    }
    // Six views fill the list and a seventh covers the item that is partly shown while scrolling.
    // After all these jumps there are no more, so views are reused.
    EXPECT_EQ(list->content->ChildCount(), 7);
}

TEST_F(ListsAndShapesTest, AFlickCoastsPastIndexZeroAndStops) {
    const auto list = MakeList("Vert");
    EXPECT_EQ(Find("1")->LocalPosition(), (Vec2{0, 150}));
    Drag(Middle, Middle - Vec2{0, 120});
    EXPECT_TRUE(WaitUntil([&] { return list->velocity == Vec2{}; }));
    // The drag of 120 alone would bring in no item beyond -2, which then spans 280 to 380 under an
    // upper edge at 300. Finding -3 shows that the list coasted on after the release.
    EXPECT_TRUE(TryFind("-3"));
}

TEST_F(ListsAndShapesTest, SnapsAfterADragAndASecondSnapReplacesTheFirst) {
    const auto list = MakeList("Hori");
    const auto snap = Build("<Node><HitArea/><FixPosScrollRectCtrl/></Node>")->Get<FixPosScrollRectCtrl>();
    snap->scrollRect = list;
    snap->scrollItems = list->content->Children();
    std::vector<std::string> chosen;
    snap->OnFixFinish = [&](Ref<Node> item) { chosen.push_back(item->Name()); };
    snap->JumpToItem(Find("4"), 1);
    // The first jump is broken off after five frames, so its item must never be reported as
    // chosen.
    Step(5);
    snap->JumpToItem(Find("2"), 1);
    Wait(2);
    EXPECT_THAT(chosen, ElementsAre("2"));

    // 170 is no multiple of the item width, so the snap has to close the remaining distance to
    // bring an item to the centre. It reports once more when it is done.
    Drag(Middle, Middle - Vec2{170, 0});
    Wait(4);
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_NEAR(snap->selectItem->LocalPosition().x, 0, 0.01);
}

TEST_F(ListsAndShapesTest, AnInnerScrollViewHandsItsDragsOn) {
    const auto list = MakeList("Vert");
    const auto inner =
        Build("<Node><HitArea/><ExecuteParentScroll content='Content' limit='None'/><Node name='Content'/></Node>")
            ->Get<ExecuteParentScroll>();
    // All three phases of the drag go to the outer list. Item 0 was its topmost, so -1 can appear
    // only if the list moved, while the inner content stays in place.
    inner->beginHandler = inner->dragHandler = inner->endDragHander = list;
    Drag(Middle, Middle - Vec2{0, 120});
    EXPECT_TRUE(TryFind("-1"));
    EXPECT_EQ(inner->content->LocalPosition(), Vec2{});
}

TEST_F(ListsAndShapesTest, TheGridTellsTapsDragsLongTouchesAndPinchesApart) {
    using enum GridOpreationType;
    const auto grid = Build("<Node size='600,400'><HitArea/><DragFixCountGrid/></Node>")->Get<DragFixCountGrid>();
    Step();
    grid->CreateGrid(Build("<Node><Image/><Node name='Label'><Text/></Node></Node>"), 20, 20, 100, 100, 0, {-250, 150});
    // A view of 600 by 400 holds 6 by 4 cells of 100.
    EXPECT_EQ(grid->GetNode()->ChildCount(), 24);
    // With 20 items to a row, item 21 is in the second row and second column, one cell right of
    // and below the first at (-250, 150).
    EXPECT_EQ(grid->GetPosByDataIndex(21), (Vec2{-150, 50}));
    std::vector<GridOpreationType> gestures;
    float pinch = 0;
    grid->onGridOpretionOver = [&](GridOpreationType gesture) { gestures.push_back(gesture); };
    grid->onGridDrag = [&](Vec2 delta) { grid->grid->MoveGird(delta); };
    grid->onScaleGrid = [&](float ratio) { pinch = ratio; };
    // Posting the same finger as down again at another place moves it. The frames that follow set
    // how long it stays there.
    const auto finger = [&](int id, float x, bool down, int frames) {
        Input::Current().Post(Input::FingerChanged{id, Middle + Vec2{x, 0}, down});
        Step(frames);
    };

    // Lies outside the grid, which reaches 300 from the middle, so no gesture is reported for it.
    Tap(Middle + Vec2{400, 0});
    Tap(Middle);
    HeadlessHost::Drag(Middle, Middle - Vec2{240, 0});
    // Held still for 15 frames, which makes it a long touch and not a second click.
    finger(0, 0, true, 15);
    finger(0, 0, false, 2);
    finger(0, 0, true, 1);
    // The fingers are 50 apart at first and 100 apart a frame later, so the pinch ratio is 2.
    finger(1, 50, true, 1);
    finger(1, 100, true, 1);
    finger(0, 0, false, 2);
    EXPECT_THAT(gestures, ElementsAre(Click, GridOpreationType::Drag, LongTouch, Scale));
    EXPECT_EQ(pinch, 2);
    // Item 6 starts one column to the right of the view, and the drag of 240 to the left brings it
    // in.
    EXPECT_NE(grid->GetPosByDataIndex(6), Vec2{});
}

TEST_F(ListsAndShapesTest, ShapedImagesStayWithinTheirPartOfASheet) {
    const auto rounded = Build("<Node size='100,60'><RoundedCornerImage/></Node>")->Get<RoundedCornerImage>();
    // The sprite covers the lower quarter of the coordinates, 0 to 0.5 each way. The centre vertex
    // must therefore sit at 0.25 and the right edge at 0.5; taking the whole texture would give
    // 0.5 and 1.
    rounded->SetSprite(Sprite::From(std::make_shared<Texture>(Bitmap(8, 8)), {0, 0, 4, 4}));
    const Mesh& mesh = rounded->GetDrawing().mesh;
    ASSERT_EQ(mesh.vertices.size(), 25u);
    EXPECT_EQ(mesh.vertices[0].uv, (Vec2{0.25f, 0.25f}));
    EXPECT_EQ(mesh.vertices[1].position, (Vec2{50, 24}));
    EXPECT_EQ(mesh.vertices[1].uv.x, 0.5f);

    const auto diamond = Build("<Node><CricleImage segements='4'/></Node>")->Get<CricleImage>();
    // A fan around vertex 0, whose last triangle returns to vertex 1 to close the shape.
    EXPECT_THAT(diamond->GetDrawing().mesh.indices, ElementsAre(1, 0, 2, 2, 0, 3, 3, 0, 4, 4, 0, 1));
}

TEST_F(ListsAndShapesTest, TheRenderedViewIsCutOnlyFromInsideItsTexture) {
    const Ref<Node> node = Build("<Node><Image/><RenderTexture width='800' height='500'/><D3UIImage/></Node>");
    node->Get<D3UIImage>()->renderTexture = node->Get<RenderTexture>();
    // The screen's middle is (667, 375) and the node is 100 wide and high. Unmoved it covers 617
    // to 717 by 325 to 425, inside 800 by 500. Each other position crosses one edge: x = 100
    // reaches 817, y = 100 reaches 525, and the negative ones fall below 0.
    for (const Vec2 position : {Vec2{-650, 0}, Vec2{0, -350}, Vec2{100, 0}, Vec2{0, 100}, Vec2{}}) {
        node->SetLocalPosition(position);
        Step();
        EXPECT_EQ(bool(node->Get<Image>()->GetSprite()), position == Vec2{});
    }
}

TEST_F(ListsAndShapesTest, TheRenderedViewIsReadIntoOneTextureThatTheScreenFollows) {
    // The model and its camera stand 2000 above the screen, so a red middle can come only through
    // the rendered texture.
    const Ref<Node> root = Build(R"(<Node><Node name="View" size="100,100"><Image/><D3UIImage/></Node>
        <Node name="Eye" pos="0,2000"><Camera/></Node>
        <Node name="Model" pos="0,2000" size="100,100"><Image color="red"/></Node>
        <Node name="Layer"><RenderTexture width="1334" height="750"/></Node></Node>)");
    const auto layer = Find("Layer")->Get<RenderTexture>();
    layer->camera = Find("Eye")->Get<Camera>();
    layer->subject = Find("Model");
    const Ref<Node> view = Find("View");
    view->Get<D3UIImage>()->renderTexture = layer;
    DrawList list;
    SoftwareRenderer renderer;
    const auto middleOfScreen = [&] {
        list.Build();
        return renderer.Draw(list).At(667, 375);
    };
    Step();
    const SpritePtr sprite = view->Get<Image>()->GetSprite();
    ASSERT_TRUE(sprite);
    // Checks both dimensions in one number: 1334 * 1000 + 750.
    EXPECT_EQ(sprite->texture->Width() * 1000 + sprite->texture->Height(), 1334750);
    EXPECT_EQ(sprite->size, (Vec2{100, 100}));
    EXPECT_EQ(middleOfScreen(), (Color32{255, 0, 0}));

    Find("Model")->Get<Image>()->SetColor({0, 0, 1, 1});
    view->SetLocalPosition({10, 0});
    Step();
    EXPECT_EQ(view->Get<Image>()->GetSprite().get(), sprite.get()) << "one sprite, cut again";
    // The view's left edge is now at 667 + 10 - 50 = 627 pixels, and the same sprite is moved
    // there within the texture.
    EXPECT_NEAR(sprite->uv.x * 1334, 627, 0.01);
    EXPECT_EQ(middleOfScreen(), (Color32{0, 0, 255}));

    // Removing the component also takes its sprite off the image, which would otherwise go on
    // showing it.
    view->Get<D3UIImage>()->Destroy();
    EXPECT_FALSE(view->Get<Image>()->GetSprite());
}

TEST_F(ListsAndShapesTest, AnEffectGetsItsTextureWithoutChangingTheSharedMaterial) {
    const Ref<Node> node =
        Build("<Node><ParticleEffect/><SetUIEffectTexture sprite='CommonAssets/Sprite/HeadPic/1'/></Node>");
    const auto shared = node->Get<ParticleEffect>()->material = std::make_shared<Material>();
    Step();
    // Other effects may use the same material, so the texture must show in this effect's drawing
    // and not in the material.
    EXPECT_TRUE(shared->textures.empty());
    EXPECT_EQ(node->Get<ParticleEffect>()->GetDrawing().texture, node->Get<SetUIEffectTexture>()->sprite->texture);
}

TEST_F(ListsAndShapesTest, ABindingMarkerTravelsAsText) {
    const auto blank = Node::Create("Blank")->Add<UITypeSign>();
    EXPECT_EQ(blank->Serialize(), "0101" + std::string(44, '0'));
    EXPECT_FALSE(MUTC::CheckObjIsSignRootObj({blank}));
    const std::string text =
        Build(
            "<Node><UITypeSign Type='UIRoot' BaseClass='b' NameSpace='n' ClassName='c' IsPublic='true' "
            "SavePath='s' CustomType='tt'/></Node>")
            ->Get<UITypeSign>()
            ->Serialize();
    // Reading the text back must restore every field, which comparing the two serialized forms
    // shows.
    blank->Deserialize(text);
    EXPECT_EQ(blank->Serialize(), text);
    EXPECT_TRUE(MUTC::CheckObjIsSignRootObj({blank}));
    const auto gone = Node::Create("Gone")->Add<UITypeSign>();
    gone->GetNode()->Destroy();
    EXPECT_FALSE(MUTC::CheckObjIsSignRootObj({gone, nullptr}));
    // Destroyed and null entries are passed over, and one live root among them is enough.
    EXPECT_TRUE(MUTC::CheckObjIsSignRootObj({gone, blank}));
    EXPECT_ANY_THROW(blank->Deserialize(text.substr(0, text.size() - 2)));
}

}  // namespace
}  // namespace velmor
