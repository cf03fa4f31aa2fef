/*
 * Draws small scenes in software and checks single pixels, or builds a DrawList and counts its
 * batches, vertices and atlas uploads. Pixel tests capture the screen and read it through At,
 * which takes world coordinates. Tests of text and backdrops instead keep one DrawList over
 * several frames, because what it does depends on the frames before: a changed text may show a
 * frame late, and a backdrop has to stand unchanged for a while before it hides anything. In those
 * tests one Build stands for one drawn frame, so adding or dropping a call changes the counts that
 * follow.
 */
#include <fmt/core.h>

#include "platform/media/Material.h"
#include "platform/media/RenderTexture.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

// The world's origin lies at pixel (667, 375), and y is turned over because it grows upwards in
// the world and downwards in the bitmap: the point (-200, 170) is read at column 467, row 205.
struct Drawing : SceneTest {
    /// The colour at a world point of a captured screen.
    static Color32 At(const Bitmap& screen, int x, int y) { return screen.At(667 + x, 375 - y); }
};

TEST_F(Drawing, SortingClippingFillingAndFadingReachThePixels) {
    // Under comes later and has the higher number, but does not override sorting, so the 1 of Over
    // wins and red lies on top. The clip of size 20 reaches 10 to either side, which lets 5
    // through and cuts off 15. The fill from below ends between 170 and 180. Nested alphas
    // multiply: 0.5 times 0.4 leaves 0.2 of 255, which is 51.
    Build(R"(<Node><Canvas/>
        <Node name="Over" pos="-200,0"><Canvas overrideSorting="true" sortingOrder="1"/><Image color="red" catchesPointer="true"/></Node>
        <Node name="Under" pos="-200,0"><Canvas sortingOrder="2"/><Image color="blue" catchesPointer="true"/></Node>
        <Node size="20"><ClipRect/><Node><Image color="lime"/></Node></Node>
        <Node pos="0,200"><Image fillAmount="0.25" fillDirection="Up"/></Node>
        <Node pos="200,0"><CanvasGroup alpha="0.5"/><Node><CanvasGroup alpha="0.4"/><Image/></Node></Node></Node>)");
    const Bitmap screen = SoftwareRenderer::CaptureScreen();
    constexpr Color32 black{0, 0, 0};
    EXPECT_EQ(At(screen, -200, 0), (Color32{255, 0, 0}));
    // Both images catch the pointer, so this also shows that taps follow the order of drawing.
    EXPECT_TRUE(CanTap(*Find("Over")));
    EXPECT_EQ(At(screen, 5, 5), (Color32{0, 255, 0}));
    EXPECT_EQ(At(screen, 15, 5), black);
    EXPECT_EQ(At(screen, 0, 170), Color32{});
    EXPECT_EQ(At(screen, 0, 180), black);
    // On the diagonal that the quad's two triangles share, nothing is drawn twice.
    EXPECT_EQ(At(screen, 200, 1), (Color32{51, 51, 51}));
    // Writing the screen as PNG and reading it back loses nothing.
    EXPECT_EQ(Bitmap::Decode(screen.EncodePng())->pixels, screen.pixels);
}

