#include <fmt/core.h>
#include <fmt/ranges.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Code/Lib/UI/Translation/Language.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Code/Tank/Upgrades/Upgrades.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Vector2Int.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprites/WorldSprite.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Code/Tank/TankFixture.h"
#include "Tests/Support/ScreenShapes.h"

namespace brisk::tank {
namespace {

/// A player picks a gate once the tank is past the row of blocks before it, 16 back along the road: about two seconds
/// before the tank reaches the gates, at the road's speed.
constexpr float readingSeconds = 2;

/// Where a part of a gate lies on its face, in the face's units.
Rect rectOf(const SceneObject& face, std::string_view part) {
  const Handle<SceneObject> object = face.findChild(part);
  const Vector2 at = object->localPosition().xy();
  if (const WorldText* text = object->findComponent<WorldText>()) {
    const Rect shown = text->shownBounds();
    return {at + shown.position(), shown.size()};
  }
  return Rect::fromCenter(at, object->findComponent<WorldSprite>()->size());
}

/// Whether `inner` lies inside `outer`, but for rounding.
bool within(const Rect& inner, const Rect& outer) {
  constexpr float slack = 0.001f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMax() <= outer.yMax() + slack;
}

/// The name as its gate sets it.
TextBlock blockOf(const SceneObject& name) {
  const WorldText& text = *name.findComponent<WorldText>();
  TextBlock block;
  block.setText(text.text());
  block.setStyle(text.style());
  block.setBox(text.box());
  return block;
}

/// How high an em of the name's smallest part stands on the screen, in units of the canvas, where it stands smallest:
/// at either end of its top line or of its bottom line, which the lean of the pane and the camera's perspective draw
/// at different sizes.
float emOnScreen(const SceneObject& name, const TextBlock& block) {
  const Vector2 half = block.fittedExtent() / 2;
  const float em = block.smallestShownSize();
  const Camera& camera = *Camera::main();
  float smallest = HUGE_VALF;
  for (const float x : {-half.x, 0.0f, half.x}) {
    for (const float top : {half.y, -half.y + em}) {
      const Vector3 above = camera.worldToScreen(name.transformPoint({x, top, 0}));
      const Vector3 below = camera.worldToScreen(name.transformPoint({x, top - em, 0}));
      smallest = std::fmin(smallest, distance(above.xy(), below.xy()));
    }
  }
  return smallest / Canvas::scaleFactor();
}

class GateNamesTest : public TankTest, public testing::WithParamInterface<Vector2Int> {};

/// Puts up every upgrade's gate where a player reads it, and sets each gate's name in every language: a name reads at
/// the legible size on the screen, on its own pane and clear of its icon, and so clear of the neighbouring gate.
TEST_P(GateNamesTest, EveryNameReadsLegiblyOnItsOwnPaneTwoSecondsAhead) {
  Screen::setSize(GetParam().x, GetParam().y);
  play();
  // The camera comes down from the menu's view to follow the tank, and a row rises for a moment as it is put up.
  constexpr float settling = 2;
  const float ahead = run().cameraSpeed() * (readingSeconds + settling);
  struct Gate {
    UpgradeType type;
    Handle<SceneObject> object;
  };
  std::vector<Gate> gates;
  std::vector<Handle<SceneObject>> rows;
  const std::span<const UpgradeType> all = enumValues<UpgradeType>();
  ASSERT_EQ(all.size() % 3, 0U) << "every row of the test is full";
  for (std::size_t first = 0; first < all.size(); first += 3) {
    const std::array types{all[first], all[first + 1], all[first + 2]};
    live().upgrades().spawnUpgradesGates(types, {0, run().tankPosition().z + ahead});
    rows.push_back(run().dfg().roadTr->child(run().dfg().roadTr->childCount() - 1));
    for (std::size_t i = 0; i < 3; ++i) {
      gates.push_back({types.at(i), rows.back()->findChild(std::array{"Left", "Middle", "Right"}.at(i))});
    }
  }
  runSeconds(settling);
  const float reading = run().cameraSpeed() * readingSeconds;
  for (const Handle<SceneObject>& row : rows) row->setLocalPosition({0, 0, run().tankPosition().z + reading});
  const float spacing = gates[1].object->localPosition().x - gates[0].object->localPosition().x;
  ASSERT_GT(spacing, rectOf(*gates[0].object->findChild("Face"), "Pane").width) << "neighbouring panes overlap";

  std::vector<std::string> misfits;
  for (int number = 0; number < languageCount; ++number) {
    const auto language = static_cast<Language>(number);
    Translations::languagePrefVal().set(number);
    for (const Gate& gate : gates) {
      const SceneObject& face = *gate.object->findChild("Face");
      const SceneObject& name = *face.findChild("Name");
      const TextBlock block = blockOf(name);
      const float em = emOnScreen(name, block);
      const Rect text = rectOf(face, "Name");
      std::vector<std::string> wrong;
      if (em < TextLabel::legibleSize) wrong.push_back(fmt::format("stands {:.2f} units high", em));
      if (!within(text, rectOf(face, "Pane"))) wrong.emplace_back("leaves its pane");
      if (block.breaksAWord()) wrong.emplace_back("breaks a word where it has no soft hyphen");
      if (rectOf(face, "Icon").overlaps(text)) wrong.emplace_back("covers its icon");
      if (wrong.empty()) continue;
      misfits.push_back(fmt::format("{} ({}, {}): \"{}\" {}", enumName(gate.type), enumName(language),
                                    gate.object->name(), name.findComponent<WorldText>()->text(),
                                    fmt::join(wrong, ", ")));
    }
  }
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " misfits " << reading << " ahead of the tank:\n"
                               << fmt::format("{}", fmt::join(misfits, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, GateNamesTest, testing::ValuesIn(screenShapes),
                         [](const testing::TestParamInfo<Vector2Int>& shape) { return shapeName(shape.param); });

}  // namespace
}  // namespace brisk::tank
