#pragma once

#include <vector>

#include "Engine/Assets/AnyKind.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class SceneObject;

/// Drives properties of a scene from one number, such as a health fraction, along keyframes.
class FloatRangeEffects {
 public:
  class IEffect {
   public:
    template <class Target, class Value>
    class EffectBase;
    /// Of the kinds, only this one is a type that code can ask for: `dynamic_cast<LocalPositionY*>(&effect)`.
    class LocalPositionY;

    virtual ~IEffect() = default;
    virtual void applyMain(float value) const = 0;
    /// The numbers of the first and the last keyframe.
    virtual float minValue() const = 0;
    virtual float maxValue() const = 0;
  };

  void apply(float value);

  template <class Action>
  void visitAll(Action&& action) {
    for (const AnyKind<IEffect>& effect : _effects) action(*effect);
  }

  /// The range that the effects cover; 0 without any.
  float minValue() const;
  float maxValue() const;
  /// The number that was applied last; -1 before the first.
  float editorTest() const { return _lastValue; }
  void setEditorTest(float value) { apply(value); }

 private:
  /// In content: the list of effects.
  void loadShorthand(const ContentValue& content);

  std::vector<AnyKind<IEffect>> _effects;
  AUTHORED_FIELDS(_effects);

  float _lastValue = -1;
};

/// Keyframes for one property: straight lines between them, and the nearest one's value outside.
template <class Target, class Value>
class FloatRangeEffects::IEffect::EffectBase : public IEffect {
 public:
  using Setter = void (*)(Target&, Value);

  explicit EffectBase(Setter set) : _set(set) {}

  void applyMain(float value) const override;
  float minValue() const override { return _firstValue; }
  float maxValue() const override { return _points.empty() ? _firstValue : _points.back()._value; }

  float firstValue() const { return _firstValue; }
  void setFirstValue(float value) { _firstValue = value; }
  Value firstSerializedValue() const { return _firstSerializedValue; }
  void setFirstSerializedValue(Value value) { _firstSerializedValue = value; }

 private:
  struct Points {
    float _value = 0;
    Value _serializedValue{};
    AUTHORED_FIELDS(_value, _serializedValue);
  };

  Value valueAt(float value) const;
  /// `keys: {number: value, ...}` gives all keyframes at once, in any order.
  bool loadExtraKey(const ContentValue& key, const ContentValue& content);
  void check(ContentCheck& check) const;

  Setter _set;
  float _firstValue = 0;
  Value _firstSerializedValue{};
  std::vector<Points> _points;
  Handle<Target> _target;
  AUTHORED_FIELDS(_firstValue, _firstSerializedValue, _points, _target);
};

extern template class FloatRangeEffects::IEffect::EffectBase<SceneObject, float>;

class FloatRangeEffects::IEffect::LocalPositionY final : public EffectBase<SceneObject, float> {
 public:
  using EffectBase::EffectBase;
};

}  // namespace brisk