TEST_F(Drawing, OnlyTextThatLooksNewIsRasterised) {
    const Ref<Text> text = AssetLibrary::Resources().Instantiate("Gallery")->GetBelow<Text>();
    DrawList list;
    // One call is one frame. TakeUploads hands over what has gathered since the last call, so a
    // count belongs to that frame alone.
    const auto uploads = [&] {
        list.Build();
        return list.atlas.TakeUploads().size();
    };
    uploads();
    EXPECT_LE(list.batches.size(), 4u);

    const std::string before = text->GetText();
    text->SetAlpha(0.5f);
    text->GetNode()->SetScale(2);
    EXPECT_EQ(uploads(), 0u);
    // The tag is never closed and the last byte is not valid UTF-8; the text still has to become a
    // picture.
    text->SetText("<b>Unbalanced \xff");
    EXPECT_EQ(uploads(), 0u) << "the last picture stays for a frame while the next is rasterised";
    EXPECT_EQ(uploads(), 1u);
    // Nothing goes up in this frame nor in the next, after the colour change, so the earlier
    // picture is still at hand. One frame alone would prove less, as a new picture would come a
    // frame late anyway.
    text->SetText(before);
    EXPECT_EQ(uploads(), 0u);
    // A plain text takes its colour as it is drawn; coloured spans are part of the picture.
    text->SetColor(colors::Red);
    EXPECT_EQ(uploads(), 0u);
    text->SetText("<color=blue>Spans</color>");
    // This frame still shows the last picture, so its count is not looked at; the new one goes up
    // in the next.
    uploads();
    EXPECT_EQ(uploads(), 1u);
    // The same wait again: with coloured spans the colour belongs to the picture, so a new one is
    // made and goes up a frame later.
    text->SetColor(colors::Gray);
    uploads();
    EXPECT_EQ(uploads(), 1u);

    // A text that changes in every frame still moves, a frame behind.
    std::vector<std::size_t> eachFrame;
    // The frame that sets "1" still shows the text before it, which gives 0. The frame that sets
    // "2" puts up "1", and so on, which gives 1 three times.
    for (const char* count : {"1", "2", "3", "4"}) {
        text->SetText(count);
        eachFrame.push_back(uploads());
    }
    EXPECT_THAT(eachFrame, testing::ElementsAre(0, 1, 1, 1));
}

TEST_F(Drawing, AChangedTextIsAFrameLateOnlyWhileEveryFrameIsDrawn) {
    const Ref<Text> text = Build(R"(<Node size="300,100"><Text text="1"/></Node>)")->Get<Text>();
    DrawList list;
    const auto uploads = [&] {
        list.Build();
        return list.atlas.TakeUploads().size();
    };
    uploads();
    text->SetText("2");
    EXPECT_EQ(uploads(), 0u);
    EXPECT_EQ(uploads(), 1u);
    // A picture taken after frames that were not drawn, as a screenshot is, shows the new text at once.
    text->SetText("3");
    // Time passes here without a Build, so the list has a gap in its frames and does not put the
    // new text off, unlike with "2" above.
    Wait(0.1f);
    EXPECT_EQ(uploads(), 1u);
}

TEST_F(Drawing, TintedLettersCoverTheirOutlineInItsOwnColour) {
    const Ref<Text> text = Build(R"(<Node size="300,200"><Text text="I" fontSize="150" outline="6"
        outlineColor="blue" color="white"/></Node>)")
                               ->Get<Text>();
    // The stem of the letter, and the outline to its left, at its middle height.
    const auto across = [&] {
        const Bitmap screen = SoftwareRenderer::CaptureScreen();
        std::vector<Color32> row;
        // Takes 61 pixels from left to right, enough to cross the outline and the stem wherever
        // the font puts their edges.
        for (int x = -60; x <= 0; ++x) row.push_back(At(screen, x, 0));
        return row;
    };
    // Looks for the exact colour, so the blended pixels at the edges of a letter do not count.
    const auto shows = [](const std::vector<Color32>& row, Color32 color) {
        return std::ranges::find(row, color) != row.end();
    };
    std::vector<Color32> row = across();
    EXPECT_TRUE(shows(row, Color32{255, 255, 255}));
    EXPECT_TRUE(shows(row, Color32{0, 0, 255}));
    // The tint reaches the letters but not the outline: white gives way to red and the blue stays.
    text->SetColor(colors::Red);
    row = across();
    EXPECT_TRUE(shows(row, Color32{255, 0, 0}));
    EXPECT_TRUE(shows(row, Color32{0, 0, 255}));
    EXPECT_FALSE(shows(row, Color32{255, 255, 255}));
    // Half faded, the letters are half red over the black screen, with none of the outline showing through.
    text->SetColor(colors::Red.WithAlpha(0.5f));
    row = across();
    // Half of 255 is 127.5, rounded up to 128. A pixel with strong red and some blue would mean
    // that the outline shines through the faded letter.
    EXPECT_TRUE(shows(row, Color32{128, 0, 0}));
    EXPECT_FALSE(std::ranges::any_of(row, [](Color32 c) { return c.r > 100 && c.b > 20; }));
}

