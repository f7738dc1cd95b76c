#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/Reactive/IRxVersioned.h"

namespace brisk {

// Kept as is: `IRx` names a plain value here, not an interface, and logs and every game are written in these names.
/// Whether a value made from a stream follows that stream while nobody watches the value.
class IRxObservableToIRxValMode {
 public:
  IRxObservableToIRxValMode() = default;
  explicit IRxObservableToIRxValMode(Option<ITracker> tracker) : _maybeUpdatedWithoutSubscribers(std::move(tracker)) {}

  /// Events that come while the value has no subscriber are lost.
  static IRxObservableToIRxValMode notUpdatedWithoutSubscribers() { return {}; }

  /// The value follows the stream until `tracker` is disposed.
  static IRxObservableToIRxValMode updatedWithoutSubscribers(const ITracker& tracker) {
    return IRxObservableToIRxValMode(Some::a(tracker));
  }

  void apply(const IRxVersioned& value) const;

  bool operator==(const IRxObservableToIRxValMode&) const = default;
  std::uint32_t hashCode() const;

 private:
  Option<ITracker> _maybeUpdatedWithoutSubscribers;
};

}  // namespace brisk
