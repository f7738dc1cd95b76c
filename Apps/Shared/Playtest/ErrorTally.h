#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Engine/Core/Worker.h"

namespace brisk {

struct LogMessage;

/// Collects the log's failures, from any thread, and shows them and the warnings on standard error. They are shown on a
/// thread of its own, since naming the frames of the first stack trace loads the program's symbols, which would hold
/// up the frame that logged it for over 100 ms.
class ErrorTally {
 public:
  /// A failure whose text begins with one of `expected` is passed over.
  explicit ErrorTally(std::vector<std::string> expected) : _expected(std::move(expected)) {}

  void hear(const LogMessage& message);
  /// Once those heard so far are shown.
  std::vector<std::string> errors() const;

 private:
  std::vector<std::string> _expected;
  mutable std::mutex _mutex;
  std::vector<std::string> _errors;
  /// Last, so that it shows what is left before anything else goes.
  mutable Worker _shower;
};

}  // namespace brisk
