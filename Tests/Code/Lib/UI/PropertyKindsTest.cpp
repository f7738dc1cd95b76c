/*
 * Checks, kind by kind, that a toggle element or style entry changes its own property and nothing
 * else. Each case stages a small scene, performs one step inside changesBy and compares the text
 * of everything that changed, so a stray write fails the test as surely as a missing one. Toggle
 * elements are driven halfway and then to the end, tween actions are judged by the state of the
 * manager they act on, and style entries are applied straight from a table.
 */
#include "Code/Lib/UI/Styles/StyleApplier.h"
#include "Code/Lib/UI/Styles/StyleTables.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Tests/Code/Lib/PropertyTest.h"

namespace brisk {
namespace {

struct Switch : Component {
  StateToggleBool toggle;
  AUTHORED_FIELDS(toggle);
};
REGISTER_KIND(Component, Switch);

using PropertyKindsTest = PropertyTest;

TEST_F(PropertyKindsTest, EachToggleElementTakesOnlyItsOwnFromWhereItWas) {
  // The second text lists only what differs from halfway, so it is empty for a text or sprite that
  // has already switched by then. Objects, components and renderers being switched off are the
  // reverse: nothing at 0.5, the change at the end. RectSizeX turns a value of 100 into a
  // sizeDelta of 50, while RectSize writes 100 into sizeDelta itself.
  const struct {
    std::string element, halfway, thenAtTheEnd;
  } cases[] = {
      {"LocalScale: {_target: Thing, default: 0}", "scale=1,1.5,2", "scale=0,0,0"},
      {"GraphicColor: {_target: Label, default: [0.5, 1, 0]}", "label=0.5,0.5,0,1", "label=0.5,1,0,1"},
      {"GroupAlpha: {_target: Panel, default: 1}", "alpha=0.75", "alpha=1"},
      {"AnchoredPositionY: {_target: Panel, default: 8}", "anchored=1,5", "anchored=1,8"},
      {"RectSizeX: {_target: Panel, default: 100}", "sizeDelta=30,20", "sizeDelta=50,20"},
      {"RectSizeY: {_target: Panel, default: 100}", "sizeDelta=10,35", "sizeDelta=10,50"},
      {"RectSize: {_target: Panel, default: 100}", "sizeDelta=55,60", "sizeDelta=100,100"},
      {"RectAnchorsX: {_target: Panel, default: [0.5, 1]}", "anchorMin=0.25,0 anchorMax=0.75,0.5",
       "anchorMin=0.5,0 anchorMax=1,0.5"},
      {"RectAnchorsY: {_target: Panel, default: [0.5, 1]}", "anchorMin=0,0.25 anchorMax=0.5,0.75",
       "anchorMin=0,0.5 anchorMax=0.5,1"},
      {"RectAnchorsY2: {Yes: Panel, No: Label, _enabled: [0.5, 1]}", "anchorMin=0,0.25",
       "anchorMin=0,0.5 anchorMax=0.5,1"},
      {"TextContent: {_target: Label, default: Hi}", "text=Hi", ""},
      {"ImageSprite: {_target: Panel, default: Common/Sprites/Gem}", "imageSprite=Gem", ""},
      {"WorldSpriteSprite: {_target: Decal, default: Common/Sprites/Gem}", "decalSprite=Gem", ""},
      {"ChangeMaterialForImage: {_target: Panel, default: {_color: [0, 1, 0]}}", "imageMaterial=0,1,0,1", ""},
      {"ToggleSceneObject: {_target: Thing, on: No}", "", "active=false"},
      {"ToggleComponent: {_target: Label:TextLabel, on: No}", "", "labelEnabled=false"},
      {"ToggleRenderer: {_target: Thing, on: No}", "", "rendered=false"},
  };
  for (const auto& each : cases) {
    stage("Switch: {toggle: [{" + each.element + "}]}");
    StateToggleBool& toggle = the<Switch>()->toggle;
    // Records the present look as the start of the blend. A panel alpha of 0.5 on its way to 1 is
    // therefore 0.75 at the halfway call.
    toggle.RegisterTransitionStart();
    // The state is passed as a number here: 1 is the Yes state, the same one that SetInstant(true)
    // shows below.
    EXPECT_EQ(changesBy([&] { toggle.UpdateNested(0.5f, 1); }), each.halfway) << each.element;
    EXPECT_EQ(changesBy([&] { toggle.SetInstant(true); }), each.thenAtTheEnd) << each.element;
  }
}

TEST_F(PropertyKindsTest, AToggleHasItsOwnMeaningsForTweenActions) {
  const struct {
    std::string action;
    bool wasPlaying, isPlaying, forwards;
    float time;
  } fromHalfwayBackwards[] = {
      {"PlayForwards", false, true, true, 0},
      {"ResumeForwards", false, true, false, 0.5f},
      {"Reverse", true, true, true, 0.5f},
      {"Reverse", false, false, false, 0.5f},
      {"Rewind", true, true, false, 1},
      {"ApplyZeroState", true, false, false, 0},
      {"ApplyMaxDurationState", true, false, false, 1},
      {"StopAndRewind", true, false, false, 0},
  };
  for (const auto& each : fromHalfwayBackwards) {
    // Three expectations share each row, and the trace tells which action failed.
    SCOPED_TRACE(each.action);
    stage("VornetManagerV2: {_timeline: [LocalScale: [0, 1]]}\n" +
          ("Switch: {toggle: [RunTweenAction: {_target: ., default: " + each.action + "}]}"));
    TweenManager& manager = the<VornetManagerV2>()->manager().play(0.5f).reverse();
    // reverse() leaves the manager playing, so the rows that need a stopped one stop it here,
    // still at 0.5.
    if (!each.wasPlaying) manager.stop();
    the<Switch>()->toggle.SetInstant(true);
    EXPECT_EQ(manager.isPlaying(), each.isPlaying);
    EXPECT_EQ(manager.forwards(), each.forwards);
    EXPECT_EQ(manager.timeline().timePassed(), each.time);
  }
}

TEST_F(PropertyKindsTest, EachStyleEntryReadsItsOwnTable) {
  // The id is the same in every table, so only the value tells which table was read. Yellow can
  // come only from the font asset's own material and blue only from _materials, which separates
  // TextFontAsset from TextFontMaterial.
  const auto tables = define<StyleTables>(R"(
asset: StyleTables
_colors: {it: [0, 1, 0]}
_sprites: {it: Common/Sprites/Gem}
_materials: {it: {_color: [0, 0, 1]}}
_fontAsset: {it: {_fontAsset: {_font: ""}, _material: {_color: [1, 1, 0]}}}
)");
  const struct {
    std::string kind, target, changes;
  } cases[] = {{"ImageSprite", "Panel", "imageSprite=Gem"},       {"GraphicColor", "Label", "label=0,1,0,1"},
               {"WorldSpriteSprite", "Decal", "decalSprite=Gem"}, {"WorldSpriteColor", "Decal", "decal=0,1,0,1"},
               {"TextFontAsset", "Label", "outline=1,1,0,1"},     {"TextFontMaterial", "Label", "outline=0,0,1,1"}};
  for (const auto& each : cases) {
    stage("StyleApplier: {_entries: [" + each.kind + ": {_id: it, _target: " + each.target + "}]}");
    // The tables are handed to the entry directly, so no shared StyleSupplier instance has to be
    // set.
    EXPECT_EQ(changesBy([&] { the<StyleApplier>()->entries().front()->apply(*tables); }), each.changes) << each.kind;
  }
}

}  // namespace
}  // namespace brisk
