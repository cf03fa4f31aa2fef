/*
 * Scrolls, rebuilds and clears a list that shows many items through a few reused views. The list
 * calls back whenever it binds a view to an index; the fixture notes those calls, and the tests
 * compare the notes to see which views were touched.
 */
#include "framework/ui/DynamicScrollRect.h"

#include "support/FrameworkTest.h"
#include "support/LogRecorder.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class DynamicScrollRectTest : public FrameworkTest {
protected:
    /// Items are 100 long and five fit. The template is the content's first child.
    void Start(const std::string& axis, int count, const std::string& scrolls = "") {
        const Ref<Node> root = Build(R"(<Node size="500"><ScrollView content="Content" limit="None" )" + scrolls +
                                     R"(/><DynamicScrollRect Direction=")" + axis + R"("/>
            <Node name="Content" anchor="top-left" pivot="top-left"><Node name="Item"/></Node></Node>)");
        list = root->Get<DynamicScrollRect>();
        content = root->Find("Content");
        // One call notes the index in `bound` and its view in `views`. An entry of `views` stays
        // after its view has moved on to another index.
        list->Init(
            count, [this](Ref<Node> view, int index) { views[bound.emplace_back(index)] = view; }, content->Child(0));
        Step(2);
    }

    // Empties the notes, so that the next check sees only later bindings.
    std::vector<int> Bound() { return std::exchange(bound, {}); }
    std::vector<int> ScrollTo(Vec2 position) {
        content->SetAnchoredPosition(position);
        Step();
        return Bound();
    }

    Ref<DynamicScrollRect> list;
    Ref<Node> content;
    std::vector<int> bound;
    std::map<int, Ref<Node>> views;
};

TEST_F(DynamicScrollRectTest, OnlyTheViewsThatMoveAreBoundAgain) {
    Start("Y", 100);
    EXPECT_THAT(Bound(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(content->Size().y, 10000);
    // Pulled beyond its start, the list stays at items 0 to 5.
    EXPECT_THAT(ScrollTo({0, -250}), ElementsAre());
    // At 150 the first item in view is 1, so items 1 to 6 are needed and the view of item 0 moves
    // to item 6. Its centre lies at 6 * 100 + 50 = 650.
    EXPECT_THAT(ScrollTo({0, 150}), ElementsAre(6));
    EXPECT_EQ(views[6], views[0]);
    EXPECT_EQ(views[6]->LocalPosition().y, -650);
    EXPECT_THAT(ScrollTo({0, 50}), ElementsAre(0));
    // Far beyond the end the last six items are held. At 9450 the first item in view is 94, so the
    // same six serve and none is bound.
    EXPECT_THAT(ScrollTo({0, 9900}), ElementsAre(94, 95, 96, 97, 98, 99));
    EXPECT_THAT(ScrollTo({0, 9450}), ElementsAre());
    EXPECT_EQ(content->ChildCount(), 6);
}

TEST_F(DynamicScrollRectTest, RebuildingKeepsThePlaceAndHidesSpareViews) {
    Start("X", 100, R"(horizontal="true" vertical="false")");
    // This also clears the notes of the start. At 1000 the list begins with item 10, and a rebuild
    // with 50 items keeps that place.
    ScrollTo({-1000, 0});
    list->ReBuildScrollRect(50);
    EXPECT_THAT(Bound(), ElementsAre(10, 11, 12, 13, 14, 15));
    EXPECT_EQ(views[10]->LocalPosition().x, 1050);
    // Two items cannot reach that place, so the list returns to item 0. Both calls bind 0 and 1.
    list->ReBuildScrollRect(2);
    list->ReInitItems();
    EXPECT_THAT(Bound(), ElementsAre(0, 1, 0, 1));
    EXPECT_FALSE(content->Child(2)->IsActive());
}

TEST_F(DynamicScrollRectTest, ClearingSparesATemplateThatServesAsAView) {
    Start("Y", 3);
    // The template is itself the first view, so it is hidden and kept where the other views are
    // destroyed. The next rebuild needs it.
    list->ClearnItems();
    EXPECT_EQ(content->Size().y, 0);
    ASSERT_EQ(content->ChildCount(), 1);
    EXPECT_FALSE(content->Child(0)->IsActive());
    Bound();
    list->ReBuildScrollRect(2);
    EXPECT_THAT(Bound(), ElementsAre(0, 1));
    EXPECT_TRUE(views[0]->IsActive() && views[1]->IsActive());
}

TEST_F(DynamicScrollRectTest, AViewThatScrollsBothWaysIsRefused) {
    LogRecorder log;
    Start("Y", 3, R"(horizontal="true")");
    EXPECT_THAT(log.lines, ElementsAre("DymicScrollRect dont support _scrollRect horizontal and vertical both!!!"));
    EXPECT_THAT(Bound(), ElementsAre());
}

}  // namespace
}  // namespace velmor
