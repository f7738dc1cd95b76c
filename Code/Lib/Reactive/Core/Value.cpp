#include "Code/Lib/Reactive/Core/Value.h"

#include <fmt/core.h>

#include "Code/Lib/Reactive/Core/Derived.h"

namespace brisk::rx {
namespace {

class Constant final : public Value {
 public:
  Constant(const ValueType& type, const void* value) : Value(type, value, {}) {}

  void subscribe(const ITracker& /*tracker*/, Handler onEvent, ISubscription& subscription) override {
    const StreamRef keepAlive(this);
    subscription = Subscription::empty();
    onEvent(lastKnown());
  }

  ISubscription subscribeWithoutEmit(const ITracker& /*tracker*/, Handler /*onEvent*/) override {
    return Subscription::empty();
  }

  std::string describeWith(const std::string& valueText) const override { return "RxValStatic(" + valueText + ")"; }
};

}  // namespace

Value::Value(const ValueType& type, const void* initial, Comparer comparer, SourceFn source)
    : Stream(type, std::move(source)),
      _value(type, initial),
      _comparer(std::move(comparer)),
      _wordSize(_comparer ? 0 : type.wordSize) {}

void Value::subscribe(const ITracker& tracker, Handler onEvent, ISubscription& subscription) {
  const StreamRef keepAlive(this);
  pull();
  Stream::subscribe(tracker, onEvent, subscription);
  giveCurrent(onEvent);
}

ISubscription Value::subscribeWithoutEmit(const ITracker& tracker, Handler onEvent) {
  ISubscription subscription;
  Stream::subscribe(tracker, std::move(onEvent), subscription);
  return subscription;
}

ISubscription Value::linkChanges(Handler onEvent) {
  return subscribeWithoutEmit(NoOpDisposableTracker::instance(), std::move(onEvent));
}

RxVersion Value::version() {
  pull();
  return _version;
}

void Value::giveCurrent(const Consumer& out) {
  const AnyValue copy(type(), current());
  out(copy.get());
}

Derived::Derived(const ValueType& type, const void* initial, Compute recompute, SourceFn source, Comparer comparer)
    : Value(type, initial, std::move(comparer), std::move(source)), _recompute(std::move(recompute)) {}

void Derived::pull() {
  // A pull tells nobody, so a subscriber that is still waiting for its first dispatch rules it out as well.
  if (hasSubscribers() || !_recompute) return;
  const StreamRef keepAlive(this);
  _recompute([this](const void* candidate) {
    dropQueuedEvents();  // They are older than the candidate, and would replace it.
    adopt(candidate);
  });
}

std::string Derived::describeWith(const std::string& valueText) const {
  return fmt::format("RxVal({} subs, version={}, last known value={})", subscriberCount(),
                     lastKnownVersion().toString(), valueText);
}

Cell::Cell(const ValueType& type, const void* initial, Comparer comparer, Handler afterSet)
    : Value(type, initial, std::move(comparer)), _afterSet(std::move(afterSet)) {}

void Cell::set(const void* value) {
  if (_afterSet) return setAndWrite(value);
  if (adopt(value)) Stream::push(value);
}

void Cell::setAndWrite(const void* value) {
  const StreamRef keepAlive(this);
  if (adopt(value)) Stream::push(value);
  giveCurrent(_afterSet);
}

std::string Cell::describeWith(const std::string& valueText) const {
  return fmt::format("RxRef({} subs, version={}, value={})", subscriberCount(), lastKnownVersion().toString(),
                     valueText);
}

Rc<Cell> cell(const ValueType& type, const void* initial, Comparer comparer, Handler afterSet) {
  return makeRc<Cell>(type, initial, std::move(comparer), std::move(afterSet));
}

ValueRef constantValue(const ValueType& type, const void* value) { return makeRc<Constant>(type, value); }

ValueRef derivedValue(const ValueType& type, const void* initial, Compute recompute, SourceFn source,
                      Comparer comparer) {
  return makeRc<Derived>(type, initial, std::move(recompute), std::move(source), std::move(comparer));
}

}  // namespace brisk::rx
