/*
 * Scrolls a list of ten thousand entries and checks that labels exist only for about a screenful
 * of them.
 */
#include <gmock/gmock.h>

#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Lib/UI/Widgets/DynamicLayoutEntries.h"
#include "Engine/Assets/Content.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

TEST(LongList, TenThousandEntriesScrollWithVisualsForThoseInView) {
  Playtest game({.game = {"Common/Console/DevConsole"}});
  Content::define("List", "{Canvas: {}, children: {List: {use: Common/UI/LongList}}}");
  Content::define("Row", "{UiRect: {_anchor: FillWidth, _size: [0, 40]}, TextLabel: {}}");
  const auto list = instantiate(Content::load<SceneObject>("List"))->componentInChildren<DynamicLayout>();
  for (int i = 0; i < 10'000; ++i) {
    list->Add(DynamicLayout::WrappedItem::A(i, Content::load<TextLabel>("Row"),
                                            [](int number, Handle<TextLabel> label, const ITracker& /*tracker*/) {
                                              label->setText("Entry " + std::to_string(number) + ".");
                                            }));
  }
  // The list needs a frame to lay out its entries before the first one can be seen.
  game.wait();
  EXPECT_TRUE(game.shows("Entry 0."));

  // Each flick drags upwards over most of the screen; the 120 frames after the last let the
  // scrolling run out.
  for (int flick = 0; flick < 5; ++flick) game.drag(Playtest::at(0.4f, 0.9f), Playtest::at(0.4f, 0.1f));
  game.wait(120);
  EXPECT_FALSE(game.shows("Entry 0."));
  // Inactive labels count as well, so entries that were built and merely hidden would fail this.
  EXPECT_THAT(list->owner().componentsInChildren<TextLabel>(Inactive::Include).size(), testing::AnyOf(17U, 18U));
  EXPECT_THAT(game.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace brisk
