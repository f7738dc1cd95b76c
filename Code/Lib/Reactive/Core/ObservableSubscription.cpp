#include "Code/Lib/Reactive/Core/ObservableSubscription.h"

#include <fmt/core.h>

namespace brisk::rx {

bool ObservableSubscription::end() {
  const StreamRef stream = std::move(_stream);
  if (!stream) return false;
  stream->remove(*this);
  leaveTracker();
  return true;
}

std::string ObservableSubscription::toString() const {
  const auto text = [](bool flag) { return flag ? "True" : "False"; };
  return fmt::format("ObservableSubscription({}, {})", text(_state == State::Active || _state == State::Dry),
                     text(_state == State::Removed));
}

void ObservableSubscription::onLastRelease() {
  // Released last: the stream may die of it, and delete this record.
  const StreamRef stream = std::move(_stream);
  if (!_isListed) delete this;
}

void ObservableSubscription::unlist() {
  // Released last: the handler may hold this record's last handle.
  const Handler onEvent = std::move(_onEvent);
  _isListed = false;
  if (!isOwned()) delete this;
}

}  // namespace brisk::rx
