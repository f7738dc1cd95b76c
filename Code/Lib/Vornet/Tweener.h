#pragma once

#include "Code/Lib/Vornet/Tween.h"
#include "Code/Lib/Vornet/TweenTimelineElement.h"

namespace brisk {

/// Writes a tween's values to a property of a target. `Tweeners` makes the usual ones.
/// A closure's own type as the `Mutator` saves a call and an allocation.
template <class A, class T, class Mutator = TweenMutator<A, T>>
class Tweener final : public TweenTimelineElement, public IApplyStateAt {
 public:
  Tweener(Tween<A> tween, T target, Mutator changeState)
      : _tween(std::move(tween)), _target(std::move(target)), _changeState(std::move(changeState)) {}

  static std::shared_ptr<Tweener> a(Tween<A> tween, T target, Mutator changeState) {
    return std::make_shared<Tweener>(std::move(tween), std::move(target), std::move(changeState));
  }

  const Tween<A>& tween() const { return _tween; }
  const T& target() const { return _target; }

  float duration() const override { return _tween.duration(); }
  IApplyStateAt* asApplyStateAt() override { return this; }

  void setRelativeTimePassed(const TweenMove& move) override {
    if (_tween.isRelative() && !move.applyEffectsForRelativeTweens) return;
    _changeState(_tween.eval(move.previousTimePassed, move.timePassed, move.playingForwards), _target,
                 _tween.isRelative());
  }

  /// A relative tween has no state of its own to show.
  void applyStateAt(float time) override {
    if (!_tween.isRelative()) _changeState(_tween.evalAt(time), _target, false);
  }

  std::string toString() const {
    return format("Tweener[{0}on {1}, {2}]", _tween.isRelative() ? "relative " : "", toText(_target),
                  _tween.toString());
  }

 private:
  Tween<A> _tween;
  T _target;
  Mutator _changeState;
};

template <class A, class T>
using TweenerPtr = std::shared_ptr<Tweener<A, T>>;

}  // namespace brisk
