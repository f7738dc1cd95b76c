/*
 * Checks kit types as they are used in authored data: range effects, object templates and a
 * component that holds its rotation. KitUser exists to carry such fields, and the tests spawn it
 * from text or ask for the mistakes found in a text. Effects are then driven by apply with a
 * number and observed on the object they target.
 */
#include "Code/Lib/Kit/FloatRangeEffects.h"
#include "Code/Lib/Kit/Template.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/WorldSprite.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::HasSubstr;

struct KitUser : Component {
  FloatRangeEffects effects;
  std::vector<Template<SceneObject>> units;
  // Lists the fields that authored text can fill; together with the registration below it lets
  // spawn build a KitUser by name.
  AUTHORED_FIELDS(effects, units);
};
REGISTER_KIND(Component, KitUser);

using AuthoredKitTest = EngineTest;

TEST_F(AuthoredKitTest, RangeEffectsInterpolateBetweenKeysAndHoldOutside) {
  const auto user = spawn<KitUser>(R"(
WorldSprite: {}
KitUser:
  effects:
    - LocalPositionY: {_target: ., keys: {1: 2, 0: 0, 0.5: 10}}
    - LocalScale: {_target: ., keys: {0.25: 3}}
    - WorldSpriteColor: {_target: ., keys: {0: "#000000", 2: "#ffffff"}})");
  FloatRangeEffects& effects = user->effects;
  EXPECT_EQ(effects.editorTest(), -1);
  // The limits span the keys of all effects: 0 is the lowest, and 2 comes from the colour keys.
  EXPECT_EQ(Vector2(effects.minValue(), effects.maxValue()), Vector2(0, 2));

  // Between keys the value is linear: 0.25 is halfway from 0 to 10, and 0.75 halfway from 10 to 2.
  // The pair for 1 comes last because the colour check after the loop needs it: 1 is halfway
  // between the colour keys 0 and 2.
  for (const auto [number, y] : std::vector<Vector2>{{-3, 0}, {0.25f, 5}, {0.5f, 10}, {0.75f, 6}, {7, 2}, {1, 2}}) {
    effects.apply(number);
    EXPECT_EQ(user->owner().localPosition().y, y) << number;
    EXPECT_EQ(user->owner().localScale().x, 3);
  }
  EXPECT_EQ(user->owner().component<WorldSprite>()->color().r, 0.5f);

  effects.visitAll([](FloatRangeEffects::IEffect& effect) {
    if (auto* height = dynamic_cast<FloatRangeEffects::IEffect::LocalPositionY*>(&effect))
      height->setFirstSerializedValue(4);
  });
  // The changed key shows on the object only once the effect is applied again.
  effects.apply(0);
  EXPECT_EQ(user->owner().localPosition().y, 4);
}

TEST_F(AuthoredKitTest, AnEffectNeedsATargetAndRisingKeys) {
  // Both mistakes are expected from one text, so checking has to continue past the first.
  const std::string mistakes = mistakesIn("KitUser: {effects: [{LocalScaleY: {_points: [{_value: -1}]}}]}");
  EXPECT_THAT(mistakes, HasSubstr("_target must be set"));
  EXPECT_THAT(mistakes, HasSubstr("must rise"));
}

TEST_F(AuthoredKitTest, ATemplateIsWrittenAsItsIdAndComparesByIt) {
  const auto knight = define("{layer: 1}", "Knight");
  // Archer has the same content as Knight, so only the id can tell the two templates apart.
  define("{layer: 1}", "Archer");
  const auto units = spawn<KitUser>("KitUser: {units: [Knight, Archer]}")->units;
  EXPECT_EQ(units[0], Templates::a(knight));
  EXPECT_NE(units[0], units[1]);
  EXPECT_EQ(std::hash<Template<SceneObject>>()(units[0]), hashCode(Templates::a(knight)));
  EXPECT_EQ(units[0].toString(), "Template<SceneObject>(Knight)");
}

TEST_F(AuthoredKitTest, KeepRotationAsIdentityUndoesTheParentsTurn) {
  const auto parent = spawn("{rotation: [0, 90, 0], children: {Sign: {KeepRotationAsIdentity: {}}}}");
  runFrames();
  // Without the component the child would inherit the quarter turn, and its forward z would be
  // near 0.
  EXPECT_NEAR(parent->child(0)->forward().z, 1, 1e-5);
}

}  // namespace
}  // namespace brisk