TEST_F(Drawing, MarkupTakesNoRoomAndEitherPairOfLineEndsIsOneBreak) {
    const Ref<Text> text = Node::Create("Text")->Add<Text>();
    const auto sizeOf = [&](const char* content) {
        text->SetText(content);
        return text->PreferredSize();
    };
    EXPECT_EQ(sizeOf("1<color=white>/5</color>"), sizeOf("1/5"));
    // Three lines on both sides. If the two characters of a pair counted separately, the left side
    // would have five.
    EXPECT_EQ(sizeOf("a\n\rb\r\nc"), sizeOf("a\nb\nc"));
    // Shows that a break adds height at all; without that, the line above would hold even if
    // breaks were ignored.
    EXPECT_GT(sizeOf("a\nb").y, sizeOf("a").y);
}

TEST_F(Drawing, RenderTexturesAndVideosGiveTheirPictures) {
    const Ref<Node> root = Build(R"(<Node><RenderTexture width="75" height="75" subject="Model"/>
        <VideoPlayer frames="Kit/coin; Kit/gem" framesPerSecond="2" loop="false"/>
        <Node name="Model" pos="0,300"><Image color="red"/></Node></Node>)");
    // The model stands 300 units up, so it shows near the top of the picture, at row 7, while the
    // middle stays transparent.
    const Bitmap picture = root->Get<RenderTexture>()->ReadPixels();
    EXPECT_EQ(picture.At(37, 7), (Color32{255, 0, 0}));
    EXPECT_EQ(picture.At(37, 37).a, 0);

    const Ref<VideoPlayer> video = root->Get<VideoPlayer>();
    video->Play();
    // At two frames a second a picture lasts 0.5 seconds. After 0.6 the second one shows, and
    // after 1.2 both are over and the video stops, as it does not loop.
    Wait(0.6f);
    EXPECT_EQ(video->FrameTexture(), video->frames[1]);
    Wait(0.6f);
    EXPECT_FALSE(video->IsPlaying());
}

