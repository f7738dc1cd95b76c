#pragma once

#include <stdexcept>

namespace brisk::rx {

/// Runs `action` and hands whatever it throws to `onFailure` as a `std::exception`.
template <class Action, class OnFailure>
void guarded(const Action& action, const OnFailure& onFailure) {
  try {
    action();
  } catch (const std::exception& failure) {
    onFailure(failure);
  } catch (...) {
    onFailure(std::runtime_error("unknown exception"));
  }
}

}  // namespace brisk::rx
