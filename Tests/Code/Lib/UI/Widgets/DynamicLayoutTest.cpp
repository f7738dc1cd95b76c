/*
 * Checks a scrolling list that flows entries into rows and makes visuals for those in view. The
 * fixture's setup callback records each visual in a map under its entry's value, and a tracked
 * action erases it again, so the map tells what is on show. Placing happens in a frame, so the
 * tests run one between adding and looking.
 */
#include "Code/Lib/UI/Widgets/DynamicLayoutEntries.h"
#include "Engine/UI/Widgets/ScrollView.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;

class DynamicLayoutTest : public EngineTest {
 protected:
  /// A window that leaves 400 x 100 for the entries.
  DynamicLayoutTest()
      : list(spawn<DynamicLayout>(R"(
UiRect: {_size: [410, 100]}
ScrollView: {_content: Items}
DynamicLayout: {_scrollView: ., _spacingX: 10, _spacingY: 5, _paddingLeft: 10, _paddingBottom: 7}
children:
  Items: {UiRect: {_anchor: TopEdge, _pivot: [0, 1]}}
)")) {}

  DynamicLayout::EntryPtr item(int value, const std::string& rect = "{_anchor: FillWidth, _size: [0, 45]}") {
    return DynamicLayout::WrappedItem::A(value, define<UiRect>("UiRect: " + rect), remembering());
  }

  std::function<void(int, Handle<UiRect>, const ITracker&)> remembering() {
    // The closure holds its own share of the map, so an erase that runs after the fixture is gone
    // still has a map to work on.
    return [visuals = visuals](int value, Handle<UiRect> visual, const ITracker& tracker) {
      (*visuals)[value] = visual;
      tracker.track([visuals, value] { visuals->erase(value); });
    };
  }

  // Measured from the content's top left with y growing downwards, hence the flipped sign and the
  // half size taken off the centre.
  Vector2 topLeftOf(int value) const {
    const Handle<UiRect> visual = visuals->at(value);
    const Vector3 centre = visual->owner().localPosition();
    return Vector2(centre.x, -centre.y) - visual->size() / 2;
  }

  std::vector<int> shownValues() const {
    std::vector<int> values;
    for (const auto& [value, visual] : *visuals) values.push_back(value);
    return values;
  }

  Handle<DynamicLayout> list;
  std::shared_ptr<std::map<int, Handle<UiRect>>> visuals = std::make_shared<std::map<int, Handle<UiRect>>>();
};

TEST_F(DynamicLayoutTest, FlowsIntoRows) {
  list->Add(item(0, "{_size: [500, 10]}"));
  list->Add(item(1, "{_size: [100, 10]}"));
  list->Add(item(2, "{_size: [280, 20]}"));
  list->Add(item(3, "{_size: [50, 10]}"));
  list->Add(item(4, "{_anchor: FillWidth, _size: [0, 10]}"));
  runFrames();
  // Entry 0 is wider than the window and gets a row to itself. 2 ends at 130 + 280 = 410, so 3
  // starts a new row at 20 + 20 + 5 = 45, below the taller of 1 and 2. The content is 60 + 10 + 5
  // + 7 = 82 high.
  EXPECT_THAT((std::vector{topLeftOf(0), topLeftOf(1), topLeftOf(2), topLeftOf(3), topLeftOf(4)}),
              ElementsAre(Vector2(10, 5), Vector2(10, 20), Vector2(130, 20), Vector2(10, 45), Vector2(10, 60)));
  EXPECT_EQ(visuals->at(4)->size().x, 400);
  EXPECT_EQ(list->scrollView()->content()->size().y, 82);
}

TEST_F(DynamicLayoutTest, OnlyEntriesInViewHaveVisuals) {
  const auto row = define<UiRect>("UiRect: {_anchor: FillWidth, _size: [0, 45]}");
  int made = 0;
  const auto pool = std::make_shared<ObjectPool<Handle<UiRect>>>([&] {
    ++made;
    return instantiate(row, list->scrollView()->content()->sceneObject());
  });
  for (int i = 0; i < 100; ++i) list->Add(DynamicLayout::WrappedItem::A(i, row, pool, remembering(), None));
  runFrames();
  // Rows step by 45 + 5 = 50, so the slot of row 2 starts at 100, right at the window's edge.
  EXPECT_THAT(shownValues(), ElementsAre(0, 1, 2)) << "the third touches the window's edge";

  const Option<float> ofLast = list->FindNormalizedVerticalPosition([](const DynamicLayout::IEntry& entry) {
    return *DynamicLayout::WrappedItem::valueOf<int, UiRect>(entry) == 99;
  });
  list->scrollView()->setNormalizedPosition({0, *ofLast});
  runFrames();
  EXPECT_THAT(shownValues(), ElementsAre(98, 99));
  EXPECT_EQ(made, 3);

  list->Clear();
  EXPECT_THAT(shownValues(), ElementsAre());
}

TEST_F(DynamicLayoutTest, KeepsPlacesByValueAndSpacersApart) {
  for (const int value : {1, 2, 1}) list->Add(item(value));
  for (int i = 0; i < 2; ++i) list->Add(DynamicLayout::Spacer::A({10, 10}, {}, {}));
  // The second 1 is dropped as a duplicate, but equal spacers both stay: 2 + 2 = 4.
  EXPECT_EQ(list->count(), 4);
  runFrames();
  EXPECT_LT(topLeftOf(1).y, topLeftOf(2).y);

  list->Remove(item(1));
  list->Remove(item(7));
  // Added last, 3 still takes the place that 1 left above 2.
  list->Add(item(3));
  runFrames();
  EXPECT_THAT(shownValues(), ElementsAre(2, 3));
  EXPECT_LT(topLeftOf(3).y, topLeftOf(2).y);
}

TEST_F(DynamicLayoutTest, SurvivesASetupThatThrowsOrClearsTheList) {
  const auto row = define<UiRect>("UiRect: {_size: 10}");
  list->Add(DynamicLayout::WrappedItem::A(1, row, [](auto&&...) { throw std::runtime_error("broken"); }));
  list->Add(DynamicLayout::WrappedItem::A(2, row, [this](auto&&...) { list->Clear(); }));
  list->Add(item(3));
  // The clear comes while visuals are being made; neither the visual of 2 nor the waiting 3 may
  // remain, and the throw is logged once over both frames.
  runFrames(2);
  EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("broken")));
  EXPECT_EQ(list->scrollView()->content()->owner().childCount(), 0);
}

}  // namespace
}  // namespace brisk