TEST_F(Drawing, MaterialsFrameMaskAndStepThroughASheet) {
    const Ref<Node> root = Build(R"(<Node><Node name="Boxed" size="40"><Image color="red"/></Node>
        <Node name="Sheet" pos="200,0" size="40"><RawImage/></Node>
        <Node name="Masked" pos="-200,0" size="40"><RawImage/></Node></Node>)");
    const auto outline = std::make_shared<Material>();
    // The width times the rate gives a border of 4 on a box that reaches from -20 to 20: -18 lies
    // in it and is blue, -14 lies inside and stays red.
    outline->floats = {{"OutlineWidth", 2}, {"_ScaleRate", 2}, {"OutlineBlue", 1}};
    Find("Boxed")->Get<Image>()->material = outline;
    // Two cells side by side: the left eight columns are red and the right eight blue.
    Bitmap halves(16, 4, Color32{255, 0, 0});
    for (int x = 8; x < 16; ++x) {
        for (int y = 0; y < 4; ++y) halves.At(x, y) = Color32{0, 0, 255};
    }
    const Ref<RawImage> sheet = Find("Sheet")->Get<RawImage>();
    sheet->SetTexture(std::make_shared<Texture>(halves));
    sheet->material = std::make_shared<Material>();
    // Two cells in one row at two a second, so each shows for half a second. A cell fills the
    // whole square; were the sheet drawn as it is, the point at 210 would be blue from the start.
    sheet->material->floats = {{"_HriCount", 2}, {"_VerCount", 1}, {"_AllCount", 2}, {"_Speed", 2}};

    const Ref<RawImage> masked = Find("Masked")->Get<RawImage>();
    masked->SetTexture(std::make_shared<Texture>(Bitmap(8, 8, Color32{0, 255, 0})));
    // The mask is stretched over the picture: its opaque left pixel keeps the left half, and its
    // transparent right pixel takes the other half away.
    Bitmap leftHalf(2, 1, Color32{255, 255, 255});
    leftHalf.At(1, 0) = Color32{0, 0, 0, 0};
    masked->material = std::make_shared<Material>();
    masked->material->textures["Mask"] = std::make_shared<Texture>(leftHalf);

    Bitmap screen = SoftwareRenderer::CaptureScreen();
    EXPECT_EQ(At(screen, -210, 0), (Color32{0, 255, 0}));
    // Compared with a point where nothing is drawn, so the hidden half has to leave the background
    // as it was.
    EXPECT_EQ(At(screen, -190, 0), At(screen, -300, 0));
    EXPECT_EQ(At(screen, -18, 0), (Color32{0, 0, 255}));
    EXPECT_EQ(At(screen, 0, 17), (Color32{0, 0, 255}));
    EXPECT_EQ(At(screen, -14, 0), (Color32{255, 0, 0}));
    const Color32 firstCell = At(screen, 200, 0);
    EXPECT_EQ(firstCell, (Color32{255, 0, 0}));
    EXPECT_EQ(At(screen, 210, 0), firstCell);

    // Changed in the material already in use: a rate of 0 leaves no border, and the next capture
    // has to show it without the material being set again.
    outline->floats["_ScaleRate"] = 0;
    Wait(0.5f);
    screen = SoftwareRenderer::CaptureScreen();
    EXPECT_EQ(At(screen, -18, 0), (Color32{255, 0, 0}));
    EXPECT_EQ(At(screen, 200, 0), (Color32{0, 0, 255}));
    EXPECT_EQ(At(screen, 210, 0), (Color32{0, 0, 255}));
}

TEST_F(Drawing, PicturesOnTwoPagesShareBatchesUnlessTheyOverlap) {
    // Too large to share a page: red takes the first and blue the second.
    const auto large = [](Color32 color) {
        return std::make_shared<Texture>(Bitmap(Atlas::PageSide / 2 + 10, Atlas::PageSide / 2 + 10, color));
    };
    const TexturePtr red = large({255, 0, 0});
    const TexturePtr blue = large({0, 0, 255});
    const Ref<Node> root = Build(R"(<Node>
        <Node pos="-300,0" size="40"><RawImage/></Node><Node pos="-200,0" size="40"><RawImage/></Node>
        <Node pos="-100,0" size="40"><RawImage/></Node><Node pos="0,0" size="40"><RawImage/></Node>
        <Node pos="200,0" size="40"><RawImage/></Node><Node pos="200,0" size="20"><RawImage/></Node>
        <Node pos="200,0" size="10"><RawImage/></Node></Node>)");
    int drawn = 0;
    // Red and blue take turns, starting with red. Drawn strictly in order, the seven squares would
    // change page each time and need seven batches. The first three reds can share one and the
    // three blues another, but the last red lies over a blue and has to come after it.
    for (const Ref<Node>& child : root->Children()) child->Get<RawImage>()->SetTexture(drawn++ % 2 ? blue : red);

    DrawList list;
    list.Build();
    // Side by side, the two pages need a batch each; the red square over the blue one needs a third.
    EXPECT_EQ(list.batches.size(), 3u);
    const Bitmap screen = SoftwareRenderer().Draw(list);
    EXPECT_EQ(At(screen, -300, 0), (Color32{255, 0, 0}));
    EXPECT_EQ(At(screen, 0, 0), (Color32{0, 0, 255}));
    EXPECT_EQ(At(screen, 200, 0), (Color32{255, 0, 0}));
    // The squares at 200 reach 20, 10 and 5 to either side, so 7 away the blue one shows, and 15
    // away the red one beneath it.
    EXPECT_EQ(At(screen, 207, 0), (Color32{0, 0, 255}));
    EXPECT_EQ(At(screen, 215, 0), (Color32{255, 0, 0}));
}

