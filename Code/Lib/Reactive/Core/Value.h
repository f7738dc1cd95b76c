#pragma once

#include <string>

#include "Code/Lib/Reactive/Core/Stream.h"
#include "Code/Lib/Reactive/RxVersion.h"

namespace brisk::rx {

/// A stream of the changes of one value, which it shows to each new subscriber.
class Value : public Stream {
 public:
  using Stream::subscribe;
  void subscribe(const ITracker& tracker, Handler onEvent, ISubscription& subscription) override;
  virtual ISubscription subscribeWithoutEmit(const ITracker& tracker, Handler onEvent);

  /// Like `link`, for the later changes only.
  ISubscription linkChanges(Handler onEvent);

  /// Both bring the value up to date first. The address never changes, but what it holds does.
  const void* current() {
    pull();
    return lastKnown();
  }
  virtual RxVersion version();

  /// The version that a handler may note as accounted for. A cell counts a change before its event's turn, so
  /// while one waits behind the event being delivered, this is not the current version.
  RxVersion deliveredVersion() const { return {_version.version - (hasQueuedEvents() && !source() ? 1 : 0)}; }

  const void* lastKnown() const { return _value.get(); }
  const ValueType& valueType() const { return static_cast<const ValueType&>(type()); }

  /// Gives `out` a copy of the current value, which `out` cannot change under its own feet.
  void giveCurrent(const Consumer& out);

  virtual std::string describeWith(const std::string& valueText) const = 0;

 protected:
  Value(const ValueType& type, const void* initial, Comparer comparer, SourceFn source = {});

  virtual void pull() {}

  /// Stores `candidate` and raises the version, unless it equals the stored value.
  bool adopt(const void* candidate) {
    if (_wordSize != 0) {
      if (!storeNewWord(_value.room(), candidate, _wordSize)) return false;
    } else if (_comparer) [[unlikely]] {
      if (_comparer(_value.get(), candidate)) return false;
      _value.set(candidate);
    } else if (!valueType().compareAndSet(_value.get(), candidate)) {
      return false;
    }
    ++_version;
    return true;
  }
  RxVersion lastKnownVersion() const { return _version; }

 private:
  AnyValue _value;
  RxVersion _version;
  Comparer _comparer;
  /// The type's `wordSize` when no comparer is given: read here, a change costs no look-up in the type.
  std::size_t _wordSize;
};

using ValueRef = Rc<Value>;

/// A value that code sets.
class Cell : public Value {
 public:
  /// `afterSet` gets the cell's final content after every set, also one that changed nothing.
  Cell(const ValueType& type, const void* initial, Comparer comparer = {}, Handler afterSet = {});

  /// `value` must stay as it is until the call returns.
  virtual void set(const void* value);

  std::string describeWith(const std::string& valueText) const override;

 private:
  void setAndWrite(const void* value);

  Handler _afterSet;
};

Rc<Cell> cell(const ValueType& type, const void* initial, Comparer comparer = {}, Handler afterSet = {});
ValueRef constantValue(const ValueType& type, const void* value);

/// A value that its sources push into while it has subscribers, and that asks `recompute` on every read while it has
/// none. An empty `recompute` never has anything new.
ValueRef derivedValue(const ValueType& type, const void* initial, Compute recompute, SourceFn source,
                      Comparer comparer = {});

}  // namespace brisk::rx
