/*
 * Checks the dark mask that is drawn around highlighted targets, by measuring the pieces of its
 * mesh, and then the taps that a whole guide lets through. The mask's rectangle is split into
 * quads around the holes, so the vertex count gives the number of pieces and their summed area
 * shows how much is cut out. Targets are moved, shown or destroyed between frames, and a Step is
 * needed before the mesh reflects that.
 */
#include "ui/tutorial/HightLinghtMask.h"

#include "support/GameTest.h"

namespace velmor {
namespace {

class HightLinghtMaskTest : public GameTest {
protected:
    // Adds up the quads, each stored as four vertices with the first and third at opposite
    // corners. Pieces that overlapped would be counted twice, so a matching total also shows that
    // they do not.
    static float DrawnArea(Graphic& graphic) {
        const auto& vertices = graphic.GetDrawing().mesh.vertices;
        float area = 0;
        for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
            const Vec2 size = vertices[quad + 2].position - vertices[quad].position;
            area += size.x * size.y;
        }
        return area;
    }
};

TEST_F(HightLinghtMaskTest, HolesFollowTheirTargetsAndOutlastThem) {
    const auto root = Build(R"(<Node size="100"><HightLinghtMask Mask="A" OtherMasks="B"/>
        <Node name="A" size="20" scale="3"/><Node name="B" pos="10,10" size="20" active="false"/></Node>)");
    HightLinghtMask& mask = *root->Get<HightLinghtMask>();
    Step();
    // Four pieces of four vertices surround the one hole. The hidden target is not cut out, and
    // the scale of 3 is ignored: the hole is 20 by 20, an area of 400.
    EXPECT_EQ(mask.GetDrawing().mesh.vertices.size(), 16u);
    EXPECT_NEAR(DrawnArea(mask), 10000 - 400, 1);

    root->Find("B")->SetActive(true);
    Step();
    // The two holes of 400 share a square of 10 by 10, which must be taken off once: 400 + 400 -
    // 100 = 700.
    EXPECT_NEAR(DrawnArea(mask), 10000 - 700, 1);

    root->Find("B")->Destroy();
    Step();
    // The hole of a destroyed target stays until the mask is cut anew, which the move of the other
    // target brings about below.
    EXPECT_NEAR(DrawnArea(mask), 10000 - 700, 1);

    // The target's left edge lies at 60 - 10 = 50, exactly the mask's right edge. Touching is no
    // overlap, so nothing is cut and no empty piece arises.
    root->Find("A")->SetLocalPosition({60, 0});  // only touches the edge
    Step();
    EXPECT_EQ(DrawnArea(mask), 10000);
}

TEST_F(HightLinghtMaskTest, PiecesComeInTheOrderOfTheirCuts) {
    // The middle hole leaves a left and a right strip; the first strip to overlap another hole is cut first, whichever
    // hole that is.
    const auto root = Build(R"(<Node size="100"><HightLinghtMask Mask="Middle" OtherMasks="Right; Left"/>
        <Node name="Middle" size="20,120"/><Node name="Right" pos="30,0" size="20,120"/>
        <Node name="Left" pos="-30,0" size="20,120"/></Node>)");
    Step();
    const auto& vertices = root->Get<HightLinghtMask>()->GetDrawing().mesh.vertices;
    std::vector<float> lefts;
    for (std::size_t quad = 0; quad < vertices.size(); quad += 4) lefts.push_back(vertices[quad].position.x);
    // The strips are -50 to -10 and 10 to 50. The left one is split into pieces at -50 and -20
    // before the right one gives 10 and 40, although the right hole is listed first. The holes are
    // taller than the mask, so no pieces lie above or below.
    EXPECT_THAT(lefts, testing::Pointwise(testing::FloatNear(0.01f), {-50.f, -20.f, 10.f, 40.f}));
}

TEST_F(HightLinghtMaskTest, FarFromTheOriginSplittingStillEnds) {
    // Near 70000 neighbouring floats are about 0.008 apart, so the edges are rounded. A piece that
    // still seemed to overlap the hole by such a remainder could be split again and again; four
    // pieces must be the end of it.
    const auto root = Build(R"(<Node size="200000"><HightLinghtMask Mask="A"/>
        <Node name="A" pos="70000.3,70000.7" size="33.3"/></Node>)");
    Step();
    EXPECT_EQ(root->Get<HightLinghtMask>()->GetDrawing().mesh.vertices.size(), 16u);
}

// A guide whose holes pass taps leaves what shows through them live, and still blocks all else.
TEST_F(HightLinghtMaskTest, AGuideBlocksAllButItsOwnButtonOrWhatItsHolesShow) {
    for (const bool pass : {false, true}) {
        const auto root = Build(R"(<Node fill="0"><Include src="Kit/Backdrop"/>
            <Include src="Kit/Button" name="Play" pos="-380,180"/><Include src="Kit/Button" name="Other" pos="380,180"/>
            <Include src="Kit/Button" name="Lit" pos="-380,-180"/>
            <Include src="Kit/Guide" text="Tap here to play your first round of bingo!" holePos="-380,180"
                     holeSize="250,110" bubblePos="190,-130" handTurn="90"/></Node>)",
                                Find("Canvas"));
        const Ref<HightLinghtMask> mask = Find("Mask")->Get<HightLinghtMask>();
        mask->holesPassTaps = pass;
        // Adds a second hole over a button that the guide itself does not use.
        mask->OtherMasks = {Find("Lit")};
        Wait(0.5f);
        if (!pass) Show("guide");
        EXPECT_TRUE(CanTap(*Find("Hole")));
        // The hole's own button lies over this one and takes the tap in both modes.
        EXPECT_FALSE(CanTap(*Find("Play")));
        EXPECT_FALSE(CanTap(*Find("Other")));
        EXPECT_EQ(CanTap(*Find("Lit")), pass);
        // The next round builds nodes of the same names, so these must be gone before anything is
        // looked up again.
        root->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace velmor
