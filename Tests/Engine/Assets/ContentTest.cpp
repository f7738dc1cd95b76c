/*
 * Defines content in YAML and checks what becomes of it: objects, components and assets with their
 * references, copies of them, and copies made ahead for the next load of a scene. The kinds
 * declared first give the content fields of many shapes and count what happens to copies. The
 * reload tests share one order: Scene::load runs a function, preparation().begin() and two frames
 * copy ahead what it copied, and requestReload runs the function again, which then takes those
 * copies. Later tests cover mistakes, which are reported with file and line, a very long file and
 * a whole folder.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>

#include "Engine/Assets/AnyKind.h"
#include "Engine/Assets/ContentNode.h"
#include "Engine/Assets/EngineRun.h"
#include "Engine/Assets/EventList.h"
#include "Engine/Assets/FieldRef.h"
#include "Engine/Assets/Register.h"
#include "Engine/Assets/ReloadPreparation.h"
#include "Engine/Core/Color.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Scene/ObjectAssembly.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/QuantityEdges.h"

namespace brisk {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

enum class Mood { Calm, Wild };

// An asset that may refer to another of its kind, or to itself as Paints/Red does below.
struct Paint : Asset {
  Color _color;
  Handle<Paint> _undercoat;
  AUTHORED_FIELDS(_color, mayBeUnset(_undercoat));
};

// A record that can be written in two ways: a bare text such as `Deep` is taken as _to and leaves
// _weight at 1, while a map names the fields. Either way _to must be set and _weight must be
// neither 0 nor 100 or more.
struct Link {
  Handle<SceneObject> _to;
  int _weight = 1;
  void loadShorthand(const ContentValue& content) { content.loadInto(_to); }
  void check(ContentCheck& check) const { check.require(_weight < 100, "too heavy"); }
  AUTHORED_FIELDS(_to, nonZero(_weight));
};

// The base under which _steps holds its records and _borrowed points at one. It has no fields
// itself; what can be written in YAML is a registered kind of it, such as Jump.
struct Step : ReferableField {};

struct Jump : Step {
  Link _link;
  AUTHORED_FIELDS(_link);
};

// Gives an upper limit alone. The lower one is then 0, as the message "allowed: 0 to 10" in the
// test of mistakes shows.
struct AtMostTen {
  static constexpr double most = 10;
};

// Has one field for each shape that content can fill: plain values, an asset, a component, lists,
// records of any kind, an optional record and a list of actions. A field has to be listed in
// AUTHORED_FIELDS to be written in YAML, and those not marked as possibly unset are held to their
// own checks.
struct Gadget : Component {
  // Adds instead of setting, so an action that runs twice, or on the wrong copy, shows in the sum.
  void turn(int by) { _turns += by; }

  int _turns = 0;
  Mood _mood = Mood::Calm;
  Handle<Paint> _paint;
  Handle<Gadget> _other;
  std::vector<Link> _links;
  std::vector<AnyKind<Step>> _steps;
  std::optional<Link> _maybeLink;
  EventList _events;
  float _speed = 0;
  AUTHORED_FIELDS(_turns, _mood, mayBeUnset(_paint), mayBeUnset(_other), _links, _steps, _maybeLink, _events,
                  quantity<AtMostTen>(_speed));
};

// Adds to the fields of Gadget a record held by value and a reference that can point at such a
// record in another component, as `Deep._jump` does. Differences in inherited fields are reported
// under the name Jumper.
struct Jumper : Gadget {
  Jump _jump;
  FieldRef<Step> _borrowed;
  AUTHORED_FIELDS_AFTER(Gadget, _jump, mayBeUnset(_borrowed));
};

// Fails in two places of a component's own code: std::stoi throws on a text that is no number, and
// onAttached throws on a length of 0. Both must come out as mistakes with the line of the Fuse.
struct Fuse : Component {
  void loadShorthand(const ContentValue& content) { _length = std::stoi(content.text()); }
  void onAttached() override {
    if (_length == 0) throw std::runtime_error("it went off");
  }

  int _length = 1;
  AUTHORED_FIELDS(_length);
};

/// Counts its copies and their callbacks.
struct Tally : Component {
  // `alive` goes up here and down in the destructor. With copying deleted, no object can come into
  // being without passing through this constructor, so the count stays exact.
  Tally() { ++alive; }
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;
  ~Tally() override { --alive; }
  void onAttached() override { ++attached; }
  void onCreated() override { ++created; }

  inline static int alive = 0;
  inline static int attached = 0;
  inline static int created = 0;
};

/// Rises once when it is created, as a component may change its own fields then.
struct Riser : Component {
  void onCreated() override { ++_rises; }
  int _rises = 0;
  AUTHORED_FIELDS(_rises);
};

// YAML finds a kind by this name, under the base given with it. A kind that is not registered is
// reported as unknown, like the Gizmo below.
REGISTER_KIND(Component, Fuse);
REGISTER_KIND(Component, Riser);
REGISTER_KIND(Component, Tally);
REGISTER_KIND(Asset, Paint);
REGISTER_KIND(Step, Jump);
REGISTER_KIND(Component, Gadget);
REGISTER_KIND(Component, Jumper);
const ComponentAction turn{"turn", &Gadget::turn};

// Asks for the preparation at each call, because restartGame gives the next run another one and a
// reference kept from before would point at the old.
ReloadPreparation& preparation() { return *ReloadPreparation::ofThisRun(); }

class ContentTest : public EngineTest {
 protected:
  /// A template with a field of every shape that can refer into its own tree, and what they refer to outside it.
  Handle<Jumper> defineEveryKindOfField() {
    // Red is its own undercoat, so loading it meets a reference to an asset that is still being
    // loaded.
    Content::define("Paints", "entries: {Red: {asset: Paint, _color: '#ff0000', _undercoat: Paints/Red}}");
    Content::define("Outside", "Gadget: {_turns: 9}");
    // The references are written in each way there is a use for here: a bare name that is searched
    // for in the tree, a path, "." for the object itself, "/" for the root, ".." for the parent, a
    // name defined elsewhere, and a field within a component.
    return define<Jumper>(R"(
Jumper:
  _mood: Wild
  _paint: Paints/Red
  _other: Outside
  _links: [Deep, {_to: ., _weight: 3}]
  _steps: [{Jump: {_link: Arm/Deep}}]
  _maybeLink: Arm
  _jump: {_link: /}
  _borrowed: Deep._jump
  _events: [{target: Deep, action: turn, argument: 2}, {target: Arm, action: setActive, argument: false}]
children: {Arm: {children: {Deep: {Jumper: {_jump: {_link: ..}}}}}}
)");
  }
};

TEST_F(ContentTest, ACopyRefersToItsOwnPartsAndKeepsWhatLiesOutside) {
  const auto original = defineEveryKindOfField();
  EXPECT_EQ(original->_mood, Mood::Wild);
  EXPECT_FALSE(original->isActiveAndEnabled());

  const auto first = instantiate(original);
  // The second copy is made from the first and not from the template, as a copy must serve as a
  // source too. Both exist before the loop body runs, so the actions invoked on the first cannot
  // show in the second, where _turns would then reach 4.
  for (const auto copy : {first, instantiate(first)}) {
    const auto deep = copy->sceneObject()->findChild("Arm/Deep");
    EXPECT_EQ(copy->_links.at(0)._to, deep);
    EXPECT_EQ(copy->_links.at(1)._to, copy->sceneObject());
    EXPECT_EQ(copy->_links.at(1)._weight, 3);
    EXPECT_EQ(copy->_steps.at(0).as<Jump>()->_link._to, deep);
    EXPECT_EQ(copy->_maybeLink.value_or(Link{})._to, deep->parent());
    // Compares addresses: the reference must lead to the field in this copy's Deep and not to the
    // equal one in the template.
    EXPECT_EQ(copy->_borrowed.get(), &deep->component<Jumper>()->_jump);
    // Assets are shared and not copied, so the undercoat of Red is still the same Red.
    EXPECT_EQ(copy->_paint->_undercoat, original->_paint);
    EXPECT_EQ(copy->_other, Content::load<Gadget>("Outside"));

    // The actions turn Deep by 2 and switch Arm off. Deep itself is left active, and is out of the
    // scene through its parent.
    copy->_events.invoke();
    EXPECT_EQ(deep->component<Jumper>()->_turns, 2);
    EXPECT_FALSE(deep->isActiveInScene());
  }
}

// Two copies of one tree are alike, each reference read as one to the same place in the other, until one of them
// leads elsewhere, holds another value or has another shape. Components of two kinds are never compared field by
// field, since each kind reads its own.
TEST_F(ContentTest, TwoCopiesOfATreeDifferInTheFirstFieldThatLeadsElsewhere) {
  const auto original = defineEveryKindOfField();
  const auto arm = [](Jumper& copy) -> SceneObject& { return *copy.sceneObject()->findChild("Arm"); };
  // `apply` changes one or both of two copies, and `difference` is the report expected for that,
  // empty where they still count as alike.
  struct Case {
    std::string_view change;
    std::function<void(Jumper& mine, Jumper& theirs)> apply;
    std::string_view difference;
  };
  // A report starts with the path from the root, and uses the second copy's names, hence
  // Defined1/Leg for the renamed Arm. NaN in both counts as alike although NaN does not equal
  // itself, as otherwise a copy holding one would differ from its twin.
  const std::vector<Case> cases{
      {"nothing", [](Jumper&, Jumper&) {}, ""},
      {"a speed of NaN in both",
       [](Jumper& mine, Jumper& theirs) { mine._speed = theirs._speed = std::numeric_limits<float>::quiet_NaN(); }, ""},
      {"a reference to outside", [](Jumper&, Jumper& theirs) { theirs._other = {}; },
       "Defined1: the field Jumper._other"},
      {"a record's reference", [](Jumper&, Jumper& theirs) { theirs._links[0]._to = theirs.sceneObject(); },
       "Defined1: the field Jumper._links"},
      {"a record of any kind", [](Jumper&, Jumper& theirs) { theirs._steps[0].as<Jump>()->_link._to = {}; },
       "Defined1: the field Jumper._steps"},
      {"an optional record", [](Jumper&, Jumper& theirs) { theirs._maybeLink.reset(); },
       "Defined1: the field Jumper._maybeLink"},
      {"a reference to a field", [](Jumper&, Jumper& theirs) { theirs._borrowed = {}; },
       "Defined1: the field Jumper._borrowed"},
      {"a list of actions", [](Jumper&, Jumper& theirs) { theirs._events = {}; }, "Defined1: the field Jumper._events"},
      {"a field deeper down",
       [&arm](Jumper&, Jumper& theirs) { arm(theirs).findChild("Deep")->component<Jumper>()->_turns = 2; },
       "Defined1/Arm/Deep: the field Jumper._turns"},
      {"a name", [&arm](Jumper&, Jumper& theirs) { arm(theirs).setName("Leg"); },
       "Defined1/Leg: the name \"Arm\" against \"Leg\""},
      {"an activity", [&arm](Jumper&, Jumper& theirs) { arm(theirs).setActive(false); }, "Defined1/Arm: the activity"},
      {"a pose", [&arm](Jumper&, Jumper& theirs) { arm(theirs).setLocalPosition(Vector3(0, 1, 0)); },
       "Defined1/Arm: the pose at (0, 0, 0) against (0, 1, 0)"},
      {"a layer", [&arm](Jumper&, Jumper& theirs) { arm(theirs).setLayer(5); }, "Defined1/Arm: the layer"},
      {"a component more", [&arm](Jumper&, Jumper& theirs) { arm(theirs).addComponent<Riser>(); },
       "Defined1/Arm: the number of components"},
      {"a component of another kind",
       [&arm](Jumper& mine, Jumper& theirs) {
         // Riser has a field and Tally has none, so the kinds have to be compared before the
         // fields are.
         arm(mine).addComponent<Riser>()->_rises = 1;
         arm(theirs).addComponent<Tally>();
       },
       "Defined1/Arm: the kind of component 0"},
      {"a component disabled", [](Jumper&, Jumper& theirs) { theirs.setEnabled(false); },
       "Defined1: whether its Jumper is enabled"},
      {"a child more", [](Jumper&, Jumper& theirs) { ObjectAssembly::createChild(theirs.owner(), "Leg"); },
       "Defined1: the number of children"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    // Each case gets two new copies of the template, so no change carries over into the next.
    EXPECT_EQ(differenceOfCopies(original->owner(),
                                 [&each](SceneObject& mine, SceneObject& theirs) {
                                   each.apply(*mine.component<Jumper>(), *theirs.component<Jumper>());
                                 }),
              each.difference);
  }
}

TEST_F(ContentTest, AReloadTakesTheCopiesMadeAheadWhichEnterTheSceneOnlyThen) {
  const auto original = define<Jumper>(R"(
Tally: {}
Jumper: {_links: [Arm/Deep], _jump: {_link: Arm}}
children: {Arm: {children: {Deep: {Jumper: {_jump: {_link: ..}}}}}}
)");
  Handle<Jumper> live;
  // The function is kept for the reload and runs a second time then, so what it captures must
  // outlive the reload.
  Scene::load([&] { live = instantiate(original); });
  const Handle<Jumper> first = live;
  preparation().begin();
  // The first load has already attached and created one. From zero, the counts below belong to the
  // copy made ahead alone.
  Tally::attached = Tally::created = 0;
  runFrames(2);
  EXPECT_EQ(preparation().waitingCount(), 1);
  EXPECT_EQ(Tally::attached, 0) << "a copy made ahead is a template until the load asks for it";

  Scene::requestReload();
  runFrames(1);
  EXPECT_EQ(preparation().waitingCount(), 0);
  // The first copy went with the old scene, and its handle reads as empty from then on.
  EXPECT_FALSE(first);
  EXPECT_EQ(Tally::attached, 1);
  EXPECT_EQ(Tally::created, 1);
  ASSERT_TRUE(live && live->isActiveAndEnabled());
  const auto arm = live->sceneObject()->findChild("Arm");
  // The references were set while the copy was waiting, and must lead to its own parts after it
  // has entered the scene.
  EXPECT_EQ(live->_links.at(0)._to, arm->findChild("Deep"));
  EXPECT_EQ(arm->findChild("Deep")->component<Jumper>()->_jump._link._to, arm);

  // A load that asks for none of them leaves them to be thrown away.
  preparation().begin();
  runFrames(2);
  EXPECT_EQ(preparation().waitingCount(), 1);
  Scene::load([] {});
  runFrames(2);
  EXPECT_EQ(preparation().waitingCount(), 0);
  EXPECT_EQ(Tally::attached, 1);
}

// What a run copied ahead ends with it, and the next run starts without it; two runs never overlap.
TEST_F(ContentTest, EachRunOfTheGameHasAPreparationOfItsOwn) {
  const auto original = define("Tally: {}");
  Scene::load([&] { instantiate(original); });
  preparation().begin();
  runFrames(2);
  EXPECT_EQ(preparation().waitingCount(), 1);

  restartGame();
  EXPECT_EQ(preparation().waitingCount(), 0);
  EXPECT_EQ(Tally::alive, 1) << "only the template is left";
  EXPECT_THROW(EngineRun{}, std::logic_error);
}

// A load that copies a row of its own scene gets the copy made ahead from the next scene, but only while the row is
// as it was made: a copy of a row that was created or rearranged since must show that, and one that was only moved
// or reordered among copies of the load is still taken.
TEST_F(ContentTest, AReloadTakesRowsCopiedAheadOnlyWhileTheyAreAsTheyWereMade) {
  // Row is inactive, so its Riser is not created until something switches it on. Its Gadget refers
  // to Mark inside the row and to the root outside it, which are the two cases a copy of the row
  // has to tell apart.
  const auto original = define<Gadget>(R"(
Gadget: {}
children:
  List:
    children:
      Row: {active: false, Gadget: {_links: [Mark, /]}, Riser: {}, children: {Mark: {}}}
      Spare: {}
)");
  const Vector3 moved{0, 5, 0};
  for (const std::string_view change : {"nothing", "activates it", "adds a child", "moves it", "deactivates its child",
                                        "disables a component", "puts a copy before it"}) {
    SCOPED_TRACE(change);
    Handle<Gadget> live;
    std::vector<Handle<SceneObject>> rows;
    // Both the first load and the reload make the same change before they copy the row, so what
    // the scene shows is the same each time, whether a row was copied ahead or not.
    Scene::load([&] {
      live = instantiate(original);
      const auto list = live->sceneObject()->findChild("List");
      const auto row = list->findChild("Row");
      if (change == "activates it") row->setActive(true);
      if (change == "adds a child") SceneObject::create("Extra", row);
      if (change == "moves it") row->setLocalPosition(moved);
      if (change == "deactivates its child") row->findChild("Mark")->setActive(false);
      if (change == "disables a component") row->component<Gadget>()->setEnabled(false);
      if (change == "puts a copy before it") instantiate(list->findChild("Spare"), list)->setSiblingIndex(0);
      // The function runs twice. Without this, the handles of the first load would remain in front
      // and the list would have 6 entries.
      rows.clear();
      for (int i = 0; i < 3; ++i) rows.push_back(instantiate(row, list));
    });
    preparation().begin();
    runFrames(2);
    // One scene and three rows make 4, and the copy of Spare is the fifth.
    EXPECT_EQ(preparation().waitingCount(), change == "puts a copy before it" ? 5 : 4) << "the scene and its rows";

    Scene::requestReload();
    runFrames(1);
    EXPECT_EQ(preparation().waitingCount(), 0) << "each copy made ahead was asked for";
    ASSERT_EQ(rows.size(), 3U);
    for (const Handle<SceneObject> row : rows) {
      ASSERT_TRUE(row);
      const auto gadget = row->component<Gadget>();
      EXPECT_EQ(gadget->_links.at(0)._to, row->findChild("Mark"));
      // The root lies outside the row, so a row copied ahead must refer to the scene that this
      // load made and not to the one before.
      EXPECT_EQ(gadget->_links.at(1)._to, live->sceneObject());
      // Switching the row on creates its Riser, which rises to 1. The copy starts from that 1, is
      // active itself and rises to 2. A copy of the row as it was first made would end at 1. In
      // the other cases the row stays inactive and nothing rises.
      EXPECT_EQ(row->component<Riser>()->_rises, change == "activates it" ? 2 : 0);
      EXPECT_EQ(static_cast<bool>(row->findChild("Extra")), change == "adds a child");
      EXPECT_EQ(row->localPosition(), change == "moves it" ? moved : Vector3::zero());
      EXPECT_EQ(row->findChild("Mark")->active(), change != "deactivates its child");
      EXPECT_EQ(gadget->enabled(), change != "disables a component");
    }
  }
}

// A load that changes what it copies before it copies it breaks the promise that the copies made ahead rest on. Each
// copy taken is held to a fresh one, which is taken instead where they differ, and a copy thrown away leaves nothing.
TEST_F(ContentTest, ACopyMadeAheadThatALoadChangedIsThrownAwayForAFreshOne) {
  // Part is a template that the load copies directly, whereas the rows are copied from an object
  // of the scene. The first case changes the former, the other two the latter.
  const auto part = define<Gadget>("Tally: {}\nGadget: {_turns: 1}", "Part");
  const auto original = define<Gadget>(R"(
Gadget: {}
children:
  List:
    children:
      Row: {active: false, Tally: {}, Gadget: {}, children: {A: {children: {X: {}}}, B: {children: {Y: {}}}}}
)");
  struct Case {
    std::string_view change;
    std::string_view logged;
  };
  for (const Case& each : {
           Case{"sets a field of a template", "at Part, in the field Gadget._turns"},
           Case{"moves a child to another parent", "at Scene/List/Row/A/Y, in the name \"X\" against \"Y\""},
           Case{"renames a child", "at Scene/List/Row/C, in the name \"A\" against \"C\""},
       }) {
    const std::string_view change = each.change;
    SCOPED_TRACE(change);
    // The template is shared by the cases, and the first of them leaves it at 5.
    part->_turns = 1;
    // Stays false for the first load and is set before the reload, so the copies are made ahead
    // from one state and asked for in another.
    bool changes = false;
    Handle<Gadget> copiedPart;
    std::vector<Handle<SceneObject>> rows;
    Scene::load([&] {
      // Gives the root the fixed name that Scene::find and the paths in the expected messages rely
      // on.
      instantiate(original)->owner().setName("Scene");
      const auto row = Scene::find("Scene")->findChild("List/Row");
      if (changes && change == "sets a field of a template") part->_turns = 5;
      if (changes && change == "moves a child to another parent") {
        // X and Y trade places. A and B keep one child each, so the number of children gives
        // nothing away and the difference is found in the names.
        row->findChild("A/X")->setParent(row->findChild("B"));
        row->findChild("B/Y")->setParent(row->findChild("A"));
      }
      if (changes && change == "renames a child") row->findChild("A")->setName("C");
      copiedPart = instantiate(part);
      rows.clear();
      // Each row is put beside the one it is copied from, under the same parent.
      for (int i = 0; i < 2; ++i) rows.push_back(instantiate(row, row->parent()));
    });
    preparation().begin();
    runFrames(2);
    EXPECT_EQ(preparation().waitingCount(), 4) << "the scene, the part and two rows";

    changes = true;
    // Counts from here on what the reload attaches. Copies that were waiting and then thrown away
    // must not add to it.
    Tally::attached = 0;
    Scene::requestReload();
    runFrames(2);
    // The changed template is copied once and gives one error, the changed row is copied twice and
    // gives two.
    EXPECT_THAT(takeErrors(),
                AllOf(SizeIs(change == "sets a field of a template" ? 1 : 2), Each(HasSubstr(each.logged))))
        << "one for each copy taken that differed";
    // In the first case this is the 5 set during the reload, which a copy made ahead would not
    // have.
    EXPECT_EQ(copiedPart->_turns, part->_turns);
    for (const Handle<SceneObject> row : rows) {
      // Of the three places where X or Y can be, exactly one matches the change of each case, and
      // that tells a fresh copy from one made ahead.
      EXPECT_EQ(static_cast<bool>(row->findChild("A/X")), change == "sets a field of a template");
      EXPECT_EQ(static_cast<bool>(row->findChild("A/Y")), change == "moves a child to another parent");
      EXPECT_EQ(static_cast<bool>(row->findChild("C/X")), change == "renames a child");
    }
    EXPECT_EQ(Tally::attached, 4) << "the scene's row, the part and two rows";
    // The two templates hold one each, and the scene holds the four just attached. Any more would
    // be left over from a copy thrown away.
    EXPECT_EQ(Tally::alive, 2 + 4) << "on the two templates and in the scene";
  }
}

TEST_F(ContentTest, ATemplateCopiedInPlayIsCopiedAheadOnceForTheNextLoad) {
  const auto original = define<Jumper>("Jumper: {_links: [Arm], _jump: {_link: Arm}}\nchildren: {Arm: {}}");
  Handle<Jumper> live;
  bool again = false;
  Scene::load([&] {
    // The first load copies nothing, so what is made ahead can only come from the copies made in
    // play after it.
    if (again) live = instantiate(original);
  });
  // Three copies of one template in play still lead to a single one made ahead.
  for (int i = 0; i < 3; ++i) instantiate(original);
  preparation().begin();
  runFrames(2);
  EXPECT_EQ(preparation().waitingCount(), 1);

  again = true;
  Scene::requestReload();
  runFrames(1);
  EXPECT_EQ(preparation().waitingCount(), 0);
  ASSERT_TRUE(live && live->isActiveAndEnabled());
  EXPECT_EQ(live->_links.at(0)._to, live->sceneObject()->findChild("Arm"));
}

TEST_F(ContentTest, OverridesAndParametersGoOnTopOfAUsedTemplate) {
  // `turns` has to be given by the user, `again` takes the value of `turns` unless it is given,
  // and `friend` may stay unset, which leaves _other empty.
  Content::define("Base", R"(
params: {turns: required, again: $turns, friend: none}
Gadget: {_turns: $turns, _other: $friend, _links: [Label], _maybeLink: {_to: Label, _weight: 5}}
children: {Label: {Gadget: {_turns: $again}}, Icon: {}}
)");
  // One takes Base as it is, and Two changes it in several ways: a parameter that refers to One,
  // an override within a record, a child removed and a child added. The root holds two Gadgets,
  // and ".:@spare" picks the one labelled `spare` on the same object.
  const auto root = spawn(R"(
Gadget: {_paint: {_color: [0, 1, 0]}, _other: ".:@spare"}
Gadget@spare: {enabled: false}
children:
  One: {use: Base, with: {turns: 1}}
  Two:
    use: Base
    with: {turns: 2, friend: One}
    Gadget: {_maybeLink: {_to: Extra}}
    children: {Icon: remove, Extra: {}}
)");
  const auto one = root->findChild("One")->component<Gadget>();
  const auto two = root->findChild("Two")->component<Gadget>();
  // Both uses share the text `Label` in Base, and each must find the child in its own copy.
  EXPECT_EQ(one->_links.at(0)._to, root->findChild("One/Label"));
  EXPECT_EQ(two->_links.at(0)._to, root->findChild("Two/Label"));
  // `again` was not given, so it follows the 2 given for `turns`.
  EXPECT_EQ(two->_links.at(0)._to->component<Gadget>()->_turns, 2);
  // `One` is a name in the tree that uses Base, which itself knows no such object.
  EXPECT_EQ(two->_other, one);
  // The override names only _to, so the weight of 5 from Base remains beside the new target.
  EXPECT_EQ(two->_maybeLink.value_or(Link{})._weight, 5);
  EXPECT_EQ(two->_maybeLink.value_or(Link{})._to->name(), "Extra");
  EXPECT_FALSE(root->findChild("Two/Icon"));
  EXPECT_EQ(root->component<Gadget>()->_paint->_color.g, 1);
  EXPECT_FALSE(root->component<Gadget>()->_other->enabled());
}

TEST_F(ContentTest, EachMistakeIsNamedWithItsLine) {
  // The cases below use it for a parameter left out, one too many, and a name that is nearly
  // right.
  Content::define("Needy", "params: {size: required}");
  // Each pair is a text and the start of its message: the line, in some cases the column, then the
  // words. YAML takes an unquoted # after a space as a comment, so a bare colour would vanish;
  // that is told apart from a real comment, which gives "found nothing". The parameters that refer
  // to themselves or double at each use would unfold without end or limit, and the 5000 brackets
  // nest too deeply to be followed.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Gadget:\n  _turn: 1", "2: unknown key \"_turn\""},
      {"Gadget:\n  _turns: 1\n  _turns: 2", "3: duplicate key"},
      {"\nGizmo: {}", "2: unknown kind \"Gizmo\""},
      {"Gadget:\n  _turns: 1.5", "2: expected a whole number"},
      {"Gadget:\n  _mood: Sad", "2: expected one of Calm, Wild"},
      {"asset: Paint\n_color: #ff0000\n", "2: a colour needs quotes"},
      {"Gadget: {_paint: {_color: #ff0000}}\n\nscale: 2", "1: a colour needs quotes"},
      {"asset: Paint\n_color: # was: #ff0000\n", "2: expected text, found nothing"},
      {"use: Parts/Needy.yaml", "1: there is no definition called \"Parts/Needy.yaml\"; did you mean Needy?"},
      {"position: [1, nan, 2]", "1: expected a number"},
      {"Gadget:\n  _other: Nobody", "2: there is no object or template"},
      {"Gadget:\n  _paint: ../../etc/passwd", "2: there is no asset"},
      {"Gadget: {_other: A}\nchildren: {A: {}}", "1: \"A\" has no such Gadget"},
      {"Gadget: {_links: [X]}\nchildren: {A: {children: {X: {}}}, B: {children: {X: {}}}}", "1: \"X\" could be"},
      {"Gadget:\n  _links:\n    - .\n    - {_weight: 2}", "4: _to must be set"},
      {"Gadget:\n  _links:\n    - _to: .\n      _weight: 0", "4:16: _weight: must not be 0 (allowed: anything but 0)"},
      {"Gadget:\n  _links:\n    - {_to: ., _weight: 100}", "3: too heavy"},
      {"Gadget:\n  _events: [{target: ., action: fly}]", "2: \".\" has no action \"fly\""},
      {"Gadget:\n  _speed: -1", "2:11: _speed: -1 is negative (allowed: 0 to 10)"},
      {"Gadget:\n\n  _speed: 1e38", "3:11: _speed: 1e+38 is too large (allowed: 0 to 10)"},
      {"\nuse: \"a\\0b\"", "2: a text must not hold a NUL"},
      {"children:\n  A: {use: Broken}", "2: \"Broken\" uses itself"},
      {"children:\n  A: {use: Needy}", "2: the parameter \"size\" must be given"},
      {"use: Needy\nwith: {size: 1, colour: 2}", "2: \"Needy\" has no parameter \"colour\""},
      {"\nFuse: long", "2: stoi"},
      {"asset: Paint\n\nname: Du\xff\xfene\n", "3: this line is not UTF-8 text"},
      {"\nFuse: 0", "2: it went off"},
      {"params: {a: {children: {x: $a, y: $a}}}\nchildren: {z: $a}", "1: this unfolds into too many"},
      {"params: {a: {_undercoat: $a}}\nGadget: {_paint: $a}", "1: this unfolds into too many"},
      {"scale: $size", "1: unknown parameter"},
      {"a: [1, 2\nb: 3", "2: "},
      {std::string(5000, '['), "1: "},
      {"", "1: expected a map"},
  };
  for (const auto& [yaml, expected] : cases)
    EXPECT_THAT(mistakesIn(yaml), HasSubstr("Broken.yaml:" + expected)) << yaml;
}

TEST(ContentNode, AFileOfManyEntriesFindsEachOneWithoutASearch) {
  constexpr int count = 100'000;
  std::string yaml = "entries:\n";
  for (int i = 0; i < count; ++i) yaml += "  E" + std::to_string(i) + ": " + std::to_string(i) + "\n";
  // Takes the node by value, since the parsed document is a temporary that is gone after this
  // statement.
  const ContentNode entries = *ContentNode::parse(yaml, "Many.yaml").find("entries");

  const auto start = std::chrono::steady_clock::now();
  // Looking through the entries one by one would take about 50,000 comparisons for each of the
  // 100,000 names, 5 billion in all, far beyond the two seconds allowed below.
  for (int i = 0; i < count; ++i) ASSERT_EQ(entries.find("E" + std::to_string(i))->text, std::to_string(i));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  // All the keys begin with E, but a key has to match as a whole.
  EXPECT_EQ(entries.find("E"), nullptr);
}

TEST_F(ContentTest, TheCheckFindsEveryMistakeInAFolderAndFollowsNoLinkOutOfIt) {
  // The content lies in a folder within this one, so that there is a place outside the content for
  // the link to lead to. The file there and the huge one hold just {}, which is no mistake in
  // itself, so they are reported for the link and for the size.
  const TemporaryFolder folder;
  const std::filesystem::path content = folder.path() + "/Content";
  std::filesystem::create_directory(content);
  std::ofstream(folder.path() + "/Secret.yaml") << "{}";
  std::filesystem::create_symlink("../Secret.yaml", content / "Link.yaml");
  // Two mistakes in one file, both of which must be reported: the check goes on after the first.
  std::ofstream(content / "A.yaml") << "Gadget:\n  _turns: x\n  _mood: x";
  std::ofstream(content / "B.yaml") << "entries: {Fine: {}, Bad: {Gadget: {_links: [{}]}}}";
  // Sparse, so that it takes no room: read, it would take seconds.
  std::ofstream(content / "Huge.yaml") << "{}";
  // 17 << 20 bytes are 17 MB, one more than a content file may have.
  std::filesystem::resize_file(content / "Huge.yaml", 17 << 20);

  Content::open(content);
  EXPECT_THAT(Content::checkAll(),
              ElementsAre(HasSubstr("A.yaml:2:"), HasSubstr("A.yaml:3:"), HasSubstr("B.yaml:1:"),
                          HasSubstr("Huge.yaml:1: it has 17 MB, more than the 16 MB that a content file may have"),
                          HasSubstr("Link.yaml:1:")));
  // The mistake in Bad does not keep the entry beside it from being loaded.
  EXPECT_TRUE(Content::load<SceneObject>("B/Fine"));
  EXPECT_THROW(Content::load<SceneObject>("A"), ContentError);
}

// The kinds are listed by hand, so a new quantity is tested only once it has a line here.
TEST_F(QuantityEdgesTest, EachKindOfTheEngineTakesItsLeastAndItsMostAndNothingBeyond) {
  expectEdgesOf<quantities::Count>("Count");
  expectEdgesOf<quantities::Seconds>("Seconds");
  expectEdgesOf<quantities::SecondsEitherWay>("SecondsEitherWay");
  expectEdgesOf<quantities::Interval>("Interval");
  expectEdgesOf<quantities::TimeScale>("TimeScale");
}

}  // namespace
}  // namespace brisk