/// Neither draws nor changes how anything is drawn.
class Idle : public Component {};

TEST_F(Drawing, GraphicsAndClipsAreFoundAmongAnyNumberOfOtherComponents) {
    const Ref<Node> crowded = Build(R"(<Node pos="-200,0" size="40"/>)");
    for (int i = 0; i < 40; ++i) crowded->Add<Idle>();
    crowded->Add<Image>()->SetColor(colors::Red);
    // The image moves down a place when the first component goes.
    const Ref<Node> thinned = Build(R"(<Node pos="200,0" size="40"/>)");
    const Ref<Idle> first = thinned->Add<Idle>();
    thinned->Add<Idle>();
    thinned->Add<Image>()->SetColor({0, 0, 1, 1});
    first->Destroy();
    const Ref<Node> clipped = Build(R"(<Node size="20"><Node size="40"><Image color="lime"/></Node></Node>)");
    // The clip is added last, after the child is in place and behind an idle component, and still
    // has to cut the child off at 10 on either side.
    clipped->Add<Idle>();
    clipped->Add<ClipRect>();

    const Bitmap screen = SoftwareRenderer::CaptureScreen();
    EXPECT_EQ(At(screen, -200, 0), (Color32{255, 0, 0}));
    EXPECT_EQ(At(screen, 200, 0), (Color32{0, 0, 255}));
    EXPECT_EQ(At(screen, 5, 5), (Color32{0, 255, 0}));
    EXPECT_EQ(At(screen, 15, 5), (Color32{0, 0, 0}));
}

TEST_F(Drawing, WhatAnOpaqueBackdropHidesIsLeftOut) {
    struct Case {
        const char* backdrop;
        bool hides;
    };
    // To hide, a backdrop must be opaque, upright and large enough. A width of 1300 reaches 650
    // from the middle, short of the left edge at 667. Where a clip surrounds the picture, what
    // counts is the part it leaves: 1400 is enough and 1000 is not.
    const Case cases[] = {
        {R"(<Node size="1400,800"><Image/></Node>)", true},
        {R"(<Node size="1400,800"><RawImage/></Node>)", true},
        {R"(<Node size="1400,800"><RawImage color="#ffffffee"/></Node>)", false},
        {R"(<Node size="1400,800"><CanvasGroup alpha="0.5"/><Image/></Node>)", false},
        {R"(<Node size="1400,800" rotation="10"><Image/></Node>)", false},
        {R"(<Node size="1300,800"><Image/></Node>)", false},
        {R"(<Node size="1400,800"><ClipRect/><Node size="2000"><Image/></Node></Node>)", true},
        {R"(<Node size="1000,800"><ClipRect/><Node size="2000"><Image/></Node></Node>)", false},
        {R"(<Node name="SeeThrough" size="1400,800"><RawImage/></Node>)", false},
    };
    // One transparent pixel among sixteen is enough for the texture not to count as opaque.
    const auto seeThrough = std::make_shared<Texture>([] {
        Bitmap pixels(4, 4, Color32{0, 0, 255});
        pixels.At(1, 2).a = 0;
        return pixels;
    }());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.backdrop);
        const Ref<Node> root = Build(fmt::format(R"(<Node><Node pos="-300,0" size="40"><Image color="red"/></Node>
            {}<Node pos="300,0" size="40"><Image color="lime"/></Node></Node>)",
                                                 test.backdrop));
        // Null for the backdrops made with Image, which need no texture.
        const Ref<RawImage> raw = root->GetBelow<RawImage>();
        if (raw)
            raw->SetTexture(std::string_view(test.backdrop).find("SeeThrough") != std::string_view::npos
                                ? seeThrough
                                : std::make_shared<Texture>(Bitmap(4, 4, Color32{0, 0, 255})));
        DrawList list;
        // A backdrop hides what lies behind it once it has been drawn unchanged for a moment.
        for (int frame = 0; frame < 20; ++frame) list.Build();
        // Four vertices a quad: twelve for both squares and the backdrop, eight once the red
        // square behind it is left out.
        EXPECT_EQ(list.mesh.vertices.size(), test.hides ? 8u : 12u);
        const Bitmap screen = SoftwareRenderer().Draw(list);
        EXPECT_EQ(At(screen, 300, 0), (Color32{0, 255, 0}));
        if (test.hides) {
            EXPECT_NE(At(screen, -300, 0), (Color32{255, 0, 0}));
            // One that starts to fade lets what lies behind it show in the same frame.
            root->Child(1)->GetBelow<Graphic>()->SetAlpha(0.5f);
            list.Build();
            EXPECT_EQ(list.mesh.vertices.size(), 12u);
        }
        // Cleared away before the next case, whose counts would otherwise take in these quads too.
        root->Destroy();
        Wait(0.1f);
    }
}

