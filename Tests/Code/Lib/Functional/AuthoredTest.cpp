/*
 * These tests follow authored values from their text form into component fields and through
 * validation. Small components are registered as kinds, so that content strings can name them: one
 * carries a field of each value type, the others each take part in validation in a different way.
 * Loading is checked by spawning, copying by changing one field of a copy, and mistakes by the
 * messages that they produce, with the file and line.
 */
#include "Code/Lib/Functional/Containers/KV.h"
#include "Code/Lib/Functional/Measures/Percentage.h"
#include "Code/Lib/Functional/Measures/Ranges.h"
#include "Code/Lib/Functional/Measures/Rotation.h"
#include "Code/Lib/Functional/Validation.h"
#include "Engine/Assets/Register.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tuning : Component {
  // The default is a value, so loading `none` has something to clear; an ignored entry would leave
  // 1.
  Option<float> _limit = Some::a(1.0F);
  Option<Handle<SceneObject>> _target;
  ReadOnlyList<Handle<SceneObject>> _parts;
  ImmArray<std::pair<std::string, int>> _prices;
  Either<int, std::string> _prize;
  Duration _fade;
  Percentage _chance;
  Rotation _heading;
  RangeInt _count;
  DurationRange _pause;
  AUTHORED_FIELDS(_limit, _target, _parts, _prices, _prize, _fade, _chance, _heading, _count, _pause);
};
REGISTER_KIND(Component, Tuning);

// Its blacklist depends on its own data: the missing `_target` is excused only while `_follows` is
// false.
struct Follower : Component, IValidationFieldsBlacklist {
  std::vector<std::string_view> blacklistedValidationFields() const override {
    if (_follows) return {};
    return {"_target"};
  }

  bool _follows = false;
  Handle<SceneObject> _target;
  AUTHORED_FIELDS(_follows, _target);
};
REGISTER_KIND(Component, Follower);

// It fails for any content, so whether its error appears tells whether self-validation ran at all.
struct Picky : Component, ICustomValidation {
  Findings validate(bool /*requireAllKeys*/) const override { return {Error("never content")}; }
};
REGISTER_KIND(Component, Picky);

// Reports every `Tuning` among the objects handed to it. Each error carries the object found, not
// the auditor, and so points to the place where that object was written.
struct Auditor : Component, IValidationEndCallback {
  Findings validationEndCallback(const ImmArray<Handle<EngineObject>>& objects, bool /*wasEverythingValidated*/,
                                 const SpawnableObjects& /*spawnableObjects*/, bool /*requireAllKeys*/) const override {
    return Exts::toVector(Exts::collect(objects, [](Handle<EngineObject> object) {
      return Some::opt(object.as<Tuning>().exists(), Error("tuned", object));
    }));
  }
};
REGISTER_KIND(Component, Auditor);

using Authored = EngineTest;

TEST_F(Authored, ValuesLoadInTheirShortFormsAndFollowACopy) {
  // A pair is written as a list of two, an `Either` by the name of its side, and a range as one
  // number or two. References are written as the name of a child.
  const auto tuning = spawn<Tuning>(R"(
Tuning: {_limit: none, _target: Wheel, _parts: [Wheel], _prices: [[hat, 5]], _prize: {_left: 3},
         _fade: 1.5, _chance: 0.25, _heading: 90, _count: 4, _pause: [2, 3]}
children:
  Wheel: {}
)");
  const Handle<SceneObject> wheel = tuning->sceneObject()->child(0);
  EXPECT_EQ(tuning->_limit, None);
  // The references must lead to the wheel of this spawned tree, which is why they are compared
  // with its own child.
  EXPECT_EQ(tuning->_target, Some::a(wheel));
  EXPECT_EQ(tuning->_parts[0], wheel);
  EXPECT_EQ(toText(tuning->_prices) + toText(tuning->_prize), "[1]{(hat, 5)}Left(3)");
  EXPECT_EQ(std::tuple(tuning->_fade, tuning->_chance, tuning->_heading, tuning->_count, tuning->_pause),
            std::tuple(Duration(1.5F), Percentage(0.25F), Rotation(90), RangeInt(4),
                       DurationRange(Duration(2), Duration(3))));
}

// Two copies of one tree hold the same values, their references read as leading to the same place in each, until one
// of them is changed: a shared list compares by its items, and a value inside another is not passed over.
TEST_F(Authored, TwoCopiesDifferInTheFieldThatOneOfThemChanged) {
  const auto tuning = define<Tuning>(R"(
Tuning: {_limit: 2, _target: Wheel, _parts: [Wheel], _prices: [[hat, 5]], _prize: {_left: 3}}
children:
  Wheel: {}
)");
  struct Case {
    std::string_view field;
    std::function<void(Tuning& theirs)> change;
  };
  const std::vector<Case> cases{
      {"", [](Tuning&) {}},
      {"_limit", [](Tuning& theirs) { theirs._limit = Some::a(3.0F); }},
      {"_target", [](Tuning& theirs) { theirs._target = Some::a(theirs.sceneObject()); }},
      {"_parts", [](Tuning& theirs) { theirs._parts = {theirs.sceneObject()}; }},
      {"_prices", [](Tuning& theirs) { theirs._prices = {KV::a(std::string("hat"), 6)}; }},
      {"_prize", [](Tuning& theirs) { theirs._prize = Left(4); }},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(
        differenceOfCopies(tuning->owner(),
                           [&each](SceneObject&, SceneObject& theirs) { each.change(*theirs.component<Tuning>()); }),
        each.field.empty() ? "" : "Defined1: the field Tuning." + std::string(each.field));
  }
}

TEST_F(Authored, MistakesInsideThemAreFound) {
  // In turn: three numbers for a range, both sides of an `Either`, an empty entry in a list of
  // objects, and a word for a duration. Each is nested in a field and must still be reported with
  // its line.
  for (const std::string fields :
       {"_count: [1, 2, 3]", "_prize: {_left: 1, _right: a}", "_parts: [none]", "_fade: soon"}) {
    EXPECT_THAT(mistakesIn("Tuning: {" + fields + "}"), HasSubstr("Broken.yaml:1:")) << fields;
  }
}

TEST_F(Authored, ABlacklistedFieldIsNotChecked) {
  EXPECT_NO_THROW(define("Follower: {_follows: false}"));
  EXPECT_THAT(mistakesIn("Follower: {_follows: true}"), HasSubstr("_target"));
}

TEST_F(Authored, SelfValidationRunsInTheFullCheckOnly) {
  // Defining this content raises nothing, although `Picky` rejects everything; its error shows up
  // only in `checkAll`.
  define("Picky: {}", "Fussy");
  EXPECT_THAT(Content::checkAll(), ElementsAre("Fussy.yaml:1: never content"));
}

TEST_F(Authored, AnEndCallbackSeesOtherFilesAndPointsIntoThem) {
  Content::define("Game", "Auditor: {}");
  Content::define("Car", "active: true\nTuning: {}");
  EXPECT_THAT(Content::checkAll(), ElementsAre("Car.yaml:2: tuned"));
}

}  // namespace
}  // namespace brisk
