/*
 * Checks tweened properties on a staged scene in three ways: entries written as data, mutators
 * paired with the extractors that read the same property, and factories called from code. Apart
 * from the material asset, changes are made inside changesBy and compared as the text it returns.
 * Expected texts depend on the staged values, so a case gets a new stage or puts the old value
 * back.
 */
#include "Code/Lib/Vornet/Tweeners.h"
#include "Code/Lib/Vornet/Version1/SerializedTweenerOps.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Tests/Code/Lib/PropertyTest.h"

namespace brisk {
namespace {

using TweenedPropertiesTest = PropertyTest;

TEST_F(TweenedPropertiesTest, EachAuthoredKindWritesOnlyItsOwn) {
  // Half of 800 degrees reads 400, not 40, so angles are not wrapped. RectSimpleAnchors moves both
  // anchors to one point, while RectAnchorsX takes the minimum to 0.4 and the maximum to 0.6,
  // hence 0.2 and 0.3 half-way. UpdateLayout changes nothing that is reported.
  const struct {
    std::string target, entry, halfway;
  } cases[] = {
      {"Thing", "LocalScale: [0, [2, 4, 6]]", "scale=1,2,3"},
      {"Thing", "LocalScaleX: [0, 18]", "scale=9,3,4"},
      {"Thing", "LocalScaleY: [0, 18]", "scale=2,9,4"},
      {"Thing", "LocalScaleZ: [0, 18]", "scale=2,3,9"},
      {"Thing", "LocalPosition: [0, [8, 10, 12]]", "position=4,5,6"},
      {"Thing", "LocalPositionX: [0, 18]", "position=9,2,3"},
      {"Thing", "LocalPositionY: [0, 18]", "position=1,9,3"},
      {"Thing", "LocalPositionZ: [0, 18]", "position=1,2,9"},
      {"Thing", "LocalRotationX: [0, 18]", "angles=9,0,0"},
      {"Thing", "LocalRotationY: [0, 18]", "angles=0,9,0"},
      {"Thing", "LocalRotation2D: [0, 800]", "angles=0,0,400"},
      {"Thing", "AudioSourceVolume: [0, 0.5]", "volume=0.25"},
      {"Decal", "WorldSpriteColor: [[0, 0, 0], [0, 1, 0]]", "decal=0,0.5,0,1"},
      {"Decal", "WorldSpriteSizeY: [0, 18]", "decalSize=2,9"},
      {"Label", "GraphicColor: [[0, 0, 0], [0, 1, 0]]", "label=0,0.5,0,1"},
      {"Panel", "ImageColor: [[0, 0, 0], [0, 1, 0]]", "image=0,0.5,0,1"},
      {"Panel", "ImageAlpha: [0, 0.5]", "image=0.5,0,0,0.25"},
      {"Panel", "ImageFillAmount: [0, 0.5]", "fill=0.25"},
      {"Panel", "GroupAlpha: [0, 0.5]", "alpha=0.25"},
      {"Panel", "AnchoredPosition: [0, [8, 10]]", "anchored=4,5"},
      {"Panel", "AnchoredPositionX: [0, 18]", "anchored=9,2"},
      {"Panel", "AnchoredPositionY: [0, 18]", "anchored=1,9"},
      {"Panel", "PivotY: [0, 0.5]", "pivot=0.5,0.25"},
      {"Panel", "RectOffsetMin: [0, 0]", "anchored=3,6 sizeDelta=6,12"},
      {"Panel", "RectOffsetMax: [0, 0]", "anchored=-2,-4 sizeDelta=4,8"},
      {"Panel", "RectSize: [0, [8, 10]]", "sizeDelta=4,5"},
      {"Panel", "RectSizeX: [0, 18]", "sizeDelta=9,20"},
      {"Panel", "RectSizeY: [0, 18]", "sizeDelta=10,9"},
      {"Panel", "RectSizeBetweenTargets: [Frame, Frame]", "sizeDelta=50,50"},
      {"Panel", "RectSimpleAnchors: [0, [0.4, 0.6]]", "anchorMin=0.2,0.3 anchorMax=0.2,0.3"},
      {"Panel", "RectSimpleAnchorsX: [0, 0.4]", "anchorMin=0.2,0 anchorMax=0.2,0.5"},
      {"Panel", "RectSimpleAnchorsY: [0, 0.4]", "anchorMin=0,0.2 anchorMax=0.5,0.2"},
      {"Panel", "RectAnchorsX: [0, [0.4, 0.6]]", "anchorMin=0.2,0 anchorMax=0.3,0.5"},
      {"Panel", "RectAnchorsY: [0, [0.4, 0.6]]", "anchorMin=0,0.2 anchorMax=0.5,0.3"},
      {"Panel", "UpdateLayout: 1", ""},
  };
  // The rect offsets move one edge each. The panel starts at x 1 with width 10 about its middle,
  // so it spans -4 to 6. RectOffsetMin at 0 leaves 0 to 6, which is position 3 and width 6;
  // RectOffsetMax at 0 leaves -4 to 0, which is position -2 and width 4.
  for (const auto& each : cases) {
    stage("VornetManagerV2: {_timeline: [{" + each.entry + ", _target: " + each.target + "}]}");
    EXPECT_EQ(changesBy([&] { the<VornetManagerV2>()->timeline()->applyStateAt(0.5f); }), each.halfway) << each.entry;
  }
}

TEST_F(TweenedPropertiesTest, AMaterialIsTweenedAsAnAsset) {
  // The target name Glow is found among the content, not in the scene, and the tween writes to
  // that asset itself: loading it again gives the changed colour.
  Content::define("Glow", "{asset: Material}");
  stage("VornetManagerV2: {_timeline: [{MaterialColor: [[0, 0, 0], [0, 1, 0]], _target: Glow}]}");
  the<VornetManagerV2>()->timeline()->applyStateAt(0.5f);
  EXPECT_EQ(Content::load<Material>("Glow")->color(), Color(0, 0.5f, 0));
}

TEST_F(TweenedPropertiesTest, EachMutatorAddsToWhatItsExtractorReads) {
  namespace Write = TweenMutatorsU;
  namespace Read = SerializedTweenerOps::Extract;
  // Reads a value, adds that same value to it and returns the reported change, which must
  // therefore show the double. The plain write afterwards puts the old value back, so the calls
  // below do not build on each other.
  const auto doubled = [this](auto write, auto read, auto target) {
    const auto before = read(target);
    std::string changes = changesBy([&] { write(before, target, true); });
    write(before, target, false);
    EXPECT_EQ(read(target), before) << changes;
    return changes;
  };
  stage();
  // Turned first, because doubling an angle of 0 would change nothing.
  thing()->setLocalEulerAngles({0, 0, 10});
  // The text gives the local position while the mutator adds the world one. The parent sits 10
  // along x, so x becomes 1 + 11 = 12.
  EXPECT_EQ(doubled(Write::position, Read::position, thing()), "position=12,4,6");
  EXPECT_EQ(doubled(Write::localPosition, Read::localPosition, thing()), "position=2,4,6");
  EXPECT_EQ(doubled(Write::localScale, Read::localScale, thing()), "scale=4,6,8");
  EXPECT_EQ(doubled(Write::localEulerAngles, Read::localEulerAngles, thing()), "angles=0,0,20");
  EXPECT_EQ(doubled(Write::anchoredPosition, Read::anchoredPosition, panel()), "anchored=2,4");
  EXPECT_EQ(doubled(Write::graphicColor, Read::graphicColor, the<Image>()), "image=1,0,0,1");
  EXPECT_EQ(doubled(Write::graphicColorAlpha, Read::graphicColorAlpha, the<Image>()), "image=0.5,0,0,1");
  EXPECT_EQ(doubled(Write::imageFillAmount, Read::imageFillAmount, the<Image>()), "fill=1");
  EXPECT_EQ(doubled(Write::groupAlpha, Read::groupAlpha, the<UiGroup>()), "alpha=1");
  EXPECT_EQ(doubled(Write::shadowEffectColor, Read::shadowEffectColor, the<UiShadow>()), "shadow=1,0,0,2");
  EXPECT_EQ(doubled(Write::textColor, Read::textColor, the<TextLabel>()), "label=1,0,0,2");
  EXPECT_EQ(doubled(Write::lightColor, Read::lightColor, the<Light>()), "light=1,0,0,2");
  EXPECT_EQ(doubled(Write::lightIntensity, Read::lightIntensity, the<Light>()), "intensity=4");
  EXPECT_EQ(doubled(Write::rendererTint, Read::rendererTint, the<MeshRenderer>()), "material=1,0,0,2");
  EXPECT_EQ(doubled(Write::worldSpriteColor, Read::worldSpriteColor, the<WorldSprite>()), "decal=1,0,0,2");

  // Fog belongs to no object, so nothing is passed as the target. Known values are written first,
  // and the two lambdas below read them back in the shape that doubled expects of an extractor.
  Write::globalFogColor({0.5f, 0, 0}, nothing, false);
  Write::globalFogDensity(0.25f, nothing, false);
  const auto fogColor = [](Nothing) { return Fog::color(); };
  const auto fogDensity = [](Nothing) { return Fog::density(); };
  EXPECT_EQ(doubled(Write::globalFogColor, fogColor, nothing), "fog=1,0,0,2");
  EXPECT_EQ(doubled(Write::globalFogDensity, fogDensity, nothing), "density=0.5");
}

TEST_F(TweenedPropertiesTest, EachFactoryRunsBetweenItsEnds) {
  using namespace Tweeners;
  const Ease ease = Eases::linear;
  const Vector3 to{5, 8, 11};
  const Color green{0, 1, 0};
  // Kept as functions so that each tweener is made after its own stage, when the objects it is
  // bound to exist. Targets written as to * 4 make a quarter of the way from zero equal to.
  const std::pair<std::function<TweenElementPtr()>, std::string> afterAQuarter[] = {
      {[&] { return tweenPosition(thing(), {}, to * 4, ease, 4); }, "position=-5,8,11"},
      {[&] {
         // No start is given, so it runs from the current world position 11, 2, 3; a quarter on,
         // 12, 3, 4 is 2, 3, 4 locally.
         return tweenPosition(thing(), {15, 6, 7}, ease, 4);
       },
       "position=2,3,4"},
      {[&] { return tweenPositionRelative(thing(), to * 4, ease, 4); }, "position=6,10,14"},
      {[&] { return tweenLocalPosition(thing(), {}, to * 4, ease, 4); }, "position=5,8,11"},
      {[&] { return tweenLocalPositionFrom(thing(), {}, ease, 4); }, "position=0.25,0.5,0.75"},
      {[&] { return tweenScale(thing(), {}, to * 4, ease, 4); }, "scale=5,8,11"},
      {[&] { return tweenScaleFrom(thing(), {}, ease, 4); }, "scale=0.5,0.75,1"},
      {[&] {
         // The vector is where the scale ends, not what is added: a quarter of the way from 2 to 6
         // is 3.
         return tweenScaleRelative(thing(), {6, 7, 8}, ease, 4);
       },
       "scale=3,4,5"},
      {[&] { return tweenScaleMultiply(thing(), 5, ease, 4); }, "scale=4,6,8"},
      {[&] { return tweenLocalRotation(thing(), {}, to * 4, ease, 4); }, "angles=5,8,11"},
      {[&] {
         return tweenAnchoredPosition(panel(), {}, {20, 24}, ease, 4);
       },
       "anchored=5,6"},
      {[&] {
         return tweenAnchoredPosition(panel(), {5, 6}, ease, 4);
       },
       "anchored=2,3"},
      {[&] {
         // Here the vector is added: 1 + 8 / 4 = 3 and 2 + 12 / 4 = 5.
         return tweenAnchoredPositionRelative(panel(), {8, 12}, ease, 4);
       },
       "anchored=3,5"},
      {[&] {
         // Starts at the end of the given tweener, 5, 6, though that one is never run, and adds 2,
         // 3.
         return tweenAnchoredPositionRelative(tweenAnchoredPosition(panel(), {5, 6}, ease, 1), {8, 12}, ease, 4);
       },
       "anchored=7,9"},
      {[&] { return tweenColor(the<TextLabel>(), Color::black(), green, ease, 4); }, "label=0,0.25,0,1"},
      {[&] { return tweenColor(the<UiShadow>(), Color::black(), green, ease, 4); }, "shadow=0,0.25,0,1"},
      {[&] { return tweenColor(the<WorldSprite>(), Color::black(), green, ease, 4); }, "decal=0,0.25,0,1"},
      {[&] { return tweenColorAlpha(the<Image>(), 0, 1, ease, 4); }, "image=0.5,0,0,0.25"},
      {[&] { return tweenFillAmount(the<Image>(), 0, 1, ease, 4); }, "fill=0.25"},
  };
  for (const auto& [make, expected] : afterAQuarter) {
    stage();
    // Made outside changesBy, so the recorded change comes from setting the time alone, 1 second
    // of 4.
    const TweenElementPtr tweener = make();
    EXPECT_EQ(changesBy([&] { tweener->setRelativeTimePassed({.timePassed = 1}); }), expected);
  }
}

}  // namespace
}  // namespace brisk
