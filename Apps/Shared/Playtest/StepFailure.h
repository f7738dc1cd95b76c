#pragma once

#include <stdexcept>

namespace brisk {

/// The game did not let a playtest do what it meant to.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace brisk
