/*
 * Keeps a value connected by subscribing a handler that does nothing; without a tracker, the value
 * is left alone.
 */
#include "Code/Lib/Reactive/IRxObservableToIRxValMode.h"

namespace brisk {

void IRxObservableToIRxValMode::apply(const IRxVersioned& value) const {
  if (_maybeUpdatedWithoutSubscribers) value.node().subscribe(*_maybeUpdatedWithoutSubscribers, [](const void*) {});
}

std::uint32_t IRxObservableToIRxValMode::hashCode() const { return _maybeUpdatedWithoutSubscribers.hashCode(); }

}  // namespace brisk
