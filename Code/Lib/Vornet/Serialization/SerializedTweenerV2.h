/*
 * Tweens one property of a target object through a pair of function pointers, so that one template
 * serves many kinds of tweener. A time becomes a share of the duration, the ease bends that share,
 * lerp() blends the two ends by it and set() writes the result to the target. The ends are values
 * or handles to objects, which valueOf() tells apart at compile time. A target must be in place
 * before a state is applied.
 */
#pragma once

#include "Code/Lib/Functional/Measures/Percentage.h"
#include "Code/Lib/Vornet/Serialization/LoadKind.h"
#include "Code/Lib/Vornet/Serialization/SerializedEaseV2.h"
#include "Code/Lib/Vornet/Serialization/SerializedTweenerV2Base.h"
#include "Code/Lib/Vornet/Serialization/Vector4.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace brisk {

/// What tells one kind of `SerializedTweenerV2` from another.
template <class TObject, class TValue>
struct TweenedProperty {
  // Plain pointers carry no state, so a lambda that is used here must capture nothing.
  TValue (*get)(const TObject&);
  void (*set)(TObject&, TValue);
  Color editorColor;
};

/// Tweens one property from `_start` to `_end`. Where those are objects, the same property is read from them at every
/// step, so the tween follows them as they move.
template <class TObject, class TValue, class TValueSource = TValue>
class SerializedTweenerV2 final : public SerializedTweenerV2Base<TObject> {
 public:
  using Property = TweenedProperty<TObject, TValue>;

  explicit SerializedTweenerV2(Property property) : _property(property) {}

  // The share is not clamped, so an ease that overshoots to 1.1 carries a tween from 0 to 10 on to
  // 11.
  TValue lerp(float percentage) const {
    const TValue start = valueOf(_start);
    if constexpr (std::is_same_v<TValue, int>) {
      // Blends as float and converts once at the end: halfway from 0 to 5 is 2.5, and toInt()
      // decides which whole number that becomes.
      return math::toInt(math::lerpUnclamped(static_cast<float>(start), static_cast<float>(valueOf(_end)), percentage));
    } else if constexpr (std::is_same_v<TValue, Percentage>) {
      return start + change().value01() * percentage;
    } else {
      return start + change() * percentage;
    }
  }

  TValue change() const { return valueOf(_end) - valueOf(_start); }
  /// For tools: the property as it is now, or zero without a target.
  TValue current() const { return this->hasTarget() ? _property.get(*this->_target) : TValue(); }
  Color editorColor() const override { return _property.editorColor; }

  /// Without a duration this is the end value.
  void applyStateAt(float time) override {
    set(this->_duration == 0 ? valueOf(_end) : lerp(_ease.ease()(time / this->_duration)));
  }

  void setRelativeTimePassed(const TweenMove& move) override {
    // applyStateAt() is told no direction, so a tween without length that is passed backwards has
    // to be put back to its start here.
    if (this->_duration == 0 && !move.playingForwards) {
      set(valueOf(_start));
    } else {
      applyStateAt(move.timePassed);
    }
  }

 private:
  void set(TValue value) const { _property.set(*this->_target, value); }

  TValue valueOf(const TValueSource& source) const {
    if constexpr (std::is_same_v<TValueSource, TValue>) {
      return source;
    } else {
      return _property.get(*source);
    }
  }

  void loadShorthand(const ContentValue& content) {
    loadInOrder(content, 2, "[start, end, seconds, ease], of which the last two may be left out", _start, _end,
                this->_duration, _ease);
  }

  TValueSource _start{};
  TValueSource _end{};
  SerializedEaseV2 _ease;
  AUTHORED_FIELDS_AFTER(SerializedTweenerV2Base<TObject>, _start, _end, _ease);

  // Comes from the constructor and is not an authored field: content chooses it by the name of the
  // kind.
  Property _property;
};

template <class T>
using SerializedTweenerFloat = SerializedTweenerV2<T, float>;
template <class T>
using SerializedTweenerInt = SerializedTweenerV2<T, int>;
template <class T>
using SerializedTweenerPercentage = SerializedTweenerV2<T, Percentage>;
template <class T>
using SerializedTweenerVector2 = SerializedTweenerV2<T, Vector2>;
template <class T>
using SerializedTweenerVector3 = SerializedTweenerV2<T, Vector3>;
template <class T>
using SerializedTweenerVector4 = SerializedTweenerV2<T, Vector4>;
template <class T>
using SerializedTweenerColor = SerializedTweenerV2<T, Color>;

}  // namespace brisk