TEST_F(Drawing, ATextChangedBehindABackdropIsCurrentOnceUncovered) {
    const Ref<Node> root = Build(R"(<Node><Node pos="0,100" size="300,80"><Text text="1111"/></Node>
        <Node name="Cover" size="1400,800"><Image/></Node></Node>)");
    const Ref<Text> text = root->GetBelow<Text>();
    const Ref<Node> cover = root->Find("Cover");
    DrawList list;
    SoftwareRenderer renderer;
    // The step comes after the drawing, so a change made between two calls is seen by the very
    // next picture.
    const auto frame = [&] {
        list.Build();
        Bitmap shown = renderer.Draw(list);
        Step();
        return shown;
    };
    // The text is first drawn in the open until "1111" has settled, so there is an old picture
    // that could wrongly turn up later.
    cover->SetActive(false);
    for (int i = 0; i < 5; ++i) frame();
    cover->SetActive(true);
    for (int i = 0; i < 25; ++i) frame();
    ASSERT_EQ(list.mesh.vertices.size(), 4u) << "the backdrop hides the text";
    text->SetText("2222");
    // The text changes while nothing of it is drawn, and stays covered for long after.
    for (int i = 0; i < 40; ++i) frame();
    cover->SetActive(false);
    const Bitmap uncovered = frame();
    EXPECT_TRUE(text->BuiltDrawing()) << "no later picture is on its way";
    Bitmap settled;
    for (int i = 0; i < 5; ++i) settled = frame();
    // Five more frames give a late picture time to arrive. If the first one had still shown
    // "1111", it would differ from the settled one.
    EXPECT_TRUE(uncovered.pixels == settled.pixels) << "the first frame shows the text as it was before";
}

TEST_F(Drawing, AMaskedPictureLetsGoOfItsTexturesWhenTheGraphicDoes) {
    const Ref<RawImage> masked = Build(R"(<Node size="40"><RawImage/></Node>)")->Get<RawImage>();
    auto texture = std::make_shared<Texture>(Bitmap(8, 8, Color32{0, 255, 0}));
    auto mask = std::make_shared<Texture>(Bitmap(2, 2, Color32{255, 255, 255}));
    const std::weak_ptr<Texture> textureLeft = texture, maskLeft = mask;
    // Moved and not copied, so the graphic and its material take over the ownership and the test
    // keeps no more than weak pointers. A strong one left here would keep the textures from ever
    // expiring.
    masked->SetTexture(std::move(texture));
    masked->material = std::make_shared<Material>();
    masked->material->textures["Mask"] = std::move(mask);
    DrawList list;
    list.Build();
    list.atlas.TakeUploads();

    masked->GetNode()->Destroy();
    Wait(0.1f);
    // Built once more without the graphic before asking, so anything that the list or its atlas
    // still held on to would show as a texture that has not expired.
    list.Build();
    EXPECT_TRUE(textureLeft.expired());
    EXPECT_TRUE(maskLeft.expired());
}

}  // namespace
}  // namespace velmor
