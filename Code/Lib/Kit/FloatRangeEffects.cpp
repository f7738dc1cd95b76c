/*
 * Turns one number into property values by interpolating between keyframes, and registers the
 * kinds of effect that content can name. apply() passes the number to each effect, which works out
 * its value and gives it to its target through a plain setter function. The first keyframe is kept
 * apart from the others, and the lookup relies on their numbers rising; loading by `keys` sorts
 * them, and check() reports those that do not rise.
 */
#include "Code/Lib/Kit/FloatRangeEffects.h"

#include <algorithm>

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/WorldBar.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"

namespace brisk {

using IEffect = FloatRangeEffects::IEffect;

template <class Target, class Value>
void IEffect::EffectBase<Target, Value>::applyMain(float value) const {
  _set(*_target, valueAt(value));
}

template <class Target, class Value>
Value IEffect::EffectBase<Target, Value>::valueAt(float value) const {
  // `below` is the last keyframe at or under the number. With keyframes 0 to 10 and 1 to 20, the
  // number 0.25 gives 12.5.
  Points below{_firstValue, _firstSerializedValue};
  if (value < below._value) return below._serializedValue;
  for (const Points& point : _points) {
    // The strict comparison keeps the two keyframes' numbers apart, so the interpolation never
    // divides by a zero range. A number equal to a keyframe's moves on and starts from that
    // keyframe.
    if (point._value > value) {
      using math::lerp;
      return lerp(below._serializedValue, point._serializedValue, math::inverseLerp(below._value, point._value, value));
    }
    below = point;
  }
  return below._serializedValue;
}

template <class Target, class Value>
bool IEffect::EffectBase<Target, Value>::loadExtraKey(const ContentValue& key, const ContentValue& content) {
  if (key.text() != "keys") return false;
  _points.clear();
  for (const ContentEntry& entry : content.entries())
    _points.push_back({entry.key.as<float>(), entry.value.as<Value>()});
  if (_points.empty()) content.fail("keys needs at least one keyframe");

  // Sorting lets content list keyframes in any order; equal numbers keep their order and are left
  // for check() to report.
  std::stable_sort(_points.begin(), _points.end(),
                   [](const Points& a, const Points& b) { return a._value < b._value; });
  _firstValue = _points.front()._value;
  _firstSerializedValue = _points.front()._serializedValue;
  // The lowest keyframe now lives in the two first fields, so it must leave the list or it would
  // count twice.
  _points.erase(_points.begin());
  return true;
}

template <class Target, class Value>
void IEffect::EffectBase<Target, Value>::check(ContentCheck& check) const {
  float previous = _firstValue;
  for (const Points& point : _points) {
    // The exchange compares with the previous number and stores the current one in a single step.
    // Numbers 0, 1, 1 fail at the last.
    check.require(point._value > std::exchange(previous, point._value), "the keyframes' numbers must rise");
  }
}

// The header declares this instance extern, so other sources that use it or LocalPositionY link to
// the one made here.
template class IEffect::EffectBase<SceneObject, float>;

namespace {

// Effect defaults to the plain template; a kind that code must recognise by type passes its own
// class instead.
template <class Target, class Value, class Effect = IEffect::EffectBase<Target, Value>>
const Kind* effectKind(std::string_view name, typename Effect::Setter set) {
  return &registerKind<IEffect, Effect>(name, set);
}

// Building this array registers the kinds during static initialisation; nothing reads it
// afterwards. The setters for Y alone start from the object's current vector, so the other axes
// keep their values.
[[maybe_unused]] const std::array effectKinds{
    effectKind<SceneObject, Vector3>("LocalScale", [](SceneObject& on, Vector3 to) { on.setLocalScale(to); }),
    effectKind<SceneObject, Vector3>("LocalPosition", [](SceneObject& on, Vector3 to) { on.setLocalPosition(to); }),
    effectKind<SceneObject, float>("LocalScaleY",
                                   [](SceneObject& on, float y) { on.setLocalScale(Exts::withY(on.localScale(), y)); }),
    effectKind<SceneObject, float, IEffect::LocalPositionY>(
        "LocalPositionY", [](SceneObject& on, float y) { on.setLocalPosition(Exts::withY(on.localPosition(), y)); }),
    effectKind<WorldGraphic, Color>("WorldSpriteColor", [](WorldGraphic& on, Color to) { on.setColor(to); }),
    effectKind<WorldBar, float>("WorldBarFill", [](WorldBar& on, float to) { on.setFillAmount(to); }),
    effectKind<Graphic, Color>("GraphicColor", [](Graphic& on, Color to) { on.setColor(to); }),
};

}  // namespace

void FloatRangeEffects::apply(float value) {
  for (const AnyKind<IEffect>& effect : _effects) effect->applyMain(value);
  _lastValue = value;
}

float FloatRangeEffects::minValue() const {
  // Starting from infinity lets the first effect set the minimum; starting from 0 would hide a
  // range such as 2 to 5.
  float least = _effects.empty() ? 0 : math::infinity;
  for (const AnyKind<IEffect>& effect : _effects) least = std::min(least, effect->minValue());
  return least;
}

float FloatRangeEffects::maxValue() const {
  float most = _effects.empty() ? 0 : -math::infinity;
  for (const AnyKind<IEffect>& effect : _effects) most = std::max(most, effect->maxValue());
  return most;
}

void FloatRangeEffects::loadShorthand(const ContentValue& content) { content.loadInto(_effects); }

}  // namespace brisk
