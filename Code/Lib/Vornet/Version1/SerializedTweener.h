#pragma once

#include "Code/Lib/Vornet/Tweener.h"
#include "Code/Lib/Vornet/Version1/SerializedEase.h"
#include "Code/Lib/Vornet/Version1/SerializedTweenTimelineElement.h"

namespace brisk {

enum class SerializedTweenerMode {
  Absolute,
  /// The change from start to end is added to the property as it plays.
  Relative,
  /// Start and end are added to the value that each target has when the timeline is built.
  RelativeFromCreation,
};

/// Tweens one property of several targets. Its ends are authored as `Source` and played as `Value`.
template <class Source, class Value, class Target>
class ConvertingSerializedTweener : public SerializedTweenTimelineElement {
 public:
  using Mode = SerializedTweenerMode;
  using Ops = typename Tween<Value>::Ops;
  using Add = TweenFunction<Value(Value, Value)>;
  using Extract = TweenFunction<Value(Handle<Target>)>;
  using Mutator = TweenMutator<Value, Handle<Target>>;

  ConvertingSerializedTweener(Ops ops, Add add, Extract extract, Source defaultValue)
      : _start(defaultValue),
        _end(defaultValue),
        _ops(std::move(ops)),
        _add(std::move(add)),
        _extract(std::move(extract)) {}

  float duration() override { return _duration; }
  void invalidate() override { _ease.invalidate(); }

  std::vector<TweenElementPtr> elements() override {
    std::vector<TweenElementPtr> tweeners;
    tweeners.reserve(_targets.size());
    for (const Handle<Target> target : _targets) {
      tweeners.push_back(Tweener<Value, Handle<Target>>::a(tweenFor(target), target, mutator()));
    }
    return tweeners;
  }

  std::string toString() const override {
    return format("{0} over {1}s with {2} on {3} targets", changeText(), _duration, _ease.toString(), _targets.size());
  }

 protected:
  virtual Mutator mutator() const = 0;
  virtual Value convert(Source value) const = 0;

 private:
  Tween<Value> tweenFor(Handle<Target> target) const {
    const auto valueOf = [&](Source end) {
      return _mode == Mode::RelativeFromCreation ? _add(_extract(target), convert(end)) : convert(end);
    };
    return {valueOf(_start), valueOf(_end), _mode == Mode::Relative, _ease.ease(), _ops, _duration};
  }

  std::string changeText() const {
    if (_mode == Mode::Relative) return toText(_ops.diff(convert(_end), convert(_start)));
    return format(_mode == Mode::Absolute ? "{0} to {1}" : "current + ({0} to {1})", toText(_start), toText(_end));
  }

  Mode _mode = Mode::RelativeFromCreation;
  Source _start;
  Source _end;
  float _duration = 1;
  SerializedEase _ease;
  std::vector<Handle<Target>> _targets{nullptr};
  AUTHORED_FIELDS(_mode, _start, _end, quantity<quantities::Seconds>(_duration), _ease, _targets);

  Ops _ops;
  Add _add;
  Extract _extract;
};

/// The usual form. A kind of it is one `registerKind` with pieces from `SerializedTweenerOps` and `TweenMutatorsU`.
template <class Value, class Target>
class SerializedTweener : public ConvertingSerializedTweener<Value, Value, Target> {
  using Base = ConvertingSerializedTweener<Value, Value, Target>;

 public:
  SerializedTweener(typename Base::Ops ops, typename Base::Add add, typename Base::Extract extract, Value defaultValue,
                    typename Base::Mutator mutator)
      : Base(std::move(ops), std::move(add), std::move(extract), defaultValue), _mutator(std::move(mutator)) {}

 private:
  typename Base::Mutator mutator() const override { return _mutator; }
  Value convert(Value value) const override { return value; }

  typename Base::Mutator _mutator;
};

}  // namespace brisk
