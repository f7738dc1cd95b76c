/*
 * Builds a scene with one object or component for each property under test and describes as text
 * what an action did to it. A test calls `stage` first, because the accessors go through the root
 * stored there, and then hands its action to `changesBy`. That takes a snapshot of the properties
 * on either side of the action and lists the entries that differ. Snapshots have a fixed length
 * and order, so they can be compared index by index.
 */
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Render/Fog.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Sprites/WorldSprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Engine/UI/UiShadow.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {

/// For tables of kinds that each write one property: a stage with every such property, which tells all that changed.
class PropertyTest : public EngineTest {
 protected:
  PropertyTest() { Content::open("Content"); }

  /// The root, with `components`, stands off the origin, so that a world position differs from a local one.
  void stage(const std::string& components = {}) {
    // The literal begins with a line break, so `components` needs none at its end.
    _root = spawn(components + R"(
position: [10, 0, 0]
children:
  Thing:
    position: [1, 2, 3]
    scale: [2, 3, 4]
    Light: {_color: [0.5, 0, 0], _intensity: 2}
    SoundSource: {}
    MeshRenderer: {_materials: [{_color: [0.5, 0, 0]}]}
  Decal: {WorldSprite: {_color: [0.5, 0, 0], _size: [2, 3]}}
  Frame:
    UiRect: {_size: 100}
    children:
      Panel:
        UiRect: {_anchor: [0, 0, 0.5, 0.5], _pivot: 0.5, _position: [1, 2], _size: [10, 20]}
        Image: {_color: [0.5, 0, 0, 0.5], _fillAmount: 0.5}
        UiGroup: {_alpha: 0.5}
        UiShadow: {_effectColor: [0.5, 0, 0]}
  Label: {UiRect: {}, TextLabel: {_color: [0.5, 0, 0]}}
)");
  }

  Handle<SceneObject> root() const { return _root; }
  Handle<SceneObject> thing() const { return _root->findChild("Thing"); }

  template <class T>
  Handle<T> the() const {
    // Inactive objects are searched too. Otherwise an action that switches Thing off would leave
    // the second snapshot without its light, sound source and renderer.
    return _root->componentInChildren<T>(Inactive::Include);
  }

  // Frame, Panel and Label each have a UiRect, so the search goes by the Image, which the stage
  // gives to Panel alone.
  Handle<UiRect> panel() const { return the<Image>()->owner().component<UiRect>(); }

  /// Such as "scale=2,5,4 alpha=1".
  std::string changesBy(const std::function<void()>& action) const {
    // Has to be taken before the action, as text, because the handles would show the new state
    // afterwards.
    const Properties before = properties();
    action();
    const Properties after = properties();
    std::string changes;
    for (std::size_t i = 0; i < after.size(); ++i) {
      // A change is printed with its whole new value, even if one component moved: a scale going
      // from 2,3,4 to 2,5,4 gives "scale=2,5,4". Entries follow the order of `properties`, not the
      // order in which the action made them. No change gives an empty text.
      if (after[i] != before[i]) changes += (changes.empty() ? "" : " ") + after[i].first + "=" + after[i].second;
    }
    return changes;
  }

 private:
  using Properties = std::vector<std::pair<std::string, std::string>>;

  static std::string text(std::initializer_list<float> numbers) {
    std::string joined;
    for (const float number : numbers) {
      // Rounding to thousandths hides float noise, so 0.50004 prints as 0.5. Adding zero turns a
      // negative zero into a plain one: -0.0001 rounds to -0 and would otherwise print as "-0".
      joined += fmt::format("{}{:g}", joined.empty() ? "" : ",", std::round(number * 1000) / 1000 + 0.f);
    }
    return joined;
  }
  static std::string text(Vector2 value) { return text({value.x, value.y}); }
  static std::string text(Vector3 value) { return text({value.x, value.y, value.z}); }
  static std::string text(Color value) { return text({value.r, value.g, value.b, value.a}); }
  // An unset sprite reads as an empty name, so clearing one shows up as a change with nothing
  // after the equals sign.
  static std::string nameOf(Handle<Sprite> sprite) { return sprite ? sprite->name() : ""; }

  Properties properties() const {
    const auto image = the<Image>();
    const auto label = the<TextLabel>();
    const auto decal = the<WorldSprite>();
    // Transforms are read in local terms. Writing the world position 1,2,3 to Thing would
    // therefore show as "position=-9,2,3", because the root stands at 10. The image's material is
    // checked for null, as the stage sets none, and fog is read through static calls, not from the
    // stage.
    return {{"position", text(thing()->localPosition())},
            {"scale", text(thing()->localScale())},
            {"angles", text(thing()->localEulerAngles())},
            {"active", fmt::format("{}", thing()->active())},
            {"light", text(the<Light>()->color())},
            {"intensity", text({the<Light>()->intensity()})},
            {"volume", text({the<SoundSource>()->volume()})},
            {"rendered", fmt::format("{}", the<MeshRenderer>()->enabled())},
            {"material", text(the<MeshRenderer>()->sharedMaterial()->color())},
            {"decal", text(decal->color())},
            {"decalSize", text(decal->size())},
            {"decalSprite", nameOf(decal->sprite())},
            {"anchorMin", text(panel()->anchorMin())},
            {"anchorMax", text(panel()->anchorMax())},
            {"pivot", text(panel()->pivot())},
            {"anchored", text(panel()->anchoredPosition())},
            {"sizeDelta", text(panel()->sizeDelta())},
            {"image", text(image->color())},
            {"imageSprite", nameOf(image->sprite())},
            {"imageMaterial", image->material() ? text(image->material()->color()) : ""},
            {"fill", text({image->fillAmount()})},
            {"alpha", text({the<UiGroup>()->alpha()})},
            {"shadow", text(the<UiShadow>()->effectColor())},
            {"label", text(label->color())},
            {"labelEnabled", fmt::format("{}", label->enabled())},
            {"text", std::string(label->text())},
            {"outline", text(label->style().outlineColor)},
            {"fog", text(Fog::color())},
            {"density", text({Fog::density()})}};
  }

  // Set by `stage`. The accessors dereference it without a check, so none of them may be called
  // earlier.
  Handle<SceneObject> _root;
};

}  // namespace brisk
